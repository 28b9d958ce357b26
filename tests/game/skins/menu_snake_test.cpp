// The menu showcase: the camera and its viewpoints, the snake in the selected or browsed skin,
// black while locked where the silhouette is on, the sway and the follow.

#include "tests/game/game_scene_fixture.h"
#include "tests/game/shop/shop_fixture.h"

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
#include "game/ai/snake_ai_module.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_size_module.h"

#include <algorithm>

namespace vexlo::testing {
namespace {

class MenuSnake : public GameScene
{
protected:
    // Each test starts from fresh saves: a selection saved by one must not dress the next.
    ShopSaveDirectory saves;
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
        for (size_t i = 1; i < parts.size(); ++i)
            n += parts[i]->bodyMeshRenderer->sharedMaterial() == material;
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
    EXPECT_LT(vx::Vector3::Distance(Manager().menuCamera->transform().position(),
                                    Manager().menuCameraPoint->position()),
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
    // Not a player: the roster holds the player and the two computers only; no brain, no
    // drawn name (the showcase takes nothing from the game's random sequence).
    EXPECT_EQ(refs().snakesList.size(), 3u);
    EXPECT_EQ(Snake().ioPlayerData->playerName, "Menu Snake");
    EXPECT_FALSE(Snake().snakeAIModule->enabled());
}

TEST_F(MenuSnake, BrowsingDressesTheSnakeAndLockedSkinsGoBlackOnlyWhereTheSilhouetteIsOn)
{
    LoadWaiting(0);
    Step(2);
    ShopSingleItem& locked = Item("tiger");
    ShopSingleItem& unlocked = Item("classic");
    ASSERT_FALSE(locked.savedData.isUnlocked);
    ASSERT_TRUE(unlocked.savedData.isUnlocked);
    MenuSnakeBlackBodyModule& black = *Manager().menuSnakeBlackBodyModule;
    const int renderers = int(Snake().snakeModule->snakeBodyParts.size());

    struct Case
    {
        bool silhouette;
        int blackRenderers;
    };
    for (const Case c : {Case{false, 0}, Case{true, renderers}}) {
        black.blackSystemEnabled = c.silhouette;
        Shop().SetTemporarySelectedItem(&locked);
        EXPECT_EQ(Worn(), locked.vexloSkinSO);
        EXPECT_EQ(Wearing(black.blackMaterial), c.blackRenderers) << c.silhouette;
        // Browsing on to an unlocked skin gives the snake that skin's own colours.
        Shop().SetTemporarySelectedItem(&unlocked);
        EXPECT_EQ(Worn(), unlocked.vexloSkinSO);
        EXPECT_EQ(Wearing(black.blackMaterial), 0);
        EXPECT_EQ(Wearing(unlocked.vexloSkinSO->materialType_headMaterial), 1);
    }
    // Browsing changes neither what the player wears nor the selection.
    EXPECT_EQ(player().snakeSkinModule->selectedSkin, Shop().GetSelectedItem()->vexloSkinSO);
    EXPECT_EQ(Shop().GetSelectedItem(), &unlocked);

    // A browsed item without a skin is logged and changes nothing.
    ShopSingleItem broken = locked;
    broken.vexloSkinSO = nullptr;
    Shop().SetTemporarySelectedItem(&broken);
    EXPECT_TRUE(log.ContainsError("temporary selected item is null, will do nothing, this shouldn't happen"));
    EXPECT_EQ(Worn(), unlocked.vexloSkinSO);
}

TEST_F(MenuSnake, HidingForAGameAndShowingAgainSwapsTheCamerasBack)
{
    LoadWaiting(0);
    Step(2);
    vx::Camera* game = CameraFollowZarnik::instance->cameraMine;
    PressPlay();
    Step();
    EXPECT_EQ(vx::Camera::main(), game);
    EXPECT_TRUE(game->enabled());
    EXPECT_FALSE(Manager().menuCamera->activeSelf());
    EXPECT_EQ(Manager().menuCamera->tag(), "Noneeeeeeeeeeeeeeeeeeeee");
    EXPECT_FALSE(Manager().menuSnake->activeSelf());
    EXPECT_FALSE(Manager().menuGround->activeSelf());
    for (vx::Transform* part : Snake().snakeModule->bodyParts)
        EXPECT_FALSE(part->gameObject().activeInHierarchy()) << "the parts on the anchors hide with it";

    Manager().ShowMenuSnakeActions();
    EXPECT_EQ(&vx::Camera::main()->gameObject(), Manager().menuCamera);
    EXPECT_FALSE(game->enabled());
    EXPECT_TRUE(Manager().menuSnake->activeSelf() && Manager().menuGround->activeSelf());

    // The shop's viewpoint, reached over the move's duration.
    Manager().ShopActions();
    StepSeconds(Manager().duration + 0.1);
    EXPECT_LT(vx::Vector3::Distance(Manager().menuCamera->transform().position(),
                                    Manager().shopCameraPoint->position()),
              1e-3f);
}

TEST_F(MenuSnake, TheHeadSwaysBetweenItsTwoPointsAndTheBodyFollowsItAcross)
{
    LoadWaiting(0);
    Step(2);
    MenuSnakeAnimator& animator = *Manager().menuSnakeAnimator;
    const auto& anchors = animator.bodyPartsParents;
    const float left = anchors[0]->position().x, right = animator.headRightPoint->position().x;
    const float tailZ = anchors.back()->position().z;
    float minX = 1e9f, maxX = -1e9f, secondMin = 1e9f, secondMax = -1e9f;
    for (int f = 0; f < 240; ++f) {
        Step();
        minX = std::min(minX, anchors[0]->position().x);
        maxX = std::max(maxX, anchors[0]->position().x);
        secondMin = std::min(secondMin, anchors[3]->position().x);
        secondMax = std::max(secondMax, anchors[3]->position().x);
    }
    EXPECT_NEAR(minX, left, 0.05f);
    EXPECT_NEAR(maxX, right, 0.05f);
    EXPECT_GT(secondMax - secondMin, 0.5f * (right - left)) << "the body swings after the head";
    EXPECT_LT(secondMax - secondMin, right - left + 1e-3f);
    // Each anchor keeps its place along the body (the positions' slerp bends a hair off the line).
    EXPECT_NEAR(anchors.back()->position().z, tailZ, 1e-3f);
    // The parts hang on their anchors.
    const auto& parts = Snake().snakeModule->bodyParts;
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_LT(vx::Vector3::Distance(parts[i]->position(), anchors[i]->position()), 1e-4f) << i;
}

TEST_F(MenuSnake, MorePartsThanAnchorsAreLoggedAndLeftWhereTheyAre)
{
    LoadWaiting(0);
    Step(2);
    Snake().snakeSizeModule->AddBodyPart();
    Manager().menuSnakeSkinModule->ApplySkin(refs().snakeSkinsListSO->Find("ocean"), nullptr);
    EXPECT_TRUE(log.ContainsError("Menu snake parts are more than prepared parts"));
    EXPECT_EQ(Worn()->skinID, "ocean");
}

} // namespace
} // namespace vexlo::testing
