#pragma once
// ThumbTracker_Zarnik: a finger overlay that follows the touch (or mouse) for recorded footage.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class GameObject;
class RectTransform;
} // namespace vx

namespace vexlo {

/// After every frame's updates the overlay sits at the pointer plus (offset_x, offset_y) screen
/// pixels: the mouse on devices without touch, else the first touch, else where it last was.
/// ShowGUI / HideGUI show and hide `overlay` until told otherwise.
class ThumbTracker_Zarnik : public vx::Behaviour
{
public:
    static inline ThumbTracker_Zarnik* instance = nullptr;

    bool isSimpleSingleton = true;
    /// The object shown and hidden (the overlay's root).
    vx::GameObject* overlay = nullptr;
    vx::RectTransform* trackerTransform = nullptr;
    float offset_x = 0;
    float offset_y = 0;
    vx::Vector3 previousTrackerScreenPos;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ShowGUI();
    void HideGUI();
};

} // namespace vexlo
