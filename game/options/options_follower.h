#pragma once
// PlayerOptionsFollower: a component that keeps something in the scene in step with the
// player's options, at once and without a restart.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vexlo {

struct PlayerOptions;

/// Applies the options in force when it is enabled and again every time they change while it
/// is enabled; a disabled follower catches up when it is enabled again.
class PlayerOptionsFollower : public vx::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Apply(const PlayerOptions& options) = 0;
    /// Applies the options in force now (after the follower's targets were bound).
    void ApplyCurrent();

private:
    vx::ListenerId changedId = 0;
};

} // namespace vexlo
