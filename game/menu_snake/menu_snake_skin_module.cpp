/*
 * Puts a skin on the menu snake and hangs its body parts on the anchors the animator holds. The
 * two public pickers and the listener for the shop's browsing event look up an item in the
 * catalogue and hand its skin to ApplySkin, which works in a fixed order: original materials, head
 * movement off, look point turned, skin applied, parts hung, head movement on, black last. The
 * listener lives from OnEnable to OnDisable.
 */
#include "game/menu_snake/menu_snake_skin_module.h"

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/managers_refs.h"
#include "game/menu_snake/menu_snake_animator.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/shop/shop_items.h"
#include "game/skins/shop_skin_source.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

namespace {

ShopItems* Catalogue(const MenuSnakeManager* manager)
{
    return manager && manager->managersRefs ? manager->managersRefs->shopItems : nullptr;
}

bool IsLocked(const ShopSingleItem* item)
{
    // No item counts as unlocked, so a skin that came without a shop item is not blacked out.
    return item && !item->savedData.isUnlocked;
}

} // namespace

void MenuSnakeSkinModule::Awake()
{
    // At wake, before the first dressing hangs the real parts on the anchors.
    if (!autoDisableEditingSnake) return;
    for (vx::Transform* anchor : bodyPartsList)
        if (anchor && anchor->childCount() > 0) anchor->GetChild(0).gameObject().SetActive(false);
}

void MenuSnakeSkinModule::OnEnable()
{
    // The lambda holds this object's pointer, so the id is kept for OnDisable to take the listener
    // off again.
    browseListener =
        ShopItems::TemporarySelectedItemChanged.Add([this] { OnTemporarySelectedItemChanged(); }, this);
}

void MenuSnakeSkinModule::OnDisable()
{
    ShopItems::TemporarySelectedItemChanged.Remove(browseListener);
    if (menuSnakeManager && menuSnakeManager->menuSnakeBlackBodyModule)
        menuSnakeManager->menuSnakeBlackBodyModule->SetSnakeMaterialOriginal();
}

void MenuSnakeSkinModule::OnTemporarySelectedItemChanged()
{
    ShopItems* shop = Catalogue(menuSnakeManager);
    const ShopSingleItem* item = shop ? shop->GetTemporarySelectedItem() : nullptr;
    if (!item || !item->vexloSkinSO) {
        vx::Log::Error("temporary selected item is null, will do nothing, this shouldn't happen");
        return;
    }
    ApplySkin(item->vexloSkinSO, item);
}

void MenuSnakeSkinModule::ApplySelectedShopSkin()
{
    ShopItems* shop = Catalogue(menuSnakeManager);
    const ShopSingleItem* item = shop ? shop->GetSelectedItem() : nullptr;
    // The fallback runs only when there is no item; an item with a null skin passes null on, and
    // ApplySkin then leaves the snake as it is.
    const SnakeSkinSO* skin =
        item ? item->vexloSkinSO
             : SelectedShopSkin(menuSnakeManager ? menuSnakeManager->managersRefs : nullptr);
    ApplySkin(skin, item);
}

void MenuSnakeSkinModule::ApplyTemporarySelectedSkin()
{
    ShopItems* shop = Catalogue(menuSnakeManager);
    const ShopSingleItem* item = shop ? shop->GetTemporarySelectedItem() : nullptr;
    if (!item || !item->vexloSkinSO) {
        vx::Log::Error("temporary selected item is null, will return");
        return;
    }
    ApplySkin(item->vexloSkinSO, item);
}

void MenuSnakeSkinModule::ApplySkin(const SnakeSkinSO* skin, const ShopSingleItem* shopItem)
{
    if (!skin || !snakeRefsCore || !snakeRefsCore->snakeSkinModule) return;
    MenuSnakeBlackBodyModule* black = menuSnakeManager ? menuSnakeManager->menuSnakeBlackBodyModule : nullptr;
    MenuSnakeAnimator* animator = menuSnakeManager ? menuSnakeManager->menuSnakeAnimator : nullptr;
    if (black) black->SetSnakeMaterialOriginal();
    if (animator) animator->DisableHeadMovement();

    SnakeModule* movement = snakeRefsCore->snakeModule;
    if (movement && movement->pointToLookAtGradually && pointToLookAt && movement->GetHead()) {
        vx::Vector3 toPoint = pointToLookAt->position() - movement->GetHead()->position();
        // Height is dropped so the point turns about the vertical only: (3, 2, 4) becomes (3, 0,
        // 4). With the target straight above or below, no direction is left and the old rotation
        // stays.
        toPoint.y = 0;
        if (toPoint.sqrMagnitude() > 1e-8f)
            movement->pointToLookAtGradually->SetRotation(vx::Quaternion::LookRotation(toPoint));
    }
    snakeRefsCore->snakeSkinModule->ApplySkin(skin);

    if (movement && animator) {
        const std::vector<vx::Transform*>& anchors = animator->bodyPartsParents;
        // Part i goes to anchor i. With 12 parts and 10 usable anchors, parts 10 and 11 are each
        // logged and not hung, while the first ten are still placed.
        for (size_t i = 0; i < movement->bodyParts.size(); ++i) {
            if (i >= anchors.size() || !anchors[i]) {
                vx::Log::Error(
                    "Menu snake parts are more than prepared parts, create more temporary parts in the "
                    "editor( that simply act as position reference )");
                continue;
            }
            vx::Transform& part = *movement->bodyParts[i];
            part.SetParent(anchors[i], false);
            part.SetLocalPosition(vx::Vector3::zero());
            part.SetLocalRotation(vx::Quaternion::identity());
        }
        animator->StartHeadMovement();
    }
    // Comes once the new skin and its parts are in place, so black goes over the new look; the
    // next ApplySkin begins by asking for the original materials back.
    if (black && IsLocked(shopItem)) black->SetSnakeMaterialBlack();
}

} // namespace vexlo
