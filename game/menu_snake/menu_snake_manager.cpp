/*
 * Swaps the scene between the menu view and play. Showing turns the menu objects on, the followed
 * game camera off and dresses the snake; hiding reverses the objects and cameras. The shop only
 * moves the same menu camera to another point, so it expects the menu to be showing.
 */
#include "game/menu_snake/menu_snake_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/menu_snake/menu_snake_skin_module.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/shop/menu_skin_rv_manager.h"

namespace vexlo {

void MenuSnakeManager::Start()
{
    if (!autoStartActions) return;
    ShowMenuSnakeActions();
    // Showing never turns an unused ground off, so one left active in the scene is hidden here.
    if (!useMenuGround && menuGround) menuGround->SetActive(false);
}

void MenuSnakeManager::ShowMenuSnakeActions()
{
    if (menuCamera) menuCamera->SetActive(true);
    if (menuSnake) menuSnake->SetActive(true);
    if (menuGround && useMenuGround) menuGround->SetActive(true);
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        if (follow->cameraMine) follow->cameraMine->SetEnabled(false);
    if (menuCamera) menuCamera->SetTag(TagsVexlo::MainCamera);
    // The selected skin goes on before the offer at the end, so that a skin browsed by the offer
    // is not overwritten.
    if (menuSnakeSkinModule) menuSnakeSkinModule->ApplySelectedShopSkin();
    if (menuCameraPoint) MoveCameraTo(*menuCameraPoint);
    if (menuObject) menuObject->SetActive(true);
    // The menu skin offer may make a skin the browsed one, which dresses the snake in it.
    if (managersRefs && managersRefs->menuSkinRVManager)
        managersRefs->menuSkinRVManager->TryShowMenuSkinRVActions();
}

void MenuSnakeManager::ShopActions()
{
    if (shopCameraPoint) MoveCameraTo(*shopCameraPoint);
}

void MenuSnakeManager::HideMenuSnakeActions()
{
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        if (follow->cameraMine) follow->cameraMine->SetEnabled(true);
    if (menuCamera) {
        // The tag is given up along with the view, so the menu camera no longer carries the main
        // camera's tag during play.
        menuCamera->SetActive(false);
        menuCamera->SetTag(TagsVexlo::Noneeeeeeeeeeeeeeeeeeeee);
    }
    if (menuSnake) menuSnake->SetActive(false);
    if (menuGround) menuGround->SetActive(false);
    if (menuObject) menuObject->SetActive(false);
}

void MenuSnakeManager::MoveCameraTo(const vx::Transform& point)
{
    if (!menuCamera) return;
    vx::Transform& camera = menuCamera->transform();
    // Earlier tweens on the camera are rewound first, so a menu move and a shop move do not pull
    // it two ways.
    vx::Tweens::Rewind(&camera);
    vx::Tweens::Move(camera, point.position(), duration);
    vx::Tweens::Rotate(camera, point.rotation(), duration);
}

} // namespace vexlo
