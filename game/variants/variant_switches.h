#pragma once
// Switches the cohort variants set for subsystems that read them when they start: the arcade
// levels mode, power-up items, fever mode and the ground, orb and menu looks. Each starts at the
// default game's value; only the variant tests change them, once per scene load at start-up,
// and they keep their values for the life of the process (ResetVariantSwitches restores them
// for a fresh scene in tests).

#include <string>
#include <vector>

namespace vexlo {

/// Which of the three main-menu layouts is the menu.
enum class MainMenuLayout { New, Old, V3Arrows };

/// The variant switches (plain statics, read by the subsystems they configure).
struct VariantSwitches {
    // Arcade levels mode: the levels subsystem runs its levels, bridge and unlock sequence.
    static inline bool arcadeLevelsEnabled = false;
    /// Target points per level from the pacing cohort; levels past its end use its last value.
    /// Empty: the level catalogue's own targets.
    static inline std::vector<int> arcadeTargetPoints;
    /// The level-complete tap may show an interstitial.
    static inline bool arcadeLevelEndAdEnabled = true;
    /// The arcade part of the longer start runs.
    static inline bool arcadeStartLongerEnabled = true;
    /// The shop sells the arcade catalogue.
    static inline bool arcadeShopEnabled = false;
    /// The player's progress bar is shown (off: hidden, the HUD items move up).
    static inline bool arcadePlayerProgressBarEnabled = true;

    // Power-up items: the item spawner starts; which cohort's item set ("ItemsV1" or "ItemsV2").
    static inline bool itemsEnabled = false;
    static inline std::string itemsTestName;

    // Fever mode and its timing.
    static inline bool feverEnabled = false;
    static inline float feverDecreaseSpeedInSeconds = 0.08f;
    static inline float feverDecreaseSpeedInSecondsFeverMode = 0.5f;
    static inline float feverMaxSeconds = 3.5f;
    static inline float feverSecondsIncreasePerKill = 3.0f;
    static inline float feverSecondsIncreasePerKillFever = 3.0f;
    static inline float feverSecondsIncreasePerEnergy = 0.008f;
    static inline float feverSecondsIncreasePerEnergyFever = 0.013f;

    // Ground and orb looks.
    /// The newer ground skins are left out of the rotation.
    static inline bool removeNewGrounds = false;
    /// Every ground uses the default orb look.
    static inline bool removeNewEnergy = false;
    /// The dark-ground cohort whose replacement default ground is used ("" none).
    static inline std::string darkGroundsCohort;
    static inline bool hdGround = false;
    static inline bool skyMapBlue = false;
    /// Every third ground (from the first) shows diamonds, the others coins.
    static inline bool coinsAndDiamonds = false;
    /// The ground changes after every loss.
    static inline bool groundPerLoss = false;
    /// The older skins list dresses the computer snakes.
    static inline bool oldAISkins = false;

    // Interface.
    static inline MainMenuLayout mainMenuLayout = MainMenuLayout::New;
    /// The bigger off-screen arrow and crown.
    static inline bool bigArrow = false;
    /// The in-game speed button is shown.
    static inline bool inGameRVEnabled = false;
    /// Extra menu tips the variants added, in order.
    static inline std::vector<std::string> addedTips;
    /// Tips the variants took out of the rotation.
    static inline std::vector<std::string> removedTips;

    /// The tests whose cohort matched at this start-up, in the order they applied.
    static inline std::vector<std::string> appliedTests;
};

/// Restores every switch to the default game's value.
void ResetVariantSwitches();

} // namespace vexlo
