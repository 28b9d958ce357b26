#pragma once
// OMGUI_ShopItems: the shop screen. ShopCloseButton: the stand-alone shop scene's close button.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

namespace vx {
class Button;
class GameObject;
} // namespace vx

namespace vexlo {

class ShopGUIManager;
class ShopItems;
class ShowGUIFor;

/// Shown until hidden; opening starts the browsing cursor on the selected skin, closing runs
/// the action the opener gave (the main menu comes back). A simple singleton (overwrite).
class OMGUI_ShopItems : public vx::Behaviour
{
public:
    static inline OMGUI_ShopItems* instance = nullptr;
    bool isSimpleSingleton = true;
    ShowGUIFor* showGUIFor = nullptr;
    /// The grid manager; its container gives the catalogue.
    ShopGUIManager* shopGUIManager = nullptr;
    vx::Button* closeButton = nullptr;
    vx::Event<> closeGUIEvent;
    /// The two layouts the screen holds; one is shown.
    vx::GameObject* gridLayout = nullptr;
    vx::GameObject* arrowsLayout = nullptr;

    void Awake() override;
    void OnDestroy() override;

    ShopItems* Catalogue() const;
    void ShowGUI(ScreenAction closeGUIAction);
    /// Runs the close action, then hides. Does nothing when the screen is not shown, so a
    /// second press cannot run the close action twice.
    void HideGUI();
    bool IsShown() const;
    /// Shows the arrows layout (true) or the grid of tiles (false).
    void UseArrowsLayout(bool arrows);
};

/// Unloads the stand-alone shop scene through the grid manager's catalogue.
class ShopCloseButton : public vx::Behaviour
{
public:
    void UnloadShopScene();
};

} // namespace vexlo
