/*
 * Holds the cohort names twice: as separate constants that code can refer to by name, and as one
 * array that IsKnown walks. The two lists are kept in step by hand, so a new cohort needs both a
 * constant and an array entry with the same spelling. VariantModeChoice::IsOn asks IsKnown before
 * it looks at a cohort's family, so a name missing from the array leaves its mode off there when
 * no choice is stored. VariantModeChoice::Applies compares the strings directly and does not
 * consult the array.
 */
#pragma once
// The experiment cohort names the publisher SDK can report; compared by exact, case-sensitive
// equality.

#include <string>

namespace vexlo {

/// Every cohort a variant test answers to.
struct ConstantsABTestsVexlo {
    // These are plain character pointers, so comparing two of them with == compares addresses. Put
    // a std::string on one side, as IsKnown does, to compare the text.
    static constexpr const char* RemoveNewGrounds = "RemoveNewGrounds";
    static constexpr const char* RemoveNewEnergy = "RemoveNewEnergy";
    static constexpr const char* OldGUI = "OldGUI";
    static constexpr const char* EasierV1 = "EasierV1";
    static constexpr const char* OnlyHeadMoves = "OnlyHeadMoves";
    static constexpr const char* RemoveNewAISkins = "RemoveNewAISkins";
    static constexpr const char* FastTurn = "FastTurn";
    static constexpr const char* V3ArrowsGUI = "V3ArrowsGUI";
    static constexpr const char* HDGround = "HDGround";
    static constexpr const char* PrewarmSnakes = "PrewarmSnakes";
    static constexpr const char* BigArrow = "BigArrow";
    static constexpr const char* SkyMapBlue = "SkyMapBlue";
    static constexpr const char* GroundPerLoss = "GroundPerLoss";
    static constexpr const char* GreenFlat = "GreenFlat";
    static constexpr const char* CyanAngled = "CyanAngled";
    static constexpr const char* GreenStriped = "GreenStriped";
    // The "ItemsV" prefix is what FamilyOf tests, so this name and ItemsV2 belong to the Items
    // mode. It is also the one OnCohort returns, so a stored "on" picks it even for a player in
    // ItemsV2.
    static constexpr const char* ItemsV1 = "ItemsV1";
    static constexpr const char* TarnelJoystick = "TarnelJoystick";
    // The StartLonger names match none of FamilyOf's prefixes, so no stored mode choice affects
    // them and their test applies only when the two cohort strings are equal.
    static constexpr const char* StartLonger20 = "StartLonger20";
    static constexpr const char* StartLonger25 = "StartLonger25";
    static constexpr const char* StartLonger30 = "StartLonger30";
    static constexpr const char* StartLonger50 = "StartLonger50";
    static constexpr const char* ItemsV2 = "ItemsV2";
    static constexpr const char* CoinsAndDiamonds = "CoinsAndDiamonds";
    static constexpr const char* NamesV1 = "NamesV1";
    static constexpr const char* StartLonger60 = "StartLonger60";
    static constexpr const char* StartLonger75 = "StartLonger75";
    // A name that starts with "Arcade" joins the Levels mode through its prefix alone; this one is
    // the variant a stored "on" selects.
    static constexpr const char* ArcadeV1 = "ArcadeV1";
    static constexpr const char* ArcadeV2 = "ArcadeV2";
    static constexpr const char* ArcadeV10NoAd = "ArcadeV10NoAd";
    static constexpr const char* ArcadeV10 = "ArcadeV10";
    static constexpr const char* ArcadeV3 = "ArcadeV3";
    static constexpr const char* ArcadeV4 = "ArcadeV4";
    static constexpr const char* ArcadeV5 = "ArcadeV5";
    static constexpr const char* ArcadeV6 = "ArcadeV6";
    static constexpr const char* ArcadeV7 = "ArcadeV7";
    static constexpr const char* ArcadeV8 = "ArcadeV8";
    static constexpr const char* ArcadeV11 = "ArcadeV11";
    static constexpr const char* ArcadeV12 = "ArcadeV12";
    static constexpr const char* ArcadeV13 = "ArcadeV13";
    static constexpr const char* ArcadeV15 = "ArcadeV15";
    static constexpr const char* ArcadeV16 = "ArcadeV16";
    static constexpr const char* NoRVSkins = "NoRVSkins";
    static constexpr const char* ArcadeV20 = "ArcadeV20";
    static constexpr const char* ArcadeV21 = "ArcadeV21";
    // Starts with "Arcade" and so belongs to Levels, unlike NoHud below, which has no family.
    static constexpr const char* ArcadeV21NoHud = "ArcadeV21NoHud";
    static constexpr const char* ArcadeV22 = "ArcadeV22";
    static constexpr const char* ArcadeV27 = "ArcadeV27";
    static constexpr const char* FeverV1 = "FeverV1";
    // Shares the Fever family with FeverV1, yet a stored "on" applies FeverV1 alone, so a test for
    // this cohort is then passed over.
    static constexpr const char* FeverV1RV = "FeverV1RV";
    static constexpr const char* FeverV1NoEnergy = "FeverV1NoEnergy";
    static constexpr const char* FeverV1S2 = "FeverV1S2";
    static constexpr const char* FeverV1S3 = "FeverV1S3";
    static constexpr const char* RVInGameV1 = "RVInGameV1";
    static constexpr const char* NoHud = "NoHud";
    static constexpr const char* VisibleJoystickV1 = "VisibleJoystickV1";

    /// Every name above, in the order listed.
    static constexpr const char* All[] = {
        "RemoveNewGrounds",
        "RemoveNewEnergy",
        "OldGUI",
        "EasierV1",
        "OnlyHeadMoves",
        "RemoveNewAISkins",
        "FastTurn",
        "V3ArrowsGUI",
        "HDGround",
        "PrewarmSnakes",
        "BigArrow",
        "SkyMapBlue",
        "GroundPerLoss",
        "GreenFlat",
        "CyanAngled",
        "GreenStriped",
        "ItemsV1",
        "TarnelJoystick",
        "StartLonger20",
        "StartLonger25",
        "StartLonger30",
        "StartLonger50",
        "ItemsV2",
        "CoinsAndDiamonds",
        "NamesV1",
        "StartLonger60",
        "StartLonger75",
        "ArcadeV1",
        "ArcadeV2",
        "ArcadeV10NoAd",
        "ArcadeV10",
        "ArcadeV3",
        "ArcadeV4",
        "ArcadeV5",
        "ArcadeV6",
        "ArcadeV7",
        "ArcadeV8",
        "ArcadeV11",
        "ArcadeV12",
        "ArcadeV13",
        "ArcadeV15",
        "ArcadeV16",
        "NoRVSkins",
        "ArcadeV20",
        "ArcadeV21",
        "ArcadeV21NoHud",
        "ArcadeV22",
        "ArcadeV27",
        "FeverV1",
        "FeverV1RV",
        "FeverV1NoEnergy",
        "FeverV1S2",
        "FeverV1S3",
        "RVInGameV1",
        "NoHud",
        "VisibleJoystickV1",
    };

    /// Whether `cohort` is one of the names above (exact, case-sensitive).
    static bool IsKnown(const std::string& cohort)
    {
        // The comparison covers the whole text: "ArcadeV2" does not match "ArcadeV20", and
        // "feverv1" does not match "FeverV1".
        for (const char* name : All)
            if (cohort == name) return true;
        return false;
    }
};

} // namespace vexlo
