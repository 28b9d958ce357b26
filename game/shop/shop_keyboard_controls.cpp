/*
 * Polls the keys once per update and turns them into the calls the shop's buttons and catalogue
 * offer. Escape is handled first, then the arrows layout, then the grid, and the first two end the
 * update, so one press never reaches two layouts.
 */
#include "game/shop/shop_keyboard_controls.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/shop/shop_arrows_gui.h"
#include "game/shop/shop_gui_manager.h"
#include "game/shop/shop_items.h"

namespace vexlo {
namespace {

bool Active(const vx::Behaviour* b)
{
    return b && b->isActiveAndEnabled();
}

bool Shown(const vx::GameObject* g)
{
    return g && g->activeInHierarchy();
}

} // namespace

void ShopKeyboardControls::Update()
{
    if (!shopScreen || !shopScreen->IsShown()) return;
    using vx::Input;
    using vx::KeyCode;
    // Returning here makes one press close one thing: an open window first, the shop only at the
    // next press.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        OneMethodGUIModalOK* modal = OneMethodGUIModalOK::instance;
        if (modal && Shown(modal->canvasGameObject))
            modal->HideGUI();
        else
            shopScreen->HideGUI();
        return;
    }
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow);
    const bool right = Input::GetKeyDown(KeyCode::RightArrow);
    const bool enter = Input::GetKeyDown(KeyCode::Return);
    if (Active(arrows)) {
        // A hidden arrow ignores its key too.
        if (left && Shown(arrows->leftArrow)) arrows->LeftArrowClickActions();
        if (right && Shown(arrows->rightArrow)) arrows->RightArrowClickActions();
        if (enter) shopScreen->HideGUI();
        return;
    }
    ShopItems* shop = shopScreen->Catalogue();
    if (!Active(grid) || !shop) return;
    if (left) shop->TemporarySelectPreviousItem();
    if (right) shop->TemporarySelectNextItem();
    // Read after the steps, so the header and Enter below act on the item just reached.
    ShopSingleItem* browsed = shop->GetTemporarySelectedItem();
    if ((left || right) && browsed) {
        // The header offers what a tap on that tile would.
        grid->HideAllHeaderElements();
        // Both pointers lead into the same catalogue list, so comparing addresses is enough. A
        // locked item gets neither label nor select button.
        if (browsed == shop->GetSelectedItem())
            grid->ShowHeaderSelectedLabel();
        else if (browsed->savedData.isUnlocked)
            grid->ShowHeaderSelectButton();
        grid->RefreshHeaderName();
        grid->RefreshHeaderBuyButton();
    }
    if (enter && browsed && browsed->savedData.isUnlocked) grid->HeaderSelectButtonClickActions();
}

} // namespace vexlo
