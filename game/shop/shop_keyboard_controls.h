#pragma once
// ShopKeyboardControls: the shop screen by keys, for desktops and the browser.

#include "engine/scene/component.h"

namespace vexlo {

class OMGUI_ShopItems;
class ShopArrowsGUIManager;
class ShopGUIManager;

/// Lives on the shop screen, so it reads keys only while the shop is shown:
///
/// | key          | grid of tiles                          | arrows                      |
/// |--------------|----------------------------------------|-----------------------------|
/// | Left / Right | browse the previous / next skin        | the left / right arrow      |
/// | Enter        | select the browsed skin when owned     | close (the skin is worn)    |
/// | Escape       | close an open window, else the shop    | the same                    |
class ShopKeyboardControls : public vx::Behaviour
{
public:
    OMGUI_ShopItems* shopScreen = nullptr;
    ShopGUIManager* grid = nullptr;
    ShopArrowsGUIManager* arrows = nullptr;

    void Update() override;
};

} // namespace vexlo
