#pragma once
// CreditsGUIManagerVexlo: the cross-promotion widget steps aside while the credits are up.

#include "engine/scene/component.h"

namespace vexlo {

/// On the credits window: enabled hides the widget, disabled shows it again.
class CreditsGUIManagerVexlo : public vx::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vexlo
