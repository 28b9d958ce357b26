#pragma once
// MenuSnakeManager: the decorative snake in front of the menu camera while the main menu or
// the shop is shown — showing it, hiding it for a game, and the camera's two viewpoints.

#include "engine/scene/component.h"

namespace vx {
class Camera;
class GameObject;
class Transform;
} // namespace vx

namespace vexlo {

class ManagersRefs;
class MenuSnakeSkinModule;
class MenuSnakeAnimator;
class MenuSnakeBlackBodyModule;
class SnakeRefsCore;

/// Shown: the menu camera renders (tagged "MainCamera", the game camera disabled) from the
/// menu viewpoint, or from the shop viewpoint while the shop is open. Hidden: during a game.
class MenuSnakeManager : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    MenuSnakeSkinModule* menuSnakeSkinModule = nullptr;
    MenuSnakeAnimator* menuSnakeAnimator = nullptr;
    MenuSnakeBlackBodyModule* menuSnakeBlackBodyModule = nullptr;
    SnakeRefsCore* snakeRefsCore = nullptr;
    vx::Transform* menuCameraPoint = nullptr;
    vx::Transform* shopCameraPoint = nullptr;
    vx::GameObject* menuCamera = nullptr;
    vx::GameObject* menuSnake = nullptr;
    vx::GameObject* menuGround = nullptr;
    vx::GameObject* menuObject = nullptr;
    bool useMenuGround = true;
    bool autoStartActions = true;
    /// Seconds of a camera move.
    float duration = 1;

    /// With autoStartActions: shows the snake, then drops the ground when it is not used.
    void Start() override;

    /// Menu camera on, game camera off, the snake in the selected skin, the camera to the menu
    /// viewpoint, the decoration on, then the menu skin offer may pick a skin to show.
    void ShowMenuSnakeActions();
    /// The camera moves to the shop viewpoint.
    void ShopActions();
    /// Game camera on; menu camera off and no longer the main camera; snake, ground and
    /// decoration off.
    void HideMenuSnakeActions();

private:
    void MoveCameraTo(const vx::Transform& point);
};

} // namespace vexlo
