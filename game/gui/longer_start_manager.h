#pragma once
// LongerStartManager: the head start a watched longer-start video buys: a share of the target
// score added at once, behind 2 s of invincibility.

#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;

class LongerStartManager : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    /// Percent of the target score; the longer-start cohorts change it.
    float targetPercentage = 10;
    SnakeRefsCore* secondSnake = nullptr;

    /// The points the longer start grants with the current target score.
    int64_t LongerStartPoints() const;
    /// Runs after the normal start of a game whose longer-start video was watched.
    void StartLongerActoins();
    /// "Extra <targetPercentage>% Start ! ", the top notification of a longer start.
    std::string Notification() const;
};

} // namespace vexlo
