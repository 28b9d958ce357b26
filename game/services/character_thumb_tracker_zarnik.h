#pragma once
// CharacterThumbTracker_Zarnik: a finger overlay pinned over a scene object for recorded footage.

#include "engine/scene/component.h"

namespace vx {
class GameObject;
class RectTransform;
class Transform;
} // namespace vx

namespace vexlo {

/// After every frame's updates the overlay sits at the main camera's screen projection of
/// `targetToFollow` plus (offset_x, offset_y); without a target it stays where it is.
class CharacterThumbTracker_Zarnik : public vx::Behaviour
{
public:
    static inline CharacterThumbTracker_Zarnik* instance = nullptr;

    bool isSimpleSingleton = true;
    /// The object shown and hidden (the overlay's root).
    vx::GameObject* overlay = nullptr;
    vx::RectTransform* trackerTransform = nullptr;
    float offset_x = 0;
    float offset_y = 0;
    vx::Transform* targetToFollow = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Follows `target` and shows the overlay.
    void ShowGUI(vx::Transform* target);
    void HideGUI();
};

} // namespace vexlo
