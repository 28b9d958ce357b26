#include "game/util/do_something_after_x_seconds.h"

#include "engine/timer/timer.h"

namespace vexlo {

void DoSomethingAfterXSeconds::DoSomethingAfter(float waitSeconds)
{
    vx::Timer::Register(
        waitSeconds,
        [this] {
            // Copied first: an action may change the list.
            const std::vector<std::function<void()>> actions = eventMine;
            for (const auto& action : actions)
                if (action) action();
        },
        {}, false, true, this);
}

} // namespace vexlo
