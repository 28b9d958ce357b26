// The one-line toolkit: one OLGui for the whole run, its OK text window made from the template,
// and the log line for a template without its show/hide component.

#include "engine/log/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/gui/ol_gui.h"
#include "game/gui/ol_gui_show_gui_for.h"
#include "game/scenes/game_scenes.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// Builds a small OK window in code and hands it to OLGui as a template, to test when the window is
// made and which OLGui serves the run. Each test registers a scene whose builder creates an OLGui
// pointing at the template, then loads it. The first flag decides whether the window is made with
// the scene load or on first use; the second leaves out the show/hide component that OLGui
// requires.
vx::Prefab WindowTemplate(bool initializeOnSceneLoad, bool withShowGuiFor)
{
    // The lambda copies both flags, because the prefab is built later, after this function has
    // returned.
    return vx::Prefab{
        "OkTextWindow", [=](vx::World& world) -> vx::GameObject& {
            vx::GameObject& canvas = vx::UI::CreateCanvas(world, "OkTextWindow");
            auto& window = canvas.AddComponent<OkTextWindow>();
            window.canvas = canvas.GetComponent<vx::Canvas>();
            window.titleLabel = &vx::UI::CreateText("Title", canvas.transform());
            window.descriptionLabel = &vx::UI::CreateText("Description", canvas.transform());
            window.okButton =
                &vx::UI::CreateImage("OK", canvas.transform()).gameObject().AddComponent<vx::Button>();
            // Left out, the window has no show/hide link, which is the case that OLGui must log
            // and refuse.
            if (withShowGuiFor) {
                auto& show = canvas.AddComponent<OLGuiShowGuiFor>();
                show.canvas = window.canvas;
                show.initializeOnSceneLoad = initializeOnSceneLoad;
                window.olGuiShowGuiFor = &show;
            }
            return canvas;
        }};
}

class OLGuiTest : public ::testing::Test
{
protected:
    // The instance pointer is static and would otherwise reach into the next test. The runtime is
    // a member, so it is destroyed only after this reset.
    void TearDown() override { ResetStaticGameState(); }
    vx::Runtime runtime;
    vx::LogCapture log;
};

TEST_F(OLGuiTest, TheFirstCopyServesTheRunAndALaterOneSwitchesOff)
{
    const vx::Prefab t = WindowTemplate(false, true);
    // The scene keeps the address of the template, so the template has to live as long as scenes
    // may be loaded from it; here it is a local of the test.
    const int a = runtime.scenes().Register("A", [&](vx::Runtime& rt) {
        rt.world().CreateObject("OLGui").AddComponent<OLGui>().okTextWindowTemplate = &t;
    });
    runtime.scenes().LoadSceneNow(a);
    OLGui* first = OLGui::instance;
    ASSERT_NE(first, nullptr);
    runtime.scenes().LoadSceneNow(a); // the first survives; the new scene's copy switches off
    runtime.Frame(1.0 / 60.0);
    EXPECT_EQ(OLGui::instance, first);
    std::vector<OLGui*> all;
    // The last argument includes inactive objects. Without it the copy that switched itself off
    // would be missing from the count of 2.
    runtime.world().FindObjectsOfType<OLGui>(all, true);
    ASSERT_EQ(all.size(), 2u);
    for (OLGui* g : all)
        if (g != first) {
            EXPECT_FALSE(g->gameObject().activeSelf());
        }
    EXPECT_EQ(first->refOkTextWindow(), nullptr) << "made on first use only";

    OkTextWindow* window = first->OkTextWindowInstance();
    ASSERT_NE(window, nullptr);
    // A second request returns the same window and does not build another.
    EXPECT_EQ(first->OkTextWindowInstance(), window);
    int clicks = 0;
    window->ShowGUI("Hello", "World", true, [&] { ++clicks; });
    EXPECT_TRUE(window->olGuiShowGuiFor->IsShown());
    // One press both runs the caller's action and hides the window, with no frame needed in
    // between.
    window->okButton->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->olGuiShowGuiFor->IsShown()) << "OK hid the window first";
}

TEST_F(OLGuiTest, AnEarlyTemplateIsReadyAndHiddenAfterASceneLoad)
{
    const vx::Prefab t = WindowTemplate(true, true);
    const int a = runtime.scenes().Register("A", [&](vx::Runtime& rt) {
        rt.world().CreateObject("OLGui").AddComponent<OLGui>().okTextWindowTemplate = &t;
    });
    runtime.scenes().LoadSceneNow(a);
    // Read straight after the load, with no request for the window and no frame: the template's
    // own flag had it made.
    ASSERT_NE(OLGui::instance->refOkTextWindow(), nullptr);
    EXPECT_FALSE(OLGui::instance->refOkTextWindow()->olGuiShowGuiFor->IsShown());
}

TEST_F(OLGuiTest, ATemplateWithoutItsShowHideComponentIsLoggedAndNotMade)
{
    const vx::Prefab t = WindowTemplate(true, false);
    const int a = runtime.scenes().Register("A", [&](vx::Runtime& rt) {
        rt.world().CreateObject("OLGui").AddComponent<OLGui>().okTextWindowTemplate = &t;
    });
    runtime.scenes().LoadSceneNow(a);
    runtime.Frame(1.0 / 60.0);
    EXPECT_TRUE(log.ContainsError("OLGui : game object has no OLGuiShowGuiFor component attached "));
    // The window is not kept half made: the pointer stays null, so a later user cannot reach one
    // that is unable to show itself.
    EXPECT_EQ(OLGui::instance->refOkTextWindow(), nullptr);
}

} // namespace
} // namespace vexlo
