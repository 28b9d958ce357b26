// The registration and survival convention, row by row: which copy becomes `instance`, and
// which copies outlive a scene load.

#include "engine/scene/scene.h"
#include "game/gui/om_gui_credits.h"
#include "game/gui/om_gui_ok_window.h"
#include "game/gui/om_gui_screen_top_bottom_text_pointer_down_action.h"
#include "game/gui/one_method_gui_count_down_canvas.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/gui/one_method_gui_yes_no_modal.h"
#include "game/gui/screen_registration.h"
#include "game/scenes/game_scenes.h"
#include "game/score/in_game_score_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vexlo {
namespace {

using R = ScreenRegistration;
using S = ScreenSurvival;

// Puts every listed screen class through the same scene loads and compares the outcome with its
// row. A row pairs the expected registration and survival rules with three functions that hide the
// class: add a copy, read the static instance, count the living copies. The tests load a scene
// that creates copies, move on to an empty one, and then check who is left and who is the
// instance. Each round starts from reset statics and a runtime of its own, so one class cannot
// affect the next.
struct Row
{
    const char* name;
    R registration;
    S survival;
    std::function<vx::Component*(vx::GameObject&)> add;
    std::function<vx::Component*()> instance;
    std::function<size_t()> alive;
};

// Ties the class T into plain functions, so one loop can handle unrelated types. The instance is
// read at each call, not when the row is made, so a row can be reused after scene loads and
// resets.
template <class T> Row MakeRow(const char* name, R r, S s)
{
    return Row{name,
               r,
               s,
               [](vx::GameObject& g) -> vx::Component* { return &g.AddComponent<T>(); },
               [] { return static_cast<vx::Component*>(T::instance); },
               [] {
                   std::vector<T*> found;
                   // Inactive copies count too, so a copy that merely switched itself off would
                   // still be found.
                   vx::CurrentWorld().FindObjectsOfType<T>(found, true);
                   return found.size();
               }};
}

const std::vector<Row>& Table()
{
    static const std::vector<Row> rows = {
        MakeRow<OneMethodGUIModalOK>("OneMethodGUIModalOK", R::First, S::FlagRootOnly),
        MakeRow<OneMethodGUITopNotification>("OneMethodGUITopNotification", R::First, S::FlagRootOnly),
        MakeRow<OneMethodGUIYesNoModal>("OneMethodGUIYesNoModal", R::First, S::Flag),
        MakeRow<OMGuiOkWindow>("OMGuiOkWindow", R::First, S::Flag),
        MakeRow<OMGuiScreenTopBottomTextPointerDownAction>("OMGuiScreenTopBottomTextPointerDownAction",
                                                           R::FirstIfSingleton, S::Flag),
        MakeRow<OneMethodGUILoadingCanvas>("OneMethodGUILoadingCanvas", R::First, S::FlagRootOnly),
        MakeRow<OneMethodGUILoadingAdCanvas>("OneMethodGUILoadingAdCanvas", R::First, S::Flag),
        MakeRow<OMGuiLoadingMinTime>("OMGuiLoadingMinTime", R::FirstIfSingleton, S::Always),
        MakeRow<OneMethodGUICountDownCanvas>("OneMethodGUICountDownCanvas", R::First, S::Flag),
        MakeRow<OMGuiCredits>("OMGuiCredits", R::FirstIfSingleton, S::FlagRootOnly),
        MakeRow<OneMethodGUILevelProgressBar>("OneMethodGUILevelProgressBar", R::Overwrite, S::FlagRootOnly),
        MakeRow<OneMethodGUIScoreUpCanvas>("OneMethodGUIScoreUpCanvas", R::Overwrite, S::Never),
        MakeRow<OMGUI_Vexlo_InGameScoreBoard>("OMGUI_Vexlo_InGameScoreBoard", R::Overwrite, S::FlagRootOnly),
    };
    return rows;
}

// Turns a survival rule into the expected result for a copy at the root or under a parent. Only
// FlagRootOnly depends on the place: it gives true for a root and false for a child. Flag gives
// true in both, as the rows leave each class's flag at its default.
bool Survives(S s, bool root)
{
    switch (s) {
    case S::Never:
        return false;
    case S::Flag:
        return true;
    case S::FlagRootOnly:
        return root;
    case S::Always:
        return true;
    }
    // Reached only by a value outside the enum; it gives the function a result on every path.
    return false;
}

class ScreenRegistrationTable : public ::testing::Test
{
protected:
    void TearDown() override { ResetStaticGameState(); }
};

TEST_F(ScreenRegistrationTable, TwoRootCopiesRegisterAndSurviveByTheirRow)
{
    for (const Row& row : Table()) {
        ResetStaticGameState();
        vx::Runtime runtime;
        // Filled by the scene's builder, which runs at the load and not at the registration, so
        // they are captured by reference.
        vx::Component* first = nullptr;
        vx::Component* second = nullptr;
        const int a = runtime.scenes().Register("A", [&](vx::Runtime& rt) {
            first = row.add(rt.world().CreateObject("First"));
            second = row.add(rt.world().CreateObject("Second"));
        });
        // An empty scene, so any copy found after loading it has come over from the first one.
        const int b = runtime.scenes().Register("B", [](vx::Runtime&) {});
        runtime.scenes().LoadSceneNow(a);
        runtime.Frame(1.0 / 60.0);
        EXPECT_EQ(row.instance(), row.registration == R::Overwrite ? second : first) << row.name;

        runtime.scenes().LoadSceneNow(b);
        runtime.Frame(1.0 / 60.0);
        // First-wins classes keep only the copy that registered; overwrite classes keep both.
        const size_t copies = row.registration == R::Overwrite ? 2 : 1;
        // Examples from the table: OneMethodGUILevelProgressBar overwrites and survives at the
        // root, so 2 remain; OMGuiOkWindow keeps the first, so 1 remains;
        // OneMethodGUIScoreUpCanvas does not survive, so 0 remain.
        EXPECT_EQ(row.alive(), Survives(row.survival, true) ? copies : 0u) << row.name;
        if (Survives(row.survival, true))
            EXPECT_EQ(row.instance(), row.registration == R::Overwrite ? second : first) << row.name;
        else
            EXPECT_EQ(row.instance(), nullptr)
                << row.name << ": a destroyed screen leaves no dangling instance";
    }
}

// Uses one copy per row, so the registration rule plays no part and the count shows survival
// alone: 1 for Flag and Always, 0 for FlagRootOnly and Never.
TEST_F(ScreenRegistrationTable, ACopyUnderAnotherObjectSurvivesOnlyWhereTheFlagIsNotRootOnly)
{
    for (const Row& row : Table()) {
        ResetStaticGameState();
        vx::Runtime runtime;
        const int a = runtime.scenes().Register("A", [&](vx::Runtime& rt) {
            // The holder is a plain object with nothing to carry it over, so a child that survives
            // does so by its own rule.
            vx::GameObject& holder = rt.world().CreateObject("Holder");
            row.add(rt.world().CreateObject("Child", &holder.transform()));
        });
        const int b = runtime.scenes().Register("B", [](vx::Runtime&) {});
        runtime.scenes().LoadSceneNow(a);
        runtime.scenes().LoadSceneNow(b);
        runtime.Frame(1.0 / 60.0);
        EXPECT_EQ(row.alive(), Survives(row.survival, false) ? 1u : 0u) << row.name;
    }
}

TEST_F(ScreenRegistrationTable, SingletonFlagOffKeepsAFirstWinsCopyOut)
{
    vx::Runtime runtime;
    vx::GameObject& g = runtime.world().CreateObject("Credits");
    // Adding the component to an active object would register it at once, before the flag could be
    // changed. Kept inactive, it registers only when switched on below, by which time the flag is
    // off.
    g.SetActive(false);
    auto& credits = g.AddComponent<OMGuiCredits>();
    credits.isSingleton = false;
    g.SetActive(true);
    EXPECT_EQ(OMGuiCredits::instance, nullptr);
}

} // namespace
} // namespace vexlo
