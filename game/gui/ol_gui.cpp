/*
 * Keeps one OK window available across scene loads by building it from a template and remembering
 * it through a handle. OLGui subscribes to scene loads while enabled; each load either hides the
 * existing window, prepares a new one or throws the trial copy away. Callers fetch the window with
 * OkTextWindowInstance, then call its ShowGUI, which sets the texts and rebinds the OK button.
 */
#include "game/gui/ol_gui.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gui/ol_gui_show_gui_for.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OkTextWindow::ShowGUI(const std::string& title, const std::string& description, bool okAutoHidesWindow,
                           ScreenAction okAction)
{
    if (titleLabel) titleLabel->text = title;
    if (descriptionLabel) descriptionLabel->text = description;
    if (okButton) {
        // Removes only what this window added earlier, so repeated calls do not stack old actions.
        okButton->onClick.RemoveOwner(this);
        if (okAutoHidesWindow) okButton->onClick.Add([this] { HideGUI(); }, this);
        if (okAction) okButton->onClick.Add(std::move(okAction), this);
    }
    if (olGuiShowGuiFor) olGuiShowGuiFor->ShowGUI(kShowUntilHidden, 0, false);
}

void OkTextWindow::HideGUI()
{
    if (olGuiShowGuiFor) olGuiShowGuiFor->HideGUI();
}

void OLGui::Awake()
{
    if (!instance) {
        instance = this;
        // Compares objects, not components: a second OLGui on the same object must not switch off
        // the object that holds the registered one.
        vx::DontDestroyOnLoad(gameObject());
    } else if (&instance->gameObject() != &gameObject()) {
        gameObject().SetActive(false);
    }
}

void OLGui::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void OLGui::OnEnable()
{
    // The listener id doubles as the subscribed flag, with 0 meaning none, so a repeated enable
    // cannot subscribe twice.
    if (!vx::Runtime::HasCurrent() || sceneLoadedListener) return;
    sceneLoadedListener = vx::Runtime::Current().scenes().sceneLoaded.Add(
        [this](vx::Scene, vx::LoadSceneMode) { OnSceneLoaded(); });
}

void OLGui::OnDisable()
{
    if (sceneLoadedListener && vx::Runtime::HasCurrent())
        vx::Runtime::Current().scenes().sceneLoaded.Remove(sceneLoadedListener);
    sceneLoadedListener = 0;
}

OkTextWindow* OLGui::refOkTextWindow() const
{
    return vx::CurrentWorld().Resolve<OkTextWindow>(window);
}

OkTextWindow* OLGui::Create()
{
    if (!okTextWindowTemplate) return nullptr;
    vx::GameObject& copy = vx::Instantiate(*okTextWindowTemplate);
    OkTextWindow* made = copy.GetComponentInChildren<OkTextWindow>(true);
    OLGuiShowGuiFor* show = copy.GetComponentInChildren<OLGuiShowGuiFor>(true);
    // Both components are required. On failure the copy is destroyed and the stored handle stays
    // as it was.
    if (!made || !show) {
        vx::Log::Error(gameObject().name() + " : game object has no OLGuiShowGuiFor component attached ");
        vx::Destroy(copy);
        return nullptr;
    }
    window = made->handle();
    return made;
}

void OLGui::OnSceneLoaded()
{
    if (refOkTextWindow()) {
        if (refOkTextWindow()->olGuiShowGuiFor && refOkTextWindow()->olGuiShowGuiFor->initializeOnSceneLoad)
            refOkTextWindow()->HideGUI();
        return;
    }
    OkTextWindow* made = Create();
    if (!made) return;
    // A template that does not ask to be ready early is made on first use instead.
    if (!made->olGuiShowGuiFor->initializeOnSceneLoad) {
        // The component may sit on a child, so the whole copy is destroyed from its root. Clearing
        // the handle lets OkTextWindowInstance build a fresh window later.
        vx::Destroy(made->transform().root().gameObject());
        window = {};
        return;
    }
    made->HideGUI();
}

OkTextWindow* OLGui::OkTextWindowInstance()
{
    if (OkTextWindow* live = refOkTextWindow()) return live;
    return Create();
}

} // namespace vexlo
