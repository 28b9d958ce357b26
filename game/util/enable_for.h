#pragma once
// EnableFor: shows its object for a while; a later call extends the time.

#include "engine/scene/component.h"

namespace vexlo {

/// Deactivates its object when it starts (with `autoDisable`); EnableForSeconds activates it
/// and deactivates it after that many seconds of real time unless a later call came since.
class EnableFor : public vx::Behaviour
{
public:
    bool autoDisable = true;
    int callID = 0;

    void Start() override;
    void EnableForSeconds(float seconds);
};

} // namespace vexlo
