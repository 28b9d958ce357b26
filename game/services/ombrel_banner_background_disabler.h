#pragma once
// Ombrel_BannerBackgroundDisabler: hides the backdrop the SDK puts behind its banner.

#include "engine/scene/component.h"

namespace vx {
class Canvas;
class GameObject;
} // namespace vx

namespace vexlo {

/// When created: deactivates `bannerBackground` and disables `bannerBackgroundCanvas`.
class Ombrel_BannerBackgroundDisabler : public vx::Behaviour
{
public:
    vx::GameObject* bannerBackground = nullptr;
    vx::Canvas* bannerBackgroundCanvas = nullptr;

    void Awake() override;
};

} // namespace vexlo
