/*
 * Puts the shared static switches back to their defaults, so that one scene's variants do not
 * carry over into the next. Stored mode choices are not touched.
 */
#include "game/variants/variant_switches.h"

namespace vexlo {

void ResetVariantSwitches()
{
    using S = VariantSwitches;
    // These values repeat the initialisers in the header, so a changed default must be changed in
    // both places.
    S::arcadeLevelsEnabled = false;
    S::arcadeTargetPoints.clear();
    S::arcadeLevelEndAdEnabled = true;
    S::arcadeStartLongerEnabled = true;
    S::arcadeShopEnabled = false;
    S::arcadePlayerProgressBarEnabled = true;
    S::itemsEnabled = false;
    S::itemsTestName.clear();
    S::feverEnabled = false;
    S::feverDecreaseSpeedInSeconds = 0.08f;
    S::feverDecreaseSpeedInSecondsFeverMode = 0.5f;
    S::feverMaxSeconds = 3.5f;
    S::feverSecondsIncreasePerKill = 3.0f;
    S::feverSecondsIncreasePerKillFever = 3.0f;
    S::feverSecondsIncreasePerEnergy = 0.008f;
    S::feverSecondsIncreasePerEnergyFever = 0.013f;
    S::removeNewGrounds = false;
    S::removeNewEnergy = false;
    S::darkGroundsCohort.clear();
    S::hdGround = false;
    S::skyMapBlue = false;
    S::coinsAndDiamonds = false;
    S::groundPerLoss = false;
    S::oldAISkins = false;
    S::mainMenuLayout = MainMenuLayout::New;
    S::bigArrow = false;
    S::inGameRVEnabled = false;
    S::addedTips.clear();
    S::removedTips.clear();
    // TryCohortActions only appends to this list, so without the clear, names from earlier scenes
    // would stay in it.
    S::appliedTests.clear();
}

} // namespace vexlo
