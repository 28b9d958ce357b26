#include "game/util/enable_for.h"

#include "engine/scene/game_object.h"
#include "engine/timer/timer.h"

namespace vexlo {

void EnableFor::Start()
{
    // A call that came before the first frame of this component wins over the start-up hide.
    if (autoDisable && callID == 0) gameObject().SetActive(false);
}

void EnableFor::EnableForSeconds(float seconds)
{
    gameObject().SetActive(true);
    const int thisCall = ++callID;
    // The timer's owner is this component, which stays alive while its object is inactive.
    vx::Timer::Register(
        seconds,
        [this, thisCall] {
            if (thisCall >= callID) gameObject().SetActive(false);
        },
        {}, false, true, this);
}

} // namespace vexlo
