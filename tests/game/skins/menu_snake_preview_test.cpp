// The menu-snake preview scene: stepping through the templates with wrap-around, and steps
// asked for during a swap are ignored.

#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/menu_snake/menu_snake_template_preview.h"
#include "game/scenes/game_scenes.h"

#include <gtest/gtest.h>

#include <memory>

namespace vexlo {
namespace {

// Each test gets its own runtime with the preview scene loaded; preview and storage are raw
// pointers picked up from it in SetUp, so they have no use after TearDown.
class MenuSnakePreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vx::Screen::SetSize(1080, 1920);
        runtime = std::make_unique<vx::Runtime>();
        std::string error;
        // ASSERT leaves SetUp at once on a failed load, so the lookups below do not run on a scene
        // that is not there.
        ASSERT_TRUE(LoadMenuSnakePreview(*runtime, error)) << error;
        // The scene runs three frames before anything is looked up, so a test starts with the
        // first snake already on show.
        runtime->RunFrames(3, 1.0 / 60.0);
        preview = &Find<MenuSnakeTemplatePreview>("MenuSnakeTemplatePreview");
        storage = Storage::Instance();
        ASSERT_NE(storage, nullptr);
    }
    void TearDown() override
    {
        // The runtime goes first and the static state second, so objects being destroyed still
        // find the statics they may use.
        runtime.reset();
        ResetStaticGameState();
    }
    // Both the object and its component must exist, since neither pointer is checked before it is
    // dereferenced.
    template <class T> T& Find(const char* name) { return *runtime->world().Find(name)->GetComponent<T>(); }
    // The result tells that the button took the press, not that the preview moved: presses during
    // a swap return true as well.
    bool Press(const char* name) { return Find<vx::Button>(name).Press(); }
    void Step(int n = 1) { runtime->RunFrames(n, 1.0 / 60.0); }

    std::unique_ptr<vx::Runtime> runtime;
    MenuSnakeTemplatePreview* preview = nullptr;
    Storage* storage = nullptr;
};

TEST_F(MenuSnakePreview, AnIndexOutsideTheListGivesTheFirstTemplate)
{
    ASSERT_EQ(storage->menuSnakeTemplates.size(), 24u) << "one template per skin";
    // -1 and 24 are the nearest indices outside the valid 0..23, and 100 is well past the end.
    for (int idx : {-1, 24, 100})
        EXPECT_EQ(storage->getMenuSnakeTemplate(idx), storage->menuSnakeTemplates.front()) << idx;
    EXPECT_EQ(storage->getMenuSnakeTemplate(5), storage->menuSnakeTemplates[5]);
}

TEST_F(MenuSnakePreview, NextAndPrevWrapAroundAndClicksDuringASwapAreIgnored)
{
    // With three templates the last index is 2, so both wraps are one press away.
    storage->menuSnakeTemplates.resize(3);
    ASSERT_FALSE(preview->isChange);
    ASSERT_NE(preview->actualSnake, nullptr);
    EXPECT_EQ(preview->actualSnake->name(), storage->menuSnakeTemplates[0]->name);

    // Setting the index directly starts no swap. From 2, NEXT has to give 0 rather than 3.
    preview->actualMenuSnake = 2;
    ASSERT_TRUE(Press("NEXT"));
    EXPECT_EQ(preview->actualMenuSnake, 0);
    EXPECT_TRUE(preview->isChange);
    // Mid-swap: the old copy is gone, the clicks do nothing.
    ASSERT_TRUE(Press("NEXT"));
    ASSERT_TRUE(Press("PREV"));
    EXPECT_EQ(preview->actualMenuSnake, 0);
    // A swap takes two frames after the press: the first brings in the new copy, the second clears
    // isChange and lets clicks through again.
    Step();
    ASSERT_NE(preview->actualSnake, nullptr);
    EXPECT_EQ(preview->actualSnake->name(), storage->menuSnakeTemplates[0]->name);
    EXPECT_EQ(preview->actualSnake->transform().parent(), preview->sceneWorld);
    EXPECT_EQ(preview->actualSnake->transform().localPosition(), vx::Vector3::zero());
    EXPECT_TRUE(preview->isChange) << "a frame more before the next step";
    Step();
    EXPECT_FALSE(preview->isChange);

    // The other wrap: from 0, PREV has to give 2 rather than -1.
    ASSERT_TRUE(Press("PREV"));
    EXPECT_EQ(preview->actualMenuSnake, 2);
    Step(2);
    EXPECT_EQ(preview->actualSnake->name(), storage->menuSnakeTemplates[2]->name);
    // Only the shown copy is left.
    EXPECT_EQ(preview->sceneWorld->childCount(), 1);
}

TEST_F(MenuSnakePreview, TheButtonsShowOnlyWhileTheGuiIsOn)
{
    // The flag is read while frames run, so each change needs a Step before the buttons follow it.
    preview->GUI_ON = false;
    Step();
    EXPECT_FALSE(preview->prevButton->activeSelf());
    EXPECT_FALSE(preview->nextButton->activeSelf());
    preview->GUI_ON = true;
    Step();
    EXPECT_TRUE(preview->prevButton->activeSelf() && preview->nextButton->activeSelf());
}

} // namespace
} // namespace vexlo
