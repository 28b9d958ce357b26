#pragma once
// A runtime with a clean screen and input for UI tests, and pointer helpers that go through
// the real input queue and event system.

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

namespace vx::test {

class UIFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Screen::SimulateNotch(0, 0);
    }
    void TearDown() override
    {
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Screen::SimulateNotch(0, 0);
        Text::SetSizeMultiplier(1);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    // Mouse: one step per call.
    void MouseDown(Vector2 p)
    {
        Input::FeedMouseMove(p);
        Input::FeedMouseButton(0, true);
        Step();
    }
    void MouseMove(Vector2 p)
    {
        Input::FeedMouseMove(p);
        Step();
    }
    void MouseUp(Vector2 p)
    {
        Input::FeedMouseMove(p);
        Input::FeedMouseButton(0, false);
        Step();
    }
    void Touch(int finger, Vector2 p, TouchPhase phase)
    {
        Input::FeedTouch(finger, p, phase);
        Step();
    }
    GameObject& Canvas(const char* name = "Canvas", int order = 0)
    {
        return UI::CreateCanvas(runtime.world(), name, order);
    }
    // An image of `size` centred at `centre` (canvas units from the canvas's bottom-left).
    Image& Box(const char* name, Transform& parent, Vector2 centre, Vector2 size)
    {
        GameObject& g = UI::CreateElement(name, parent);
        g.GetComponent<RectTransform>()->Place({0, 0}, size, centre);
        g.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        g.GetComponent<RectTransform>()->SetAnchoredPosition(centre);
        return g.AddComponent<Image>();
    }

    Runtime runtime;
};

} // namespace vx::test
