#include "game/score/score_statics.h"

#include "game/score/crown_module_zarnik.h"
#include "game/score/in_game_score_board.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/ol_score_events.h"
#include "game/score/ol_score_manager.h"
#include "game/score/ol_score_streak_manager.h"
#include "game/score/silver_crown_manager.h"

namespace vexlo {

void ResetScoreStatics()
{
    OLScoreEvents::ClearAll();
    OLScoreManager::instance = nullptr;
    OLScoreManager::isDataLoaded = false;
    OLScoreManager::_scoreToContinueFromActivated = false;
    OLScoreManager::_scoreToContinueFrom = 0;
    OLScoreStreakManager::instance = nullptr;
    CrownModuleZarnik::ResetStatics();
    SilverCrownManager::silverCrownEnabled = false;
    OffScreenIndicatorZarnik::instance = nullptr;
    OMGUI_Vexlo_InGameScoreBoard::instance = nullptr;
}

} // namespace vexlo
