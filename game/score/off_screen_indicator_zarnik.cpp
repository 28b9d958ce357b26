/*
 * Steers one off-screen arrow: aims it at a target, tints it, shows or hides it, and scales its
 * border padding to the camera's height. Awake creates the anchor that SetTarget hangs under a
 * target when an offset is set, so before Awake an offset has no effect. Visibility has two
 * separate layers: Show and Hide switch the pointer object and the indicator, while MakeInvisible
 * and MakeVisible touch only the image alphas.
 */
#include "game/score/off_screen_indicator_zarnik.h"

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/off_screen_indicator.h"

namespace vexlo {

void OffScreenIndicatorZarnik::Awake()
{
    if (isSimpleSingleton) instance = this;
    if (offScreenIndicator && !offScreenIndicator->camera)
        vx::Log::Error(gameObject().name() + " : the off-screen indicator has no camera assigned");
    // The facility follows a transform; this anchor is what gets parented under each target.
    vx::GameObject& a = vx::CurrentWorld().CreateObject(gameObject().name() + "Anchor");
    anchor = &a.transform();
}

void OffScreenIndicatorZarnik::OnDestroy()
{
    // Destroying an indicator that is not the registered one leaves the shared instance in place.
    if (instance == this) instance = nullptr;
}

void OffScreenIndicatorZarnik::Start()
{
    if (disbaleOnStart) Hide();
}

void OffScreenIndicatorZarnik::SetTarget(vx::Transform* target, const vx::Color& offscreenColor,
                                         const vx::Color& crownColor)
{
    // With no offset the arrow points at the target itself; an offset needs the anchor under
    // it (reparenting grows the target's child list the first time, so it is left out when
    // there is nothing to offset).
    vx::Transform* aim = target;
    if (target && !(localPositionForNewTarget == vx::Vector3::zero()) && anchor) {
        if (anchor->parent() != target) anchor->SetParent(target, false);
        // Set on each call, even when the anchor already hangs under this target, so a changed
        // offset takes effect.
        anchor->SetLocalPosition(localPositionForNewTarget);
        aim = anchor;
    }
    previousTarget = target;
    if (offScreenIndicator) offScreenIndicator->target = aim;
    // The whole colour is replaced, alpha included, so a tint with alpha 1 undoes an earlier
    // MakeInvisible.
    if (pointerImage) pointerImage->color = offscreenColor;
    if (crownImage) crownImage->color = crownColor;
}

void OffScreenIndicatorZarnik::Show()
{
    if (pointerImage) pointerImage->gameObject().SetActive(true);
    if (offScreenIndicator) {
        offScreenIndicator->SetEnabled(true);
        offScreenIndicator->Refresh();
    }
}

void OffScreenIndicatorZarnik::Hide()
{
    if (offScreenIndicator) offScreenIndicator->SetEnabled(false);
    if (pointerImage) pointerImage->gameObject().SetActive(false);
}

bool OffScreenIndicatorZarnik::IsPointerActive() const
{
    // Without a pointer image this is false, so ShowIfHidden calls Show every time and HideIfShow
    // does nothing.
    return pointerImage && pointerImage->gameObject().activeSelf();
}

bool OffScreenIndicatorZarnik::IsDrawn() const
{
    return IsPointerActive() && offScreenIndicator && offScreenIndicator->isShowing();
}

void OffScreenIndicatorZarnik::ShowIfHidden()
{
    if (!IsPointerActive()) Show();
}

void OffScreenIndicatorZarnik::HideIfShow()
{
    if (IsPointerActive()) Hide();
}

void OffScreenIndicatorZarnik::MakeInvisible()
{
    if (pointerImage) pointerImage->color.a = 0;
    if (crownImage) crownImage->color.a = 0;
}

void OffScreenIndicatorZarnik::MakeVisible()
{
    if (pointerImage) pointerImage->color.a = 1;
    if (crownImage) crownImage->color.a = 1;
}

void OffScreenIndicatorZarnik::UpdateYPadding()
{
    if (!offScreenIndicator) return;
    const vx::Camera* camera = offScreenIndicator->camera ? offScreenIndicator->camera : vx::Camera::main();
    // Dividing by a base height of 0 has no usable result, so the padding set earlier stays.
    if (!camera || baseYResolution <= 0) return;
    // With the default fields, a camera 2000 pixels high gives 150 x (2000 / 1000) = 300. Nothing
    // here tracks the height, so a change of resolution needs another call.
    offScreenIndicator->verticalPadding = baseYPadding * (float(camera->pixelHeight()) / baseYResolution);
}

} // namespace vexlo
