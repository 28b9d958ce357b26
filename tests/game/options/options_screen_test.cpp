// The options screen in the game scene: reached from the main menu and the pause screen, every
// row stored at once, and the game following each choice without a restart: the left-handed
// layout's hit areas, the joystick's feel, the text size and reduced motion.
#include "game/hud_fixture.h"

#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/options/options_screen.h"
#include "game/options/player_options.h"
#include "game/presentation/camera_follow_zarnik.h"

#include <cmath>

namespace vexlo::testing {
namespace {

class OptionsScreen : public HudScene
{
protected:
    void Open()
    {
        LoadWaiting(0);
        Step(2);
    }
    OMGUI_Vexlo_OptionsScreen& screen() { return *OMGUI_Vexlo_OptionsScreen::instance; }
    static void SetOptions(void (*change)(PlayerOptions&))
    {
        PlayerOptions o = PlayerOptionsStore::Current();
        change(o);
        PlayerOptionsStore::Set(o);
    }
    /// A tap (down and up in one place) at a screen point.
    void Tap(vx::Vector2 p)
    {
        vx::Input::FeedTouch(5, p, vx::TouchPhase::Began);
        Step();
        vx::Input::FeedTouch(5, p, vx::TouchPhase::Ended);
        Step();
    }
    vx::Button& ButtonNamed(const char* name)
    {
        vx::GameObject* g = runtime->world().Find(name);
        EXPECT_NE(g, nullptr) << name;
        return *g->GetComponent<vx::Button>();
    }
};

TEST_F(OptionsScreen, OpensFromTheMenuAndThePauseScreenAndEveryRowIsStoredAtOnce)
{
    Open();
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("OptionsButton"));
    Step();
    EXPECT_TRUE(TextShown("Colour vision: Off"));
    EXPECT_TRUE(TextShown("Frame rate: 60"));
    EXPECT_TRUE(TextShown("Vsync: On")) << "a desktop offers vsync";
    EXPECT_FALSE(TextShown("Render scale: 100%")) << "and no render scale";

    struct Press
    {
        const char* button;
        const char* shown;
        const char* key;
        int32_t stored;
    };
    const Press presses[] = {
        {"ColorVisionButton", "Colour vision: Red-weak", "Options_ColorVision", 1},
        {"ColorVisionButton", "Colour vision: Green-weak", "Options_ColorVision", 2},
        {"ColorVisionButton", "Colour vision: Blue-weak", "Options_ColorVision", 3},
        {"ColorVisionButton", "Colour vision: Off", "Options_ColorVision", 0},
        {"LeftHandedButton", "Left-handed layout: On", "Options_LeftHanded", 1},
        {"ReducedMotionButton", "Reduced motion: On", "Options_ReducedMotion", 1},
        {"FrameRateButton", "Frame rate: 120", "Options_FrameRate", 120},
        {"FrameRateButton", "Frame rate: Display", "Options_FrameRate", 0},
        {"FrameRateButton", "Frame rate: 30", "Options_FrameRate", 30},
        {"VsyncButton", "Vsync: Off", "Options_Vsync", 0},
    };
    for (const Press& p : presses) {
        ASSERT_TRUE(vx::EventSystem::ClickButtonByName(p.button)) << p.button;
        Step();
        EXPECT_TRUE(TextShown(p.shown)) << p.shown;
        EXPECT_EQ(vx::StoredSettings::GetInt(p.key, -1), p.stored) << p.shown;
    }
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("OptionsCloseButton"));
    Step();
    EXPECT_FALSE(TextShown("Frame rate: 30"));

    // The pause screen has the same way in, over the paused game.
    PressPlay();
    Step(5);
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("PauseButton"));
    Step();
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("PauseOptionsButton"));
    Step();
    EXPECT_TRUE(TextShown("Frame rate: 30"));
    EXPECT_TRUE(TextShown("Paused")) << "the pause screen waits underneath";
    // Escape (the phone's back button) closes the options first, then resumes.
    vx::Input::FeedKey(vx::KeyCode::Escape, true);
    Step();
    vx::Input::FeedKey(vx::KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(TextShown("Frame rate: 30"));
    EXPECT_TRUE(TextShown("Paused"));
    vx::Input::FeedKey(vx::KeyCode::Escape, true);
    Step();
    vx::Input::FeedKey(vx::KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(TextShown("Paused"));

    // A new process reads back what the screen stored.
    vx::SaveGame::Flush();
    runtime.reset();
    ResetStaticGameState();
    Open();
    EXPECT_TRUE(PlayerOptionsStore::Current().leftHanded);
    EXPECT_EQ(PlayerOptionsStore::Current().frameRate, 30);
}

TEST_F(OptionsScreen, TheBrowserOffersTheRenderScaleInsteadOfVsync)
{
    vx::Input::SetPlatform(vx::Platform::WebPhone);
    Open();
    vx::Input::SetPlatform(vx::Platform::WebPhone); // the fixture's load resets input
    screen().ShowGUI();
    Step();
    EXPECT_TRUE(TextShown("Render scale: 100%"));
    EXPECT_FALSE(TextShown("Vsync: On"));
    screen().renderScaleSlider->SetValue(75);
    EXPECT_EQ(PlayerOptionsStore::Current().renderScale, 0.75f);
    Step();
    EXPECT_TRUE(TextShown("Render scale: 75%"));
}

// Left-handed: each on-screen button moves to the mirrored place (the pause button further down,
// clear of the scoreboard on that side), and a tap there presses it.
TEST_F(OptionsScreen, LeftHandedButtonsAreHitAtTheirMirroredPlace)
{
    struct Row
    {
        const char* name;
        float down; // pixels the mirrored place is moved down (reference screen: 1 per unit)
    };
    const Row rows[] = {{"PauseButton", 120}, {"SpeedBoostButton", 0}};
    for (const auto& [name, down] : rows) {
        SCOPED_TRACE(name);
        Open();
        PressPlay();
        Step(5);
        vx::Button& button = ButtonNamed(name);
        // Shown and pressable whatever its own rules say now: this is about where it is.
        if (auto* canvas = button.gameObject().GetComponentInParent<vx::Canvas>()) canvas->SetEnabled(true);
        button.GetComponent<vx::Image>()->SetEnabled(true);
        button.interactable = true;
        int presses = 0;
        button.onClick.Add([&presses] { ++presses; });
        auto* rect = button.GetComponent<vx::RectTransform>();
        const vx::Rect designed = rect->ScreenRect();
        ASSERT_GE(std::fabs(designed.center().x - 0.5f * float(vx::Screen::width())), 0.5f * designed.width)
            << "on one side of the centre line, or the mirror proves nothing";

        SetOptions([](PlayerOptions& o) { o.leftHanded = true; });
        Step();
        const vx::Rect mirrored = rect->ScreenRect();
        EXPECT_NEAR(mirrored.center().x, float(vx::Screen::width()) - designed.center().x, 0.01f);
        EXPECT_NEAR(mirrored.center().y, designed.center().y - down, 0.01f);
        const vx::Rect board =
            runtime->world().Find("ScoreBoard")->GetComponent<vx::RectTransform>()->ScreenRect();
        EXPECT_FALSE(mirrored.Overlaps(board)) << "nothing else holds that place";
        EXPECT_NEAR(mirrored.width, designed.width, 0.01f);
        EXPECT_NE(vx::EventSystem::Current().Raycast(designed.center()), &button.gameObject());
        EXPECT_EQ(vx::EventSystem::Current().Raycast(mirrored.center()), &button.gameObject());
        Tap(mirrored.center());
        EXPECT_EQ(presses, 1);

        SetOptions([](PlayerOptions& o) { o.leftHanded = false; });
        Step();
        EXPECT_EQ(rect->ScreenRect().center(), designed.center()) << "back exactly where it was designed";
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(OptionsScreen, SlidersTakeThePointerAndStoreTheirValue)
{
    Open();
    screen().ShowGUI();
    Step();
    struct Row
    {
        const char* row;
        float at; // share of the track's width the tap lands on
        const char* key;
        float stored;
        const char* shown;
    };
    const Row rows[] = {
        {"JoystickSizeRow", 0.9f, "Options_JoystickSize", 1.5f, "Joystick size: 150%"},
        {"DeadZoneRow", 0.4f, "Options_JoystickDeadZone", 0.2f, "Dead zone: 20%"},
        {"SensitivityRow", 0.5f, "Options_JoystickSensitivity", 1.25f, "Sensitivity: 125%"},
        {"TextSizeRow", 1.0f, "Options_TextScale", 1.5f, "Text size: 150%"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        vx::GameObject* row = runtime->world().Find(r.row);
        ASSERT_NE(row, nullptr);
        const vx::Rect track =
            row->transform().Find("Track")->gameObject().GetComponent<vx::RectTransform>()->ScreenRect();
        Tap({track.x + r.at * track.width - (r.at >= 1 ? 1.0f : 0.0f), track.center().y});
        EXPECT_NEAR(vx::StoredSettings::GetFloat(r.key, -1), r.stored, 1e-6f);
        EXPECT_TRUE(TextShown(r.shown));
    }
    EXPECT_EQ(vx::Text::sizeMultiplier(), 1.5f) << "the texts follow at once";
    // A drag's steps are kept in memory; closing the screen writes them for the next launch.
    screen().HideGUI();
    vx::Storage::Reset();
    EXPECT_NEAR(vx::StoredSettings::GetFloat("Options_TextScale", -1), 1.5f, 1e-6f);
}

// The joystick takes the player's size, dead zone and sensitivity at once; the mouse and a game
// controller's stick steer through this same joystick.
TEST_F(OptionsScreen, TheJoystickFollowsItsSizeDeadZoneAndSensitivity)
{
    Open();
    PressPlay();
    Step(5);
    vx::Joystick& j = *refs().joystick;
    const vx::Vector2 down{540, 760};
    auto drag = [&](float share) {
        vx::Input::FeedTouch(6, down, vx::TouchPhase::Began);
        Step();
        const float radius = 0.5f * j.background->ScreenRect().width;
        vx::Input::FeedTouch(6, down + vx::Vector2{share * radius, 0}, vx::TouchPhase::Moved);
        Step();
        const float x = j.Horizontal();
        vx::Input::FeedTouch(6, down, vx::TouchPhase::Ended);
        Step();
        return x;
    };
    const float designedWidth = j.background->sizeDelta.x;
    struct Row
    {
        float size, deadZone, sensitivity;
        float share, reads;
    };
    const Row rows[] = {
        {1.0f, 0.0f, 1.0f, 0.3f, 0.3f}, // as designed
        {1.0f, 0.5f, 1.0f, 0.4f, 0.0f}, // inside the dead zone
        {1.0f, 0.2f, 1.0f, 0.6f, 0.5f}, // (0.6 - 0.2) / (1 - 0.2): no jump at its edge
        {1.0f, 0.0f, 2.0f, 0.3f, 0.6f}, // twice as sensitive
        {1.0f, 0.0f, 2.0f, 0.7f, 1.0f}, // and still cut to the rim
        {1.5f, 0.0f, 1.0f, 0.3f, 0.3f}, // larger: the same share of a larger radius
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.size << " " << r.deadZone << " " << r.sensitivity);
        PlayerOptions o = PlayerOptionsStore::Current();
        o.joystickSize = r.size;
        o.joystickDeadZone = r.deadZone;
        o.joystickSensitivity = r.sensitivity;
        PlayerOptionsStore::Set(o);
        EXPECT_NEAR(j.background->sizeDelta.x, designedWidth * r.size, 1e-3f);
        EXPECT_NEAR(drag(r.share), r.reads, 1e-3f);
    }
    PlayerOptionsStore::Set(PlayerOptions{});
    EXPECT_EQ(j.background->sizeDelta.x, designedWidth) << "the defaults put back the designed size exactly";
    EXPECT_EQ(j.deadZone, 0.0f);
    EXPECT_EQ(j.sensitivity, 1.0f);
}

// Reduced motion: the camera stays on its follow point through a shake, and the game's random
// sequence is the one the shake would have left, so nothing else in the game changes.
TEST_F(OptionsScreen, ReducedMotionKeepsTheCameraStillThroughAShake)
{
    struct Run
    {
        float offGoal; // the camera's distance from its follow point
        float nextRandom;
    };
    auto run = [&](bool reduced) {
        Open();
        if (reduced) SetOptions([](PlayerOptions& o) { o.reducedMotion = true; });
        PressPlay();
        Step(30);
        CameraFollowZarnik& follow = *runtime->world().FindObjectOfType<CameraFollowZarnik>();
        follow.lerpMovement = false;
        follow.ShakeCamera(2.0f, 5.0f);
        float offGoal = 0;
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            const vx::Vector3 goal = follow.target->position() + follow.offset;
            offGoal = std::fmax(offGoal, vx::Vector3::Distance(follow.cameraTransform->position(), goal));
        }
        Run r{offGoal, vx::Random::Value()};
        runtime.reset();
        ResetStaticGameState();
        return r;
    };
    const Run shaken = run(false);
    const Run reduced = run(true);
    EXPECT_GT(shaken.offGoal, 0.1f) << "a shake moves the camera off its follow point";
    EXPECT_LT(reduced.offGoal, 1e-4f);
    EXPECT_EQ(reduced.nextRandom, shaken.nextRandom) << "the shake's draws are still made";
}

// Larger text: every text of the menu and the options screen grows, and none grows out of its
// box, at the small window's size.
TEST_F(OptionsScreen, LargerTextGrowsWithoutOverflowingItsBox)
{
    vx::Screen::SetSize(540, 960);
    Open();
    vx::Screen::SetSize(540, 960);
    screen().ShowGUI();
    Step();
    auto fontSizes = [] {
        std::vector<std::pair<const vx::Text*, float>> sizes;
        std::vector<vx::Text*> texts;
        vx::CurrentWorld().FindObjectsOfType(texts);
        for (vx::Text* t : texts)
            if (t->gameObject().activeInHierarchy() && !t->text.empty())
                sizes.push_back({t, t->Layout().fontSize});
        return sizes;
    };
    const auto designed = fontSizes();
    ASSERT_GT(designed.size(), 10u);
    SetOptions([](PlayerOptions& o) { o.textScale = 1.5f; });
    Step();
    int grown = 0;
    for (const auto& [text, size] : designed) {
        const vx::TextLayout& l = text->Layout();
        const vx::Rect box = text->GetComponent<vx::RectTransform>()->rect();
        EXPECT_GE(l.fontSize, size) << text->text;
        if (l.fontSize > size) {
            ++grown;
            for (const vx::TextLine& line : l.lines)
                EXPECT_LE(line.width, box.width + 0.01f) << text->text;
            const float height = float(l.lines.size() - 1) * l.lineHeight + l.ascent - l.descent;
            EXPECT_LE(height, box.height + 0.01f) << text->text;
        }
    }
    EXPECT_GT(grown, int(designed.size()) / 2) << "most texts have room to grow";
}

} // namespace
} // namespace vexlo::testing
