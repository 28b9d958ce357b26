#pragma once
// OffScreenIndicatorZarnik: the game's handle on one off-screen arrow (the crown's, or an
// item's). It points the arrow at a target's anchor, tints the pointer and its crown image, and
// shows or hides it; the indicator facility keeps the pointer on the screen border while the
// target is off screen.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class Canvas;
class Image;
class OffScreenIndicator;
class Transform;
} // namespace vx

namespace vexlo {

class OffScreenIndicatorZarnik : public vx::Behaviour
{
public:
    /// The crown indicator: the only one with isSimpleSingleton on.
    static inline OffScreenIndicatorZarnik* instance = nullptr;
    bool isSimpleSingleton = true;
    bool disbaleOnStart = true;
    vx::OffScreenIndicator* offScreenIndicator = nullptr;
    /// The pointer image (on the facility's object).
    vx::Image* pointerImage = nullptr;
    vx::Image* crownImage = nullptr;
    vx::Canvas* parentCanvas = nullptr;
    vx::Vector3 localPositionForNewTarget;
    vx::Color crownColorGold{1, 0.92156863f, 0.015686275f, 1};
    vx::Color crownColorSilver{0.5f, 0.5f, 0.5f, 1};
    vx::Transform* previousTarget = nullptr;
    vx::Transform* testTarget = nullptr;
    float baseYResolution = 1000;
    float baseYPadding = 150;
    float iphoneXPadding = 200;
    bool E_simulateIphoneX = false;

    /// Registers the instance; logs an error when the facility has no camera.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The arrow follows `target` (at localPositionForNewTarget under it), tinted.
    void SetTarget(vx::Transform* target, const vx::Color& offscreenColor, const vx::Color& crownColor);
    void Show();
    void Hide();
    void ShowIfHidden();
    void HideIfShow();
    /// Alpha 0 / 1 on the pointer and the crown image, keeping their colours.
    void MakeInvisible();
    void MakeVisible();
    /// Vertical screen padding = baseYPadding x (camera pixel height / baseYResolution).
    void UpdateYPadding();
    /// The pointer is active (Show was called and not Hide).
    bool IsPointerActive() const;
    /// The arrow is on screen now: active and its target off screen.
    bool IsDrawn() const;
    /// The anchor the facility points at when the target needs an offset.
    vx::Transform* TargetAnchor() const { return anchor; }

private:
    vx::Transform* anchor = nullptr;
};

} // namespace vexlo
