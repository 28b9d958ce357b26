#pragma once
// The older one-line toolkit. OLGui lives in the first scene and outlives every load (a second
// copy switches itself off); it makes the OK text window from its template on first use, or at
// every scene load when the template asks to be ready early. OkTextWindow is that window: a
// title, a description and an OK button that may hide the window itself.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class Canvas;
class Text;
struct Prefab;
} // namespace vx

namespace vexlo {

class OLGuiShowGuiFor;

class OkTextWindow : public vx::Behaviour
{
public:
    vx::Canvas* canvas = nullptr;
    OLGuiShowGuiFor* olGuiShowGuiFor = nullptr;
    vx::Text* titleLabel = nullptr;
    vx::Text* descriptionLabel = nullptr;
    vx::Button* okButton = nullptr;

    /// Sets the texts; OK runs HideGUI first when okAutoHidesWindow, then okAction; shows until hidden.
    void ShowGUI(const std::string& title, const std::string& description, bool okAutoHidesWindow,
                 ScreenAction okAction);
    void HideGUI();
};

class OLGui : public vx::Behaviour
{
public:
    static inline OLGui* instance = nullptr;
    std::string notes;
    const vx::Prefab* okTextWindowTemplate = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The OK text window, made from the template on first use (null without a usable template).
    OkTextWindow* OkTextWindowInstance();
    /// At a scene load: checks the template and, when it asks for it, makes the window and hides it.
    void OnSceneLoaded();
    /// The live window, or null (it goes with the scene it was made in).
    OkTextWindow* refOkTextWindow() const;

private:
    OkTextWindow* Create();
    vx::ComponentHandle window;
    vx::ListenerId sceneLoadedListener = 0;
};

} // namespace vexlo
