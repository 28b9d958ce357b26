// The menu snake with the shop: the shop's viewpoint, the browsed skin (black while locked),
// back to the selected skin on close, and the menu's skin offer dressing the snake.
#include "tests/game/shop/shop_screens_fixture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"

namespace vexlo::testing {
namespace {

// Drives the real shop screens and reads the result off the menu snake. The helpers fetch through
// refs() on every call, so they keep up when a re-skin replaces the head model.
class MenuSnakeShop : public ShopScreens
{
protected:
    MenuSnakeManager& Manager() { return *refs().menuSnakeManager; }
    const SnakeSkinSO* Worn() { return Manager().snakeRefsCore->snakeSkinModule->selectedSkin; }
    // Looks at the head alone, comparing material pointers; the body parts are not examined.
    bool Black()
    {
        const SnakeSkin_3DModelHeadRefs* head = Manager().snakeRefsCore->snakeSkin_3DModelHeadRefs;
        return head->headMeshRenderer->sharedMaterial() == Manager().menuSnakeBlackBodyModule->blackMaterial;
    }
    // World-space distance, close to 0 once the camera has arrived at the point.
    float CameraTo(const vx::Transform& point)
    {
        return vx::Vector3::Distance(Manager().menuCamera->transform().position(), point.position());
    }
};

TEST_F(MenuSnakeShop, TheShopMovesTheCameraAndTheSnakeWearsWhatIsBrowsedUntilItCloses)
{
    Open(true);
    ASSERT_TRUE(Manager().menuSnakeBlackBodyModule->blackSystemEnabled) << "the arrows layout's silhouettes";
    StepSeconds(1.1);
    ASSERT_TRUE(Press("ShopButton"));
    // The move lasts Manager().duration seconds; the extra 0.1 s makes sure it has ended before
    // the position is compared.
    StepSeconds(Manager().duration + 0.1);
    EXPECT_LT(CameraTo(*Manager().shopCameraPoint), 1e-3f);
    EXPECT_EQ(Worn(), shop().GetSelectedItem()->vexloSkinSO);

    // Browse on until a locked skin shows: black; then back to an unlocked one: its colours.
    ASSERT_TRUE(Press("ShopRightArrow"));
    // The arrows move the temporary selection, which is what the snake wears while browsing.
    const ShopSingleItem* browsed = shop().GetTemporarySelectedItem();
    ASSERT_NE(browsed, nullptr);
    EXPECT_EQ(Worn(), browsed->vexloSkinSO);
    // Written against the item's own unlocked flag, so the check holds whichever state the
    // neighbouring skin is in.
    EXPECT_EQ(Black(), !browsed->savedData.isUnlocked);
    ASSERT_TRUE(Press("ShopLeftArrow"));
    EXPECT_EQ(Worn(), shop().GetSelectedItem()->vexloSkinSO);
    // The black material has to come off again, not just the skin change underneath it.
    EXPECT_FALSE(Black());

    // Leaves a browsed skin on the snake before closing, so that the return to the selected one
    // has something to undo.
    ASSERT_TRUE(Press("ShopRightArrow"));
    ASSERT_TRUE(Press("ShopCloseButton"));
    StepSeconds(Manager().duration + 0.1);
    EXPECT_LT(CameraTo(*Manager().menuCameraPoint), 1e-3f);
    EXPECT_EQ(Worn(), shop().GetSelectedItem()->vexloSkinSO) << "closing dresses it in the selected skin";
    EXPECT_FALSE(Black());
}

TEST_F(MenuSnakeShop, TheMenusSkinOfferDressesTheSnakeInTheOfferedSkin)
{
    // Opened without the arrows layout, unlike the test above, which passes true.
    Open();
    // Both switches are static and are set before ShowMenuSnakeActions, the call after which the
    // offer is expected to be in place.
    MenuSkinRVManager::isFeatureEnabled = true;
    MenuSkinRVManager::startLongerEnoughTimePassed = true;
    Manager().ShowMenuSnakeActions();
    // The offer goes through the same temporary selection as browsing, so the snake is dressed
    // along the same path.
    const ShopSingleItem* offered = shop().GetTemporarySelectedItem();
    ASSERT_NE(offered, nullptr);
    // The offered skin is locked, which makes the missing silhouette below a real check: with the
    // silhouette on, a locked skin would show black.
    EXPECT_FALSE(offered->savedData.isUnlocked);
    EXPECT_EQ(Worn(), offered->vexloSkinSO);
    EXPECT_FALSE(Black()) << "the silhouette is off outside the arrows menu";
}

} // namespace
} // namespace vexlo::testing
