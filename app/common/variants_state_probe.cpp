/*
 * Writes the cohort, the applied tests and the value of each listed variant switch under
 * "variants", so a state line shows which variant of the game produced it. It reads static members
 * only and changes none of them.
 */
#include "app/common/variants_state_probe.h"

#include "engine/sdk/sdk.h"
#include "game/variants/ab_tests.h"
#include "game/variants/variant_switches.h"

namespace vexlo::app {

void CollectVariantsState(nlohmann::ordered_json& state)
{
    using S = VariantSwitches;
    nlohmann::ordered_json v;
    // Read from the configuration, so the dump adds no line to the SDK's call log.
    v["cohort"] = vx::Sdk::config().cohort;
    v["applied"] = S::appliedTests;
    nlohmann::ordered_json s;
    s["arcadeLevels"] = S::arcadeLevelsEnabled;
    // Comes from the test class, not from the switches, so the line shows it beside
    // arcadeLevelsEnabled and a difference between the two can be seen.
    s["arcadeLevelsActive"] = ABTest_ArcadeLevels::isTestActive;
    s["arcadeTargetPoints"] = S::arcadeTargetPoints;
    s["arcadeLevelEndAd"] = S::arcadeLevelEndAdEnabled;
    s["arcadeStartLonger"] = S::arcadeStartLongerEnabled;
    s["arcadeShop"] = S::arcadeShopEnabled;
    s["arcadeProgressBar"] = S::arcadePlayerProgressBarEnabled;
    s["items"] = S::itemsEnabled;
    s["itemsTest"] = S::itemsTestName;
    s["fever"] = S::feverEnabled;
    s["removeNewGrounds"] = S::removeNewGrounds;
    s["removeNewEnergy"] = S::removeNewEnergy;
    s["darkGrounds"] = S::darkGroundsCohort;
    s["hdGround"] = S::hdGround;
    s["skyMapBlue"] = S::skyMapBlue;
    s["coinsAndDiamonds"] = S::coinsAndDiamonds;
    s["groundPerLoss"] = S::groundPerLoss;
    s["oldAISkins"] = S::oldAISkins;
    static const char* const layouts[] = {"new", "old", "arrows"};
    // The layout's number is the index: 0 gives "new", 1 "old" and 2 "arrows". The names must
    // follow the enum's order, and a new layout needs its name added, or this reads past the
    // array.
    s["mainMenu"] = layouts[int(S::mainMenuLayout)];
    s["bigArrow"] = S::bigArrow;
    s["inGameRV"] = S::inGameRVEnabled;
    s["addedTips"] = S::addedTips;
    s["removedTips"] = S::removedTips;
    v["switches"] = s;
    state["variants"] = v;
}

} // namespace vexlo::app
