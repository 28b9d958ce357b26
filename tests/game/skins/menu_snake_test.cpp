// The menu showcase: the camera and its viewpoints, the snake in the selected or browsed skin,
// black while locked where the silhouette is on, the sway and the follow.

#include "tests/game/game_scene_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/menu_snake/menu_snake_animator.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/menu_snake/menu_snake_skin_module.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/shop/shop_items.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_body_part.h"

namespace vexlo::testing {
namespace {

class MenuSnake : public GameScene {
protected:
    MenuSnakeManager& Manager() { return *refs().menuSnakeManager; }
    SnakeRefsCore& Snake() { return *Manager().snakeRefsCore; }
    const SnakeSkinSO* Worn() { return Snake().snakeSkinModule->selectedSkin; }
    ShopItems& Shop() { return *refs().shopItems; }
    ShopSingleItem& Item(const char* skinID)
    {
        for (ShopSingleItem& item : Shop().shopItemsList)
            if (item.skinID == skinID) return item;
        ADD_FAILURE() << skinID;
        return Shop().shopItemsList.front();
    }
    /// How many of the snake's renderers (head first) wear `material`.
    int Wearing(const vx::MaterialPtr& material)
    {
        int n = Snake().snakeSkin_3DModelHeadRefs->headMeshRenderer->sharedMaterial() == material ? 1 : 0;
        const auto& parts = Snake().snakeModule->snakeBodyParts;
        for (size_t i = 1; i < parts.size(); ++i) n += parts[i]->bodyMeshRenderer->sharedMaterial() == material;
        return n;
    }
};

TEST_F(MenuSnake, TheMenuShowsTheSnakeInTheSelectedSkinThroughItsOwnCamera)
{
    LoadWaiting(2);
    Step(70);
    ASSERT_NE(refs().menuSnakeManager, nullptr);
    ASSERT_NE(Snake().snakeSkin_3DModelHeadRefs, nullptr);
    vx::Camera* main = vx::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(&main->gameObject(), Manager().menuCamera);
    EXPECT_FALSE(CameraFollowZarnik::instance->cameraMine->enabled());
    EXPECT_EQ(Worn(), Shop().GetSelectedItem()->vexloSkinSO);
    // The camera arrived at the menu viewpoint and sees the whole snake.
    EXPECT_LT(vx::Vector3::Distance(Manager().menuCamera->transform().position(), Manager().menuCameraPoint->position()),
              1e-3f);
    const auto& parts = Snake().snakeModule->bodyParts;
    ASSERT_EQ(parts.size(), Manager().menuSnakeSkinModule->bodyPartsList.size());
    for (vx::Transform* part : parts) {
        const vx::Vector3 v = main->WorldToViewportPoint(part->position());
        EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0) << v.x << " " << v.y << " " << v.z;
    }
    SnakeSkin_3DModelHeadRefs& head = *Snake().snakeSkin_3DModelHeadRefs;
    EXPECT_TRUE(head.rightEye->activeSelf());
    EXPECT_TRUE(head.gameObject().activeSelf());
    EXPECT_TRUE(Snake().snakeModule->GetHead()->gameObject().activeSelf());
    EXPECT_TRUE(Snake().snakeModule->GetHead()->gameObject().activeInHierarchy());
    EXPECT_TRUE(head.rightEye->activeInHierarchy());
    // Not a player: the roster holds the player and the two computers only.
    EXPECT_EQ(refs().snakesList.size(), 3u);
}

} // namespace
} // namespace vexlo::testing
