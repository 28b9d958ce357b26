/*
 * Runs the shop screen: opening it puts the browsing cursor on the selected skin and stores the
 * opener's close action, and hiding it raises that action. The catalogue comes from the grid
 * manager, or from ManagersRefs when the grid manager offers none. The stand-alone scene's close
 * button uses the grid manager's catalogue only.
 */
#include "game/shop/om_gui_shop_items.h"

#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"
#include "game/shop/shop_gui_manager.h"
#include "game/shop/shop_items.h"

namespace vexlo {

void OMGUI_ShopItems::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton,
                              ScreenSurvival::Never, false);
}

void OMGUI_ShopItems::OnDestroy()
{
    UnregisterScreen(instance, this);
}

ShopItems* OMGUI_ShopItems::Catalogue() const
{
    if (shopGUIManager && shopGUIManager->Catalogue()) return shopGUIManager->Catalogue();
    return ManagersRefs::instance ? ManagersRefs::instance->shopItems : nullptr;
}

void OMGUI_ShopItems::ShowGUI(ScreenAction closeGUIAction)
{
    if (showGUIFor) showGUIFor->ShowGUI(kShowUntilHidden, 0, false);
    if (ShopItems* shop = Catalogue()) shop->SetTemporarySelectedItem(shop->GetSelectedItem());
    // Clearing first means that reopening replaces the previous opener's action instead of adding
    // to it; an empty action leaves nothing to run.
    closeGUIEvent.Clear();
    if (closeGUIAction) closeGUIEvent.Add(std::move(closeGUIAction));
}

bool OMGUI_ShopItems::IsShown() const
{
    return showGUIFor && showGUIFor->IsShown();
}

void OMGUI_ShopItems::HideGUI()
{
    if (!IsShown()) return;
    // The action runs before the hide, while the screen still counts as shown.
    closeGUIEvent.Raise();
    if (showGUIFor) showGUIFor->HideGUI();
}

void OMGUI_ShopItems::UseArrowsLayout(bool arrows)
{
    if (gridLayout) gridLayout->SetActive(!arrows);
    if (arrowsLayout) arrowsLayout->SetActive(arrows);
}

void ShopCloseButton::UnloadShopScene()
{
    ShopGUIManager* manager = ShopGUIManager::instance;
    if (manager && manager->Catalogue()) manager->Catalogue()->HideShopScene();
}

} // namespace vexlo
