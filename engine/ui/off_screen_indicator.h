#pragma once
// OffScreenIndicator: keeps a UI pointer on the screen border toward a world target that
// the camera does not see. Put it on a UI object whose art points up (+y).
//
// Each LateUpdate (after the game moved the target and the camera):
// - no target, no camera, or the target inside the camera's view -> the object's graphics
//   (its own and its children's) are hidden;
// - otherwise they are shown; with s the target's screen point (mirrored through the view's
//   centre when it is behind the camera), the pointer's pivot goes where the ray from the
//   centre toward s meets the view's rectangle inset by the padding, and the pointer turns
//   so its +y faces along that ray.

#include "engine/scene/component.h"

#include <vector>

namespace vx {

class Camera;
class Graphic;
class Transform;

class OffScreenIndicator : public Behaviour
{
public:
    Transform* target = nullptr;
    Camera* camera = nullptr;   // null: Camera::main()
    float padding = 50;         // pixels from the left and right edges (and top / bottom)
    float verticalPadding = -1; // pixels from the top and bottom edges; < 0: `padding`

    /// True while the pointer is shown (the target is off screen).
    bool isShowing() const { return showing; }

    void LateUpdate() override;
    /// Places and shows / hides now (LateUpdate calls it).
    void Refresh();

private:
    void Show(bool value);
    bool showing = true;
    std::vector<Graphic*> graphicScratch; // Show runs every frame: the list keeps its room
};

} // namespace vx
