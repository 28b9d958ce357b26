/*
 * Builds the skin shop of the game scene as UI trees and connects them to the catalogue held by
 * GameData. Build enables the catalogue, hooks up its save, adds the shop button and skin offer to
 * the main menu, then makes the shop canvas with a tile grid and an arrow browser over the same
 * container. The order matters, since the menu's red dot is made first and handed on to the arrow
 * layout. Click handlers and managers keep references and pointers to what is built here, so those
 * objects have to live as long as the scene uses them.
 */
#include "game/scenes/shop_screens_builder.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/gui/show_gui_for.h"
#include "game/scenes/game_data.h"
#include "game/scenes/ui_building.h"
#include "game/services/constants_analytics_vexlo.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/shop/rv_button_modules.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/shop/shop_arrows_gui.h"
#include "game/shop/shop_gui_manager.h"
#include "game/shop/shop_items.h"
#include "game/shop/shop_keyboard_controls.h"
#include "game/shop/skins_shop_rv_manager.h"

namespace vexlo {

using vx::GameObject;
using vx::Vector2;
using namespace ui_building;

namespace {

// Grid of tiles: six columns, four rows, under the header.
constexpr int kGridColumns = 6;
// With a step of 175 by 190, the tiles stand 10 units apart both ways, and six columns span 5 *
// 175 + 165 = 1040 units, inside the 1080 wide back panel. Check this sum again when changing
// either vector.
const Vector2 kTileSize(165, 180);
const Vector2 kTileStep(175, 190);
constexpr float kGridTop = -880;

// A button without a face: the tile's three state buttons cover the whole tile.
GameObject& CoverButton(vx::Transform& parent, const char* name, std::function<void()> onClick)
{
    // The picture is drawn with alpha 0, so raycastTarget has to be on for the invisible area to
    // catch clicks for its button.
    vx::Image& image = Box(parent, name, kCenter, kTileSize, {0, 0}, vx::Color(1, 1, 1, 0), "white");
    image.raycastTarget = true;
    image.gameObject().AddComponent<vx::Button>().onClick.Add(std::move(onClick));
    return image.gameObject();
}

// The persisted red dot in a corner of a button or tile.
OneMethodGUIButtonNotification& Dot(vx::Transform& parent, const std::string& saveID, Vector2 position,
                                    const GameSceneValues& v)
{
    // The notification component goes on the parent, not on the dot, so it stays on an active
    // object when only the dot is hidden. saveID is the key for its stored state, so each dot
    // needs an ID of its own.
    vx::Image& dot = Box(parent, "NotificationDot", {1, 1}, {44, 44}, position, v.shopDotColor, "dot");
    auto& notification = parent.gameObject().AddComponent<OneMethodGUIButtonNotification>();
    notification.uniqueSaveID = saveID;
    notification.notificationImage = &dot;
    return notification;
}

// index is the item's place in shopItemsList and slot its place on the screen; the two part ways
// once a disabled item is skipped. index must be in range, as it is used without a check.
ShopGUISingleItem& BuildTile(vx::Transform& parent, ShopItems& shop, ShopGUIManager& manager, int index,
                             int slot, const GameSceneValues& v)
{
    const ShopSingleItem& item = shop.shopItemsList[size_t(index)];
    // Columns are centred on the panel and rows run downwards. Slot 7 is column 1, row 1: x = (1 -
    // 2.5) * 175 = -262.5 and y = -880 - 90 - 190 = -1160.
    const Vector2 position((float(slot % kGridColumns) - 0.5f * float(kGridColumns - 1)) * kTileStep.x,
                           kGridTop - 0.5f * kTileSize.y - float(slot / kGridColumns) * kTileStep.y);
    const std::string name = "Tile_" + item.skinID;
    vx::Image& back =
        Box(parent, name.c_str(), kTop, kTileSize, position, vx::Color(1, 1, 1, 0.08f), "panel");
    auto& tile = back.gameObject().AddComponent<ShopGUISingleItem>();
    tile.shopItems = &shop;
    tile.index = index;
    tile.shopGUIManager = &manager;
    tile.backgroundLockedColor = v.shopLockedColor;
    tile.backgroundUnlockedColor = v.shopUnlockedColor;
    tile.backgroundSelectedColor = v.shopSelectedColor;
    vx::Transform& t = back.transform();
    // The ring is 10 units larger than the tile each way, 175 by 190, which is exactly the tile
    // step, so the rings of neighbours would meet but not overlap.
    tile.temporarySelectedGameObject =
        &Box(t, "Browsed", kCenter, kTileSize + Vector2(10, 10), {0, 0}, v.hudTextColor, "ring").gameObject();
    tile.circleBackground = &Box(t, "Circle", kTop, {118, 118}, {0, -12}, v.shopLockedColor, "circle");
    tile.itemImage = &Box(t, "Icon", kTop, {96, 96}, {0, -23}, vx::Color::white());
    tile.nameLabel = &PlacedLabel(t, "Name", item.displayName, 24, vx::TextAnchor::MiddleCenter,
                                  v.hudTextColor, kBottom, {165, 30}, {0, 26});
    tile.priceLabel = &PlacedLabel(t, "Price", "", 22, vx::TextAnchor::MiddleCenter, v.buttonColor, kBottom,
                                   {165, 26}, {0, 2});
    // The three buttons cover the same area, one for each state, so just one should be active at a
    // time, or the topmost would take clicks meant for another. Their handlers hold the tile by
    // reference, which works because the buttons are children of the tile's object.
    tile.buyButton = &CoverButton(t, "LockedButton", [&tile] { tile.LockedItemClickActions(); });
    tile.selectButton = &CoverButton(t, "SelectButton", [&tile] { tile.UnlockedItemClickActions(); });
    tile.selectedButton = &CoverButton(t, "SelectedButton", [&tile] { tile.SelectedItemClickActions(); });
    tile.buttonNotification =
        &Dot(t, ShopGUISingleItem::GetShopSingleItemNotificationButtonID(item.uniqueSaveID), {-14, -14}, v);
    return tile;
}

// Makes the header and then one tile for each enabled item, all children of the grid object, so
// switching that object off hides the whole layout. coinsLabel is left for BuildShopScreen to
// fill, because that label belongs to the whole screen.
ShopGUIManager& BuildGrid(vx::Transform& panel, ShopItems& shop, ShopItemsContainer& container,
                          const GameSceneValues& v)
{
    GameObject& grid = vx::UI::CreateElement("ShopGrid", panel);
    grid.GetComponent<vx::RectTransform>()->Stretch();
    vx::Transform& g = grid.transform();
    // Siblings are drawn in order, so index 0 keeps the back panel beneath the header and the
    // tiles.
    Box(g, "GridBack", kBottom, {1080, 1380}, {0, 0}, v.windowColor, "panel").transform().SetSiblingIndex(0);
    auto& manager = grid.AddComponent<ShopGUIManager>();
    manager.shopItemsContainer = &container;
    manager.itemsParent = &g;
    manager.headerLabel = &PlacedLabel(g, "HeaderLabel", "", 60, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                       kTop, {900, 80}, {0, -630});
    // Select, the Selected label and Buy share one place and size, so they have to take turns; the
    // manager gets a handle to each. At x = -220 and 400 wide they span -420 to -20, leaving 20 to
    // 420 for the video button.
    vx::Button& select = MakeButton(g, "ShopSelectButton", "Select", kTop, {400, 100}, {-220, -740}, v);
    select.onClick.Add([&manager] { manager.HeaderSelectButtonClickActions(); });
    manager.selectButton_InHeader = &select.gameObject();
    // The stored object is the text's parent, so hiding it hides the placed box along with the
    // text. This relies on PlacedLabel giving the text a holder of its own; with the text directly
    // under the grid, the whole grid would be switched instead.
    manager.selectedLabel_InHeader =
        &PlacedLabel(g, "SelectedLabel", "Selected", 44, vx::TextAnchor::MiddleCenter, v.buttonColor, kTop,
                     {400, 100}, {-220, -740})
             .gameObject()
             .transform()
             .parent()
             ->gameObject();
    vx::Button& buy = MakeButton(g, "ShopBuyButton", "Buy", kTop, {400, 100}, {-220, -740}, v);
    buy.onClick.Add([&manager] { manager.HeaderBuyButtonClickActions(); });
    manager.buyButton_InHeader = &buy.gameObject();
    manager.buyButtonCaption_InHeader = ButtonCaption(buy);
    manager.noEnoughCoinsLabel =
        &PlacedLabel(g, "NoEnoughCoins", "Not enough coins", 40, vx::TextAnchor::MiddleCenter, v.heartColor,
                     kTop, {600, 60}, {0, -825});

    // slot moves on only when a tile is made, which leaves no holes: with items 0 and 2 enabled
    // and 1 disabled, indices 0 and 2 land in slots 0 and 1.
    int slot = 0;
    for (size_t i = 0; i < shop.shopItemsList.size(); ++i)
        if (shop.shopItemsList[i].enabledMine) BuildTile(g, shop, manager, int(i), slot++, v);
    return manager;
}

// Puts the browser's components on one object, tied together by ShopArrowsGUIRefs: the manager and
// the achievement module both point to it, and it points back to the module. menuShopDot is null
// when the menu has no shop button, and is passed on as it is.
ShopArrowsGUIManager& BuildArrows(vx::Transform& panel, ShopItemsContainer& container,
                                  OneMethodGUIButtonNotification* menuShopDot, const GameSceneValues& v)
{
    GameObject& arrows = vx::UI::CreateElement("ShopArrows", panel);
    arrows.GetComponent<vx::RectTransform>()->Stretch();
    vx::Transform& a = arrows.transform();
    auto& refs = arrows.AddComponent<ShopArrowsGUIRefs>();
    refs.shopItemsContainer = &container;
    refs.shopButtonNotification = menuShopDot;

    vx::Image& panelBack = Box(a, "AchievementPanel", kTop, {900, 220}, {0, -1160}, v.windowColor, "panel");
    auto& achievement = arrows.AddComponent<ShopArrowsAchievementModule>();
    achievement.shopArrowsGUIRefs = &refs;
    achievement.achievementDescriptionGO = &panelBack.gameObject();
    achievement.achievementLabel =
        &PlacedLabel(panelBack.transform(), "AchievementLabel", "", 40, vx::TextAnchor::MiddleCenter,
                     v.hudTextColor, kTop, {860, 110}, {0, -20});
    vx::Slider& slider =
        ProgressSlider(panelBack.transform(), "AchievementSlider", kBottom, {700, 40}, {0, 40}, v);
    achievement.achievementSlider = &slider;
    refs.shopArrowsAchievementModule = &achievement;
    // The panel covers the menu's tip line while it is up.
    achievement.OnShowedAchievementGUI.Add([] {
        // The menu is looked up when the event fires, not captured when the shop is built, so
        // without a menu the call is just skipped.
        if (MainMenuGUIVexlo::instance) MainMenuGUIVexlo::instance->OnShowedAchievementGUI();
    });
    achievement.OnHidedAchievementGUI.Add([] {
        if (MainMenuGUIVexlo::instance) MainMenuGUIVexlo::instance->OnHidedAchievementGUI();
    });

    auto& manager = arrows.AddComponent<ShopArrowsGUIManager>();
    manager.shopArrowsGUIRefs = &refs;
    manager.nameLabel = &PlacedLabel(a, "SkinName", "", 64, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                     kTop, {700, 90}, {0, -1000});
    vx::Button& left = MakeButton(a, "ShopLeftArrow", "<", kTop, {170, 170}, {-420, -1000}, v);
    vx::Button& right = MakeButton(a, "ShopRightArrow", ">", kTop, {170, 170}, {420, -1000}, v);
    left.onClick.Add([&manager] { manager.LeftArrowClickActions(); });
    right.onClick.Add([&manager] { manager.RightArrowClickActions(); });
    manager.leftArrow = &left.gameObject();
    manager.rightArrow = &right.gameObject();
    return manager;
}

// The video button of the shop, for the browsed skin while it is locked (both layouts).
void BuildShopVideoButton(vx::Transform& panel, ShopItemsContainer& container, const GameSceneValues& v)
{
    vx::Button& button =
        MakeButton(panel, "ShopVideoButton", "Unlock (video)", kTop, {400, 100}, {220, -740}, v);
    vx::Image& spinner =
        Box(button.transform(), "Spinner", {1, 0.5f}, {56, 56}, {-44, 0}, v.hudTextColor, "ring");
    auto& analytics = button.gameObject().AddComponent<RVButtonAnalyticsModule>();
    analytics.buttonShownEventID = ConstantsAnalyticsVexlo::ShopRVEnabled;
    // The manager is added to the panel rather than to the button, so switching the button off
    // does not deactivate the manager with it. It is handed the label and the spinner directly,
    // where the menu's offer uses a separate RVButtonLoadingIconModule.
    auto& rv = panel.gameObject().AddComponent<SkinsShopRVManager>();
    rv.rvButtonGO = &button.gameObject();
    rv.rvButton = &button;
    rv.rvButtonLabel = ButtonCaption(button);
    rv.shopItemsContainer = &container;
    rv.loadingIconGO = &spinner.gameObject();
    rv.loadingIconAnimation = StartSpinner(spinner.gameObject());
    button.onClick.Add([&rv] { rv.RVButtonClickActions(); });
}

// Fills the panel in drawing order: title, the two layouts, then the coins, the video button and
// the close button, which as later children lie above the layouts. CanvasWithSafePanel sets canvas
// through its last argument, so nothing may use canvas before that call.
OMGUI_ShopItems& BuildShopScreen(vx::World& world, ShopItems& shop, ShopItemsContainer& container,
                                 OneMethodGUIButtonNotification* menuShopDot, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "ShopCanvas", v.shopSortingOrder, canvas);
    // The layout uses fixed offsets and a back 1080 units wide, so the canvas is set to expand
    // rather than crop when the screen's shape differs from the reference. A canvas without a
    // scaler is left as it is.
    if (auto* scaler = canvas->GetComponent<vx::CanvasScaler>())
        scaler->screenMatchMode = vx::ScreenMatchMode::Expand;
    auto& screen = canvas->AddComponent<OMGUI_ShopItems>();
    ShowGUIFor& show = AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    screen.showGUIFor = &show;
    PlacedLabel(panel, "ShopTitle", "SKINS", 90, vx::TextAnchor::MiddleCenter, v.buttonColor, kTop,
                {800, 120}, {0, -110});

    // Both layouts share the catalogue; the scene shows one of them.
    ShopGUIManager& grid = BuildGrid(panel, shop, container, v);
    ShopArrowsGUIManager& arrows = BuildArrows(panel, container, menuShopDot, v);
    screen.gridLayout = &grid.gameObject();
    screen.arrowsLayout = &arrows.gameObject();
    // Both layouts are built whatever the setting is, and both pointers must be in place before
    // this call picks the one to show.
    screen.UseArrowsLayout(v.shopArrowsLayout);
    screen.shopGUIManager = &grid;
    // The coins hang on the panel, not on the grid, so hiding the grid does not hide them, though
    // the grid's manager holds the label.
    grid.coinsLabel = &PlacedLabel(panel, "Coins", "", 44, vx::TextAnchor::MiddleRight, v.hudTextColor,
                                   kTopRight, {400, 60}, {-230, -60});
    BuildShopVideoButton(panel, container, v);
    auto& keys = canvas->AddComponent<ShopKeyboardControls>();
    keys.shopScreen = &screen;
    keys.grid = &grid;
    keys.arrows = &arrows;

    vx::Button& close = MakeButton(panel, "ShopCloseButton", "Close", kBottom, {320, 110}, {0, 80}, v);
    close.onClick.Add([&screen] { screen.HideGUI(); });
    screen.closeButton = &close;
    return screen;
}

// The menu's shop button with its dot, and the menu's skin offer under the menu snake.
OneMethodGUIButtonNotification* BuildMenuEntries(vx::World& world, ManagersRefs& refs, ShopItems& shop,
                                                 ShopItemsContainer& container, const GameSceneValues& v)
{
    OMGuiVexloMainMenu* menu = refs.oMGuiVexloMainMenu;
    vx::Transform* panel =
        menu && menu->showGUIFor && menu->showGUIFor->panel ? &menu->showGUIFor->panel->transform() : nullptr;
    // A missing menu, ShowGUIFor or panel ends the method before anything is made:
    // refs.menuSkinRVManager is left untouched, and the shop itself is still built, just without a
    // menu dot.
    if (!panel) return nullptr;
    vx::Button& shopButton = MakeButton(*panel, "ShopButton", "Skins", kCenter, {220, 170}, {-400, -40}, v);
    shopButton.onClick.Add([] {
        if (MainMenuGUIVexlo::instance) MainMenuGUIVexlo::instance->ShowShopButtonActions();
    });
    OneMethodGUIButtonNotification& dot =
        Dot(shopButton.transform(), shop.shopButtonNotificationID, {-10, -10}, v);

    vx::Button& offer =
        MakeButton(*panel, "MenuSkinVideoButton", "Unlock skin (video)", kCenter, {640, 100}, {0, -360}, v);
    vx::Image& spinner =
        Box(offer.transform(), "Spinner", {1, 0.5f}, {56, 56}, {-44, 0}, v.hudTextColor, "ring");
    auto& loading = offer.gameObject().AddComponent<RVButtonLoadingIconModule>();
    loading.buttonGO = &offer.gameObject();
    loading.rvButton = &offer;
    loading.rvButtonLabel = ButtonCaption(offer);
    loading.loadingIconGO = &spinner.gameObject();
    loading.loadingIconAnimation = StartSpinner(spinner.gameObject());
    offer.gameObject().AddComponent<RVButtonAnalyticsModule>().buttonShownEventID =
        ConstantsAnalyticsVexlo::MenuRVEnabled;
    // This manager gets an object of its own in the world, so hiding the offer or the menu does
    // not deactivate it. The click handler refers to it from another object, so it must not be
    // destroyed while the button can still be pressed.
    GameObject& managerObject = world.CreateObject("MenuSkinRVManager");
    auto& manager = managerObject.AddComponent<MenuSkinRVManager>();
    manager.shopItemsContainer = &container;
    manager.rvButtonGO = &offer.gameObject();
    manager.rvButton = &offer;
    offer.onClick.Add([&manager] { manager.RVButtonClickActions(); });
    refs.menuSkinRVManager = &manager;
    return &dot;
}

} // namespace

void ShopScreensBuilder::Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values)
{
    // Both live in GameData, outside the world being built, and are taken by reference: the
    // registry, the screens and the save hook work on the same catalogue, not on copies.
    ShopItems& shopItems = GameData::Get().shopItems;
    ShopItemsContainer& container = GameData::Get().shopItemsContainer;
    refs.shopItems = &shopItems;
    refs.shopItemsContainer = &container;
    // The catalogue is a data asset: enabled (and loaded, once a run) before anything wakes.
    shopItems.OnEnable();
    // Without a save manager the hook is skipped, so refs.saveManagerVexlo has to be set before
    // Build for the catalogue to join its saves.
    if (refs.saveManagerVexlo)
        refs.saveManagerVexlo->saveShopCatalogue = [&shopItems] { shopItems.SaveAllData(); };

    OneMethodGUIButtonNotification* menuDot = BuildMenuEntries(world, refs, shopItems, container, values);
    BuildShopScreen(world, shopItems, container, menuDot, values);
}

} // namespace vexlo
