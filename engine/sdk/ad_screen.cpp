/*
 * Builds the simulated advert's screen from ordinary UI objects and shows, updates and hides it on
 * request. Show builds the tree when a needed handle no longer resolves, fills the texts and
 * activates the canvas; Hide only deactivates it, so the next Show can reuse it. A factory set
 * beforehand replaces this screen with another.
 */
#include "engine/sdk/ad_screen.h"

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vx {
namespace {

AdScreenFactory& Factory()
{
    // Created at first use, so a factory can be set even during static initialisation.
    static AdScreenFactory factory;
    return factory;
}

// Above every canvas the game makes.
constexpr int kSortingOrder = 32000;

// The placeholder as UI objects. They belong to the world, so they are reached through
// handles: if anything destroys them, the next Show builds them again.
class UiAdScreen final : public AdScreen
{
public:
    explicit UiAdScreen(Runtime& rt) : runtime(rt) {}

    void Show(const AdPlaceholderState& state) override
    {
        if (!Texts()) Build();
        Fill(state);
        runtime.world().Resolve<Canvas>(canvas)->gameObject().SetActive(true);
    }

    void Refresh(const AdPlaceholderState& state) override
    {
        // Does not build: with the objects gone, an update is dropped until the next Show.
        if (Texts()) Fill(state);
    }

    void Hide() override
    {
        if (Canvas* c = runtime.world().Resolve<Canvas>(canvas)) c->gameObject().SetActive(false);
    }

private:
    // True when the canvas and all three labels still exist. Fill uses the labels without null
    // checks, so callers test this or build first.
    bool Texts() const
    {
        World& w = runtime.world();
        return w.Resolve<Canvas>(canvas) && w.Resolve<Text>(heading) && w.Resolve<Text>(title) &&
               w.Resolve<Text>(countdown);
    }

    void Fill(const AdPlaceholderState& state)
    {
        World& w = runtime.world();
        w.Resolve<Text>(heading)->text = state.heading;
        w.Resolve<Text>(title)->text = state.title;
        w.Resolve<Text>(countdown)->text = state.countdown;
    }

    GameObject& Element(const char* name, Transform& parent, Vector2 anchor, Vector2 size, Vector2 position)
    {
        GameObject& g = runtime.world().CreateObject(name, &parent);
        g.AddComponent<RectTransform>().Place(anchor, size, position);
        return g;
    }

    Text& Label(const char* name, Transform& parent, Vector2 anchor, Vector2 size, int fontSize)
    {
        Text& t = Element(name, parent, anchor, size, Vector2::zero()).AddComponent<Text>();
        t.fontSize = fontSize;
        t.alignment = TextAnchor::MiddleCenter;
        // The close label is as large as its button, 150 by 150, so it must not take pointers
        // meant for the button.
        t.raycastTarget = false;
        return t;
    }

    void Build()
    {
        World& w = runtime.world();
        GameObject& root = w.CreateObject("SimulatedAdCanvas");
        // Lets one screen serve adverts across scene changes instead of being destroyed with the
        // scene it was built in.
        w.DontDestroyOnLoad(root);
        root.AddComponent<RectTransform>();
        Canvas& c = root.AddComponent<Canvas>();
        c.sortingOrder = kSortingOrder;
        root.AddComponent<CanvasScaler>();
        canvas = c.handle();

        // A full-screen backdrop that also takes every pointer, so nothing below reacts.
        GameObject& backdrop = w.CreateObject("SimulatedAdBackground", &root.transform());
        backdrop.AddComponent<RectTransform>().Stretch();
        backdrop.AddComponent<Image>().color = Color(0.08f, 0.08f, 0.1f, 1);

        Transform& parent = root.transform();
        heading = Label("SimulatedAdHeading", parent, {0.5f, 0.62f}, {1000, 120}, 64).handle();
        title = Label("SimulatedAdTitle", parent, {0.5f, 0.54f}, {1000, 90}, 44).handle();
        countdown = Label("SimulatedAdCountdown", parent, {0.5f, 0.44f}, {1000, 100}, 56).handle();

        GameObject& close = Element("SimulatedAdCloseButton", parent, {1, 1}, {150, 150}, {-48, -48});
        close.AddComponent<Image>().color = Color(0.3f, 0.3f, 0.34f, 1);
        // Only asks the SDK to close. The screen stays up until its driver calls Hide.
        close.AddComponent<Button>().onClick.Add([] { Sdk::CloseAdvert(); });
        Text& x = Label("SimulatedAdCloseLabel", close.transform(), {0.5f, 0.5f}, {150, 150}, 72);
        x.text = "X";
    }

    Runtime& runtime;
    ComponentHandle canvas, heading, title, countdown;
};

} // namespace

void SetAdScreenFactory(AdScreenFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<AdScreen> CreateAdScreen(Runtime& runtime)
{
    // A set factory has the last word: a null result is passed on and does not fall back to the
    // default screen.
    if (Factory()) return Factory()(runtime);
    return std::make_unique<UiAdScreen>(runtime);
}

} // namespace vx
