// Hit testing order, pointer events, the button truth table, sliders and input fields.
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace vx::test {
namespace {

// Feeds mouse, touch and typed input into the real queue and checks what the event system does
// with it. Tests build canvases and images with the fixture, then either ask EventSystem for the
// object under a point or send a pointer and look at the state it leaves. The pointer helpers run
// one frame per call; tests that call Input::Feed functions directly must call Step themselves
// before the effect shows. UIButton adds a button in the middle of a full-screen floor and counts
// its clicks; the hit, slider and input field tests build their own elements.
class UIHitTest : public UIFixture
{
};

TEST_F(UIHitTest, HigherSortingOrderThenLaterSiblingIsOnTop)
{
    GameObject& back = Canvas("Back", 0);
    GameObject& front = Canvas("Front", 5);
    Box("Floor", back.transform(), {540, 960}, {1080, 1920});
    // First covers x 200 to 400 and Second x 250 to 450, both at y 200 to 400, so (320, 300) lies
    // in both and their order decides.
    Image& first = Box("First", back.transform(), {300, 300}, {200, 200});
    Image& second = Box("Second", back.transform(), {350, 300}, {200, 200});
    Box("Popup", front.transform(), {540, 960}, {400, 400});
    EventSystem& es = EventSystem::Current();

    EXPECT_EQ(es.Raycast({540, 960})->name(), "Popup");
    EXPECT_EQ(es.Raycast({100, 1800})->name(), "Floor");
    EXPECT_EQ(es.Raycast({320, 300})->name(), "Second");
    second.transform().SetSiblingIndex(1); // Floor, Second, First
    EXPECT_EQ(es.Raycast({320, 300})->name(), "First");

    // A lower canvas created later still draws and hits below.
    back.GetComponent<vx::Canvas>()->sortingOrder = 10;
    EXPECT_EQ(es.Raycast({540, 960})->name(), "Floor");
    back.GetComponent<vx::Canvas>()->sortingOrder = 0;

    std::vector<GameObject*> all;
    es.RaycastAll({320, 300}, all);
    // Topmost comes first. Popup is absent because it starts at x = 340 and y = 760.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "First");
    EXPECT_EQ(all[1]->name(), "Second");
    EXPECT_EQ(all[2]->name(), "Floor");
    (void)first;
}

TEST_F(UIHitTest, ThingsThatDoNotTakePointers)
{
    GameObject& canvas = Canvas("Back", 0);
    Box("Floor", canvas.transform(), {540, 960}, {1080, 1920});
    GameObject& top = Canvas("Top", 1);
    Image& popup = Box("Popup", top.transform(), {540, 960}, {400, 400});
    EventSystem& es = EventSystem::Current();
    const Vector2 p{540, 960};
    ASSERT_EQ(es.Raycast(p)->name(), "Popup");

    CanvasGroup& group = top.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(es.Raycast(p)->name(), "Floor") << "group does not block";
    group.SetEnabled(false);
    EXPECT_EQ(es.Raycast(p)->name(), "Popup") << "a disabled group has no effect";

    popup.raycastTarget = false;
    EXPECT_EQ(es.Raycast(p)->name(), "Floor") << "not a raycast target";
    popup.raycastTarget = true;
    popup.gameObject().SetActive(false);
    EXPECT_EQ(es.Raycast(p)->name(), "Floor") << "inactive";
    popup.gameObject().SetActive(true);
    top.GetComponent<vx::Canvas>()->SetEnabled(false);
    EXPECT_EQ(es.Raycast(p)->name(), "Floor") << "canvas disabled";
    top.GetComponent<vx::Canvas>()->SetEnabled(true);

    // Graphics added to or removed from an object after it was built.
    GameObject& late = UI::CreateElement("Late", top.transform());
    late.GetComponent<RectTransform>()->Place({0, 0}, {100, 100}, p);
    late.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    late.GetComponent<RectTransform>()->SetAnchoredPosition(p);
    // Late is the later sibling but has no graphic yet, so the hit still goes to Popup.
    ASSERT_EQ(es.Raycast(p)->name(), "Popup");
    popup.gameObject().SetActive(false);
    late.AddComponent<Image>();
    Step();
    EXPECT_EQ(es.Raycast(p)->name(), "Late") << "a graphic added later";
    // Just the Image goes; the object stays active and must stop taking hits once it has no
    // graphic.
    runtime.world().Destroy(*late.GetComponent<Image>());
    Step();
    EXPECT_EQ(es.Raycast(p)->name(), "Floor") << "a destroyed graphic";
    canvas.SetActive(false);
    // With Popup inactive and Late without a graphic, nothing is left to hit, so the result is
    // null and not some fallback object.
    EXPECT_EQ(es.Raycast(p), nullptr);
}

TEST_F(UIHitTest, PointerOverGuiForMouseAndFingers)
{
    GameObject& canvas = Canvas();
    Box("Button", canvas.transform(), {540, 960}, {200, 200});
    MouseMove({540, 960});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    MouseMove({100, 100});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    Touch(7, {550, 950}, TouchPhase::Began);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(7));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject()) << "the mouse follows the first finger";
    // Finger 8 has never touched the screen; an unknown id counts as not over anything.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(8));
    Touch(7, {100, 100}, TouchPhase::Moved);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
}

// Records every pointer event an object receives, in order.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler
{
public:
    std::vector<std::string> log;
    void OnPointerDown(const PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { log.push_back("click"); }
    void OnPointerEnter(const PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { log.push_back("exit"); }
    void OnBeginDrag(const PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { log.push_back("end"); }
};

TEST_F(UIHitTest, TouchDeliversEnterDownDragUpClickExitInOrder)
{
    GameObject& canvas = Canvas();
    Image& box = Box("Pad", canvas.transform(), {540, 960}, {400, 400});
    // The handler sits on the parent of the hit graphic: events bubble up to it.
    Recorder& rec = canvas.AddComponent<Recorder>();
    Touch(0, {540, 960}, TouchPhase::Began);
    // Five pixels produce no entry in the log; the next move, 60 pixels from the press, gives
    // begin and drag in one frame.
    Touch(0, {545, 960}, TouchPhase::Moved); // below the drag threshold
    Touch(0, {600, 960}, TouchPhase::Moved);
    // The finger has dragged, yet it is still over the pad (x 340 to 740) when it lifts, so a
    // click follows the up and comes before the end of the drag.
    Touch(0, {600, 960}, TouchPhase::Ended);
    const std::vector<std::string> expected = {"enter", "down",  "begin", "drag",
                                               "up",    "click", "end",   "exit"};
    EXPECT_EQ(rec.log, expected);
    (void)box;
}

// ---- Button ------------------------------------------------------------------------------

class UIButton : public UIFixture
{
protected:
    // The floor lies behind the button so that a press outside it hits another element instead of
    // nothing. One frame runs before the test body.
    void SetUp() override
    {
        UIFixture::SetUp();
        GameObject& canvas = Canvas();
        Box("Floor", canvas.transform(), {540, 960}, {1080, 1920});
        Image& img = Box("Play", canvas.transform(), {540, 960}, {200, 200});
        button = &img.gameObject().AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        Step();
    }
    Color tint() const { return button->target()->tint; }

    Button* button = nullptr;
    int clicks = 0;
    const Vector2 inside{540, 960}, outside{100, 100};
};

TEST_F(UIButton, MouseTruthTable)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<char, Vector2>> steps; // d down, m move, u up
        int clicks;
    };
    const Vector2 in{540, 960}, in2{560, 980}, out{100, 100};
    const Case cases[] = {
        {"press inside, release inside", {{'d', in}, {'u', in}}, 1},
        {"press inside, drag out, release outside", {{'d', in}, {'m', out}, {'u', out}}, 0},
        {"press outside, release inside", {{'d', out}, {'m', in}, {'u', in}}, 0},
        {"press inside, out and back, release inside", {{'d', in}, {'m', out}, {'m', in2}, {'u', in2}}, 1},
    };
    for (const Case& c : cases) {
        // The cases share one button. Each ends with a release, so just the counter has to be
        // cleared.
        clicks = 0;
        for (auto [kind, p] : c.steps) {
            if (kind == 'd') MouseDown(p);
            if (kind == 'm') MouseMove(p);
            if (kind == 'u') MouseUp(p);
        }
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(UIButton, TintFollowsPressAndHover)
{
    const ColorBlock& colors = button->colors;
    MouseMove(outside);
    EXPECT_EQ(tint(), colors.normalColor);
    MouseMove(inside);
    EXPECT_EQ(tint(), colors.highlightedColor);
    MouseDown(inside);
    EXPECT_EQ(tint(), colors.pressedColor);
    Step(3);
    EXPECT_EQ(tint(), colors.pressedColor) << "held";
    // Dragged off while held, the button looks normal; the press is remembered, so coming back
    // shows the pressed colour again and a release there still clicks.
    MouseMove(outside);
    EXPECT_EQ(tint(), colors.normalColor) << "held outside";
    MouseMove(inside);
    EXPECT_EQ(tint(), colors.pressedColor) << "held, back inside";
    MouseUp(inside);
    // The mouse still rests on the button after the release, so the tint is the hover colour and
    // not the normal one.
    EXPECT_EQ(tint(), colors.highlightedColor);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButton, NotInteractableNeverClicksNorChangesTint)
{
    button->interactable = false;
    Step();
    const Color disabled = button->colors.disabledColor;
    EXPECT_EQ(tint(), disabled);
    MouseMove(inside);
    EXPECT_EQ(tint(), disabled);
    MouseDown(inside);
    EXPECT_EQ(tint(), disabled);
    MouseUp(inside);
    EXPECT_EQ(tint(), disabled);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::ClickButtonByName("Play"));

    // A canvas group that is not interactable disables it the same way.
    button->interactable = true;
    // The group sits on the canvas, the button's parent, so the state is inherited although the
    // button's own flag is true.
    CanvasGroup& g = button->transform().parent()->gameObject().AddComponent<CanvasGroup>();
    g.interactable = false;
    MouseDown(inside);
    MouseUp(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(tint(), disabled);
}

TEST_F(UIButton, TapWithinOneFrameClicksOnce)
{
    Input::FeedTouch(0, inside, TouchPhase::Began);
    Input::FeedTouch(0, inside, TouchPhase::Ended);
    // Both events were fed before this frame, but it handles the press alone and leaves the
    // release to the next one. The button therefore shows its pressed colour for a frame even on a
    // fast tap.
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(tint(), button->colors.pressedColor);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tint(), button->colors.normalColor) << "a finger leaves no hover behind";
    Step(2);
    EXPECT_EQ(clicks, 1);

    // A mouse press, drag out and release fed between two frames: pressed inside, released
    // outside, no click.
    Input::FeedMouseMove(inside);
    Input::FeedMouseButton(0, true);
    Input::FeedMouseMove(outside);
    Input::FeedMouseButton(0, false);
    Step();
    EXPECT_EQ(tint(), button->colors.pressedColor);
    Step();
    // The one click counted here is the earlier tap's.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tint(), button->colors.normalColor);
}

TEST_F(UIButton, ClickByNameFindsOnlyActiveInteractableButtons)
{
    EXPECT_TRUE(EventSystem::ClickButtonByName("Play"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::ClickButtonByName("Floor")) << "no button there";
    EXPECT_FALSE(EventSystem::ClickButtonByName("Nope"));
    button->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::ClickButtonByName("Play"));
    EXPECT_EQ(clicks, 1);
}

// ---- Slider and input field ----------------------------------------------------------------

TEST_F(UIHitTest, SliderFollowsPressAndDragWithinItsRange)
{
    GameObject& canvas = Canvas();
    Image& track = Box("Volume", canvas.transform(), {540, 960}, {400, 40});
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    GameObject& fill = UI::CreateElement("Fill", track.transform());
    slider.fillRect = fill.GetComponent<RectTransform>();
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });

    MouseDown({340 + 120, 960}); // 30 % along
    EXPECT_EQ(slider.value(), 3);
    // 300 of the track's 400 units is 0.75, or 7.5 on a range of 10, which wholeNumbers rounds to
    // 8. The fill is set from the rounded value, hence 0.8 and not 0.75.
    MouseMove({340 + 300, 960});
    EXPECT_EQ(slider.value(), 8);
    EXPECT_NEAR(fill.GetComponent<RectTransform>()->anchorMax.x, 0.8f, 1e-5f);
    MouseMove({2000, 960}); // beyond the end
    EXPECT_EQ(slider.value(), 10);
    MouseMove({2100, 960}); // no change, no event
    MouseUp({2100, 960});
    // The three events are 3, 8 and 10. The last move stays clamped at 10 and so reports nothing.
    EXPECT_EQ(seen.size(), 3u);
    slider.SetValue(-4);
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(UIHitTest, InputFieldTakesTypedTextWhileFocused)
{
    GameObject& canvas = Canvas();
    Image& box = Box("Name", canvas.transform(), {540, 960}, {400, 80});
    InputField& field = box.gameObject().AddComponent<InputField>();
    field.characterLimit = 5;
    field.textComponent = &UI::CreateText("Label", box.transform());
    std::vector<std::string> ended;
    int changes = 0;
    field.onValueChanged.Add([&](const std::string&) { ++changes; });
    field.onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });

    // Nothing has focus yet, so this text is dropped, not kept for the field that gains focus
    // later.
    Input::FeedText("ignored");
    Step();
    EXPECT_EQ(field.text(), "");
    MouseDown({540, 960});
    MouseUp({540, 960});
    EXPECT_TRUE(field.isFocused());
    Input::FeedText("Zoë");
    Step();
    // Three of five code points are in use, so the field takes "lo" and drops the rest. Counting
    // bytes would leave room for one letter, as ë takes two in UTF-8.
    Input::FeedText("long!!");
    Step();
    EXPECT_EQ(field.text(), "Zoëlo") << "cut at 5 code points";
    Input::FeedText("\b");
    Step();
    EXPECT_EQ(field.text(), "Zoël");
    EXPECT_EQ(field.textComponent->text, "Zoël");
    // One notification per frame of accepted input, not one per character: Zoë, Zoëlo and Zoël.
    EXPECT_EQ(changes, 3);
    MouseDown({100, 100}); // a press elsewhere ends the edit
    EXPECT_FALSE(field.isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Zoël");
    MouseUp({100, 100});
    MouseDown({540, 960});
    // The mouse button is still down: the press alone gave focus, and a newline ends the edit as a
    // press elsewhere does.
    Input::FeedText("\n");
    Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

} // namespace
} // namespace vx::test
