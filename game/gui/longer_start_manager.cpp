/*
 * Grants the local player a share of the current target score when a longer start has been earned.
 * StartLongerActoins looks up the snake through the manager references, makes it invincible, hands
 * the points to the second-chance manager and announces the percentage on top of the screen.
 */
#include "game/gui/longer_start_manager.h"

#include "game/core/managers_refs.h"
#include "game/gui/screen_top_notifier.h"
#include "game/gui/second_chance_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

#include <cstdio>

namespace vexlo {

int64_t LongerStartManager::LongerStartPoints() const
{
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    const float target = refs && refs->progressAndScoreManager ? float(refs->progressAndScoreManager->targetScore) : 0;
    // The cast drops the fraction: 10 percent of a target of 1255 is 125.5 and grants 125. Without
    // refs or a score manager the target is 0, and so is the grant.
    return int64_t(targetPercentage / 100.0f * target);
}

std::string LongerStartManager::Notification() const
{
    // The text names the share actually granted: the fixed "Extra 50%" would promise five times
    // the default 10 % head start.
    char number[32];
    // %g drops trailing zeros, so 10 prints as "10" and 12.5 as "12.5".
    std::snprintf(number, sizeof number, "%g", double(targetPercentage));
    return std::string("Extra ") + number + "% Start ! ";
}

void LongerStartManager::StartLongerActoins()
{
    ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    SnakeRefsCore* snake = refs ? refs->localPlayer : nullptr;
    // A snake can only come from non-null refs, so this check also covers the uses of refs below.
    if (!snake) return;
    if (snake->SnakeDestroyerModule) snake->SnakeDestroyerModule->MakeInvinsibleFor(2);
    if (refs->secondChanceManager)
        refs->secondChanceManager->AddPointsAndKillsStepByStep(snake, LongerStartPoints(), 0);
    ShowTopNotification(Notification(), TopNotificationIcon::Default, 2);
}

} // namespace vexlo
