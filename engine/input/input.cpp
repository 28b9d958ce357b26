/*
 * Turns raw events fed at any time into a state that holds still for a whole frame. The Feed
 * functions pass each event through the optional gate into a queue; ProcessFrame ages the previous
 * frame's state, applies the queue in order and then steps the axes. An event that would hide a
 * press or release of the same frame is deferred, together with later events of its channel, to
 * the next ProcessFrame. The getters only read the resulting state, which all callers share
 * without a lock.
 */
#include "engine/input/input.h"

#include "engine/log/log.h"

#include <array>
#include <cassert>
#include <vector>

namespace vx {
namespace {

constexpr int kMouseButtons = 3;
// A touch beginning this soon and this close to the previous one counts as a repeated tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 60;
// Units per second: a step of 0.1 s moves an axis by 0.3, so going from 0 to 1 takes about a third
// of a second.
constexpr float kAxisSensitivity = 3;
constexpr float kAxisGravity = 3;

using QueuedEvent = FedInput;

// Kept outside InputState, so Input::Reset leaves an installed gate in place. The pointer is not
// owned.
InputFeedGate*& FeedGate()
{
    static InputFeedGate* gate = nullptr;
    return gate;
}

// Queues a fed event unless the gate (a replay being recorded or played) holds it back.
void Queue(QueuedEvent&& e);

// A held / pressed-this-frame / released-this-frame triple for one button or key.
struct ButtonState
{
    bool held = false;
    bool down = false;
    bool up = false;
};

// The smoothed value GetAxis returns, and the -1, 0 or 1 from the keys that it moves toward.
struct AxisState
{
    float value = 0;
    float raw = 0;
};

struct InputState
{
    std::vector<QueuedEvent> queue;
    std::vector<Touch> touches;
    Vector2 mouse;
    std::array<ButtonState, kMouseButtons> mouseButtons{};
    std::array<ButtonState, kKeyCodeCount> keys{};
    std::string text;
    AxisState horizontal, vertical;
    Platform platform = Platform::Desktop;
    bool simulateMouse = true;
    bool mouseFromTouch = false;
    int primaryFinger = -1; // the finger driving the simulated mouse, -1 for none
    // Far in the past, so the first touch does not count as a repeated tap.
    double lastBeganTime = -1e9;
    Vector2 lastBeganPosition;
    int lastTapCount = 0;
    std::vector<std::string> unknownAxes; // reported once each
    // ProcessFrame's working lists, kept so a frame of steady play allocates nothing.
    std::vector<Touch> keptTouches;
    std::vector<QueuedEvent> pendingEvents, deferredEvents;
    std::vector<long> blockedChannels;
};

InputState& InputGlobals()
{
    static InputState s;
    return s;
}

void EnsureSystem()
{
    // Without a current runtime the event is still queued and waits for a direct call to
    // ProcessFrame.
    if (Runtime::HasCurrent()) Runtime::Current().System<InputSystem>();
}

// The result points into the touches vector and is good only until that vector grows or is
// swapped.
Touch* FindTouch(int fingerId)
{
    for (Touch& t : InputGlobals().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Ended(const Touch& t)
{
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// Applies a press or release; false when it must wait for the next frame (its opposite
// already happened in this one).
bool ApplyButton(ButtonState& b, bool down)
{
    // A press while already held is used up without a second Down, so key repeat has no effect.
    // Down, up, down fed between two frames spreads over three: Down in the first, Up in the
    // second, Down again in the third.
    if (down) {
        if (b.held) return true;
        if (b.up) return false;
        b.held = b.down = true;
    } else {
        if (!b.held) return true;
        if (b.down) return false;
        b.held = false;
        b.up = true;
    }
    return true;
}

void DriveMouseFromTouch(const Touch& t)
{
    InputState& s = InputGlobals();
    if (!s.simulateMouse) return;
    // Only a finger that begins while no other drives the mouse can claim it. When the driving
    // finger lifts, one already resting on the screen does not take over.
    if (s.primaryFinger < 0 && t.phase == TouchPhase::Began) s.primaryFinger = t.fingerId;
    if (s.primaryFinger != t.fingerId) return;
    s.mouse = t.position;
    s.mouseFromTouch = true;
    if (t.phase == TouchPhase::Began) ApplyButton(s.mouseButtons[0], true);
    if (Ended(t)) {
        ApplyButton(s.mouseButtons[0], false);
        s.primaryFinger = -1;
    }
}

bool ApplyTouch(const QueuedEvent& e, double now)
{
    InputState& s = InputGlobals();
    Touch* t = FindTouch(e.id);
    const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (!t) {
        // True uses the event up; false would put it back in the queue frame after frame.
        if (ending) return true; // a finger we never saw go down
        Touch fresh;
        fresh.fingerId = e.id;
        fresh.position = e.position;
        // An unknown finger starts as Began even if its first event was a move, so readers get a
        // beginning for every touch.
        fresh.phase = TouchPhase::Began;
        // Each touch is compared with the previous beginning, whichever finger made it, and by
        // frame time. Beginnings at 1.0, 1.4 and 1.8 s in one place count 1, 2, 3, although the
        // third is 0.8 s after the first; one at 2.5 s starts again at 1.
        const bool repeat = now - s.lastBeganTime <= kMultiTapSeconds &&
                            Vector2::Distance(e.position, s.lastBeganPosition) <= kMultiTapPixels;
        fresh.tapCount = repeat ? s.lastTapCount + 1 : 1;
        s.lastBeganTime = now;
        s.lastBeganPosition = e.position;
        s.lastTapCount = fresh.tapCount;
        s.touches.push_back(fresh);
        DriveMouseFromTouch(s.touches.back());
        return true;
    }
    // Went down or was lifted this frame: anything newer waits, so the frame sees the
    // press where it happened.
    if (Ended(*t) || t->phase == TouchPhase::Began) return false;
    // Adds up over all moves of the frame: from x 10 to 14 and then 20 gives a delta of 10, while
    // position keeps the latest point.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (ending)
        t->phase = e.phase;
    else if (t->phase != TouchPhase::Began &&
             (e.phase == TouchPhase::Moved || t->deltaPosition != Vector2::zero()))
        t->phase = TouchPhase::Moved;
    DriveMouseFromTouch(*t);
    return true;
}

// True when the event was applied; false defers it (and the rest of its channel).
bool Apply(const QueuedEvent& e, double now)
{
    InputState& s = InputGlobals();
    switch (e.kind) {
    case QueuedEvent::Kind::Touch:
        return ApplyTouch(e, now);
    case QueuedEvent::Kind::MouseMove:
        for (const ButtonState& b : s.mouseButtons)
            if (b.down || b.up) return false; // keep this frame's press / release in place
        s.mouse = e.position;
        s.mouseFromTouch = false;
        return true;
    case QueuedEvent::Kind::MouseButton:
        s.mouseFromTouch = false;
        // FeedMouseButton has already refused ids outside the array.
        return ApplyButton(s.mouseButtons[size_t(e.id)], e.down);
    case QueuedEvent::Kind::Key:
        return ApplyButton(s.keys[size_t(e.id)], e.down);
    case QueuedEvent::Kind::Text:
        s.text += e.text;
        return true;
    }
    return true;
}

// Channel of an event for ordering: events of one channel are applied in order, so a move
// fed after a deferred release waits with it (a press never lands where the release did).
long Channel(const QueuedEvent& e)
{
    switch (e.kind) {
    case QueuedEvent::Kind::Touch:
        // The offset keeps fingers apart from the negative channels: finger 0 gets 1000000, the
        // mouse -10 and key A (code 1) -1001. Each finger and key therefore waits only for itself.
        return 1000000L + e.id;
    case QueuedEvent::Kind::MouseMove:
    case QueuedEvent::Kind::MouseButton:
        return -10;
    case QueuedEvent::Kind::Key:
        return -1000 - e.id;
    default:
        // Text lands here. It can always be applied, and ProcessFrame exempts this channel from
        // blocking.
        return -1;
    }
}

float RawAxis(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB)
{
    const auto& k = InputGlobals().keys;
    const bool neg = k[size_t(negA)].held || k[size_t(negB)].held;
    const bool pos = k[size_t(posA)].held || k[size_t(posB)].held;
    // Opposite keys held together cancel to 0; two keys for the same direction still give 1.
    return float(int(pos) - int(neg));
}

void StepAxis(AxisState& a, float raw, float dt)
{
    a.raw = raw;
    if (raw != 0) {
        // On a reversal the old value is dropped before the step: from 0.6 with raw -1 and dt 0.1,
        // the axis goes to 0 and then to -0.3 in the same frame.
        if (a.value != 0 && Mathf::Sign(a.value) != Mathf::Sign(raw)) a.value = 0;
        a.value = Mathf::MoveTowards(a.value, raw, kAxisSensitivity * dt);
    } else {
        a.value = Mathf::MoveTowards(a.value, 0, kAxisGravity * dt);
    }
}

const AxisState* FindAxis(std::string_view name)
{
    InputState& s = InputGlobals();
    if (name == "Horizontal") return &s.horizontal;
    if (name == "Vertical") return &s.vertical;
    for (const std::string& known : s.unknownAxes)
        if (known == name) return nullptr;
    // Remembered so that a game asking for the axis every frame logs the error once, not each
    // time.
    s.unknownAxes.emplace_back(name);
    Log::ErrorFormat("Input axis '{0}' is not set up", name);
    return nullptr;
}

} // namespace

namespace {

void Queue(QueuedEvent&& e)
{
    if (FeedGate() && !FeedGate()->Admit(e)) return;
    InputGlobals().queue.push_back(std::move(e));
}

} // namespace

void Input::SetFeedGate(InputFeedGate* gate) { FeedGate() = gate; }

void Input::FeedTouch(int fingerId, Vector2 screenPosition, TouchPhase phase)
{
    EnsureSystem();
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Touch;
    e.id = fingerId;
    e.position = screenPosition;
    e.phase = phase;
    Queue(std::move(e));
}

void Input::FeedMouseMove(Vector2 screenPosition)
{
    EnsureSystem();
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::MouseMove;
    e.position = screenPosition;
    Queue(std::move(e));
}

void Input::FeedMouseButton(int button, bool down)
{
    assert(button >= 0 && button < kMouseButtons && "mouse button out of range");
    if (button < 0 || button >= kMouseButtons) return;
    EnsureSystem();
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::MouseButton;
    e.id = button;
    e.down = down;
    Queue(std::move(e));
}

void Input::FeedKey(KeyCode key, bool down)
{
    assert(key != KeyCode::None && key != KeyCode::Count && "not a key");
    // Count would index one past the end of the key array, and None must never become held.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    EnsureSystem();
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Key;
    e.id = int(key);
    e.down = down;
    Queue(std::move(e));
}

void Input::FeedText(std::string text)
{
    EnsureSystem();
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Text;
    e.text = std::move(text);
    Queue(std::move(e));
}

void Input::ProcessFrame(double now, float dt)
{
    InputState& s = InputGlobals();
    std::vector<Touch>& kept = s.keptTouches;
    kept.clear();
    for (Touch& t : s.touches) {
        // Readers had the whole last frame to see the ended touch, so it leaves now. A new touch
        // with the same finger id can then start afresh.
        if (Ended(t)) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        kept.push_back(t);
    }
    s.touches.swap(kept);
    // Down and Up last one frame, while held carries over. They must be cleared before events are
    // applied, because ApplyButton takes a set flag as a sign that this frame already has a press
    // or release.
    for (ButtonState& b : s.mouseButtons)
        b.down = b.up = false;
    for (ButtonState& b : s.keys)
        b.down = b.up = false;
    s.text.clear();

    std::vector<QueuedEvent>& pending = s.pendingEvents;
    pending.clear();
    // Emptying the queue by a swap means an event fed during the loop below cannot grow the vector
    // being walked. The swaps also keep the buffers for reuse.
    pending.swap(s.queue);
    std::vector<QueuedEvent>& deferred = s.deferredEvents;
    deferred.clear();
    std::vector<long>& blocked = s.blockedChannels;
    blocked.clear();
    for (QueuedEvent& e : pending) {
        const long channel = Channel(e);
        bool isBlocked = false;
        for (long b : blocked)
            isBlocked = isBlocked || (b == channel && channel != -1);
        // Once an event is deferred, later ones of its channel skip Apply. With mouse down, up,
        // move, the down is applied, the up waits and the move waits behind it, while a key event
        // in between still takes effect.
        if (isBlocked || !Apply(e, now)) {
            blocked.push_back(channel);
            deferred.push_back(std::move(e));
        }
    }
    // Events fed while we were applying (none today) stay behind the deferred ones.
    for (QueuedEvent& e : s.queue)
        deferred.push_back(std::move(e));
    // Deferred events become the front of the queue, so they are applied before anything fed
    // later.
    s.queue.swap(deferred);
    pending.clear();
    deferred.clear();

    // Runs after the events, so a key pressed in this frame already moves its axis in it.
    StepAxis(s.horizontal, RawAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D), dt);
    StepAxis(s.vertical, RawAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W), dt);
}

int Input::touchCount()
{
    return int(InputGlobals().touches.size());
}

const Touch& Input::GetTouch(int index)
{
    // Gives a bad index a reference that outlives the call; its fields keep their defaults.
    static const Touch none;
    assert(index >= 0 && index < touchCount() && "touch index out of range");
    if (index < 0 || index >= touchCount()) return none;
    return InputGlobals().touches[size_t(index)];
}

Vector2 Input::mousePosition()
{
    return InputGlobals().mouse;
}

static const ButtonState* Button(int b)
{
    assert(b >= 0 && b < kMouseButtons && "mouse button out of range");
    return b >= 0 && b < kMouseButtons ? &InputGlobals().mouseButtons[size_t(b)] : nullptr;
}

bool Input::GetMouseButton(int b)
{
    return Button(b) && Button(b)->held;
}
bool Input::GetMouseButtonDown(int b)
{
    return Button(b) && Button(b)->down;
}
bool Input::GetMouseButtonUp(int b)
{
    return Button(b) && Button(b)->up;
}

static const ButtonState& Key(KeyCode k)
{
    static const ButtonState none;
    // KeyCode is unsigned, so the upper bound is enough. None reads slot 0, which FeedKey never
    // fills.
    return k < KeyCode::Count ? InputGlobals().keys[size_t(k)] : none;
}

bool Input::GetKey(KeyCode k)
{
    return Key(k).held;
}
bool Input::GetKeyDown(KeyCode k)
{
    return Key(k).down;
}
bool Input::GetKeyUp(KeyCode k)
{
    return Key(k).up;
}

bool Input::anyKey()
{
    for (const ButtonState& b : InputGlobals().keys)
        if (b.held) return true;
    // Mouse buttons count too, including a left button held by a simulated touch.
    for (const ButtonState& b : InputGlobals().mouseButtons)
        if (b.held) return true;
    return false;
}

const std::string& Input::inputString()
{
    // Refers to the live text, which the next ProcessFrame clears; copy it to keep it longer.
    return InputGlobals().text;
}

float Input::GetAxis(std::string_view name)
{
    const AxisState* a = FindAxis(name);
    return a ? a->value : 0.0f;
}

float Input::GetAxisRaw(std::string_view name)
{
    const AxisState* a = FindAxis(name);
    return a ? a->raw : 0.0f;
}

Platform Input::platform()
{
    return InputGlobals().platform;
}
void Input::SetPlatform(Platform p)
{
    InputGlobals().platform = p;
}
bool Input::isTouchPlatform()
{
    return IsTouchPlatform(InputGlobals().platform);
}
bool Input::simulateMouseWithTouches()
{
    return InputGlobals().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool value)
{
    InputGlobals().simulateMouse = value;
}
bool Input::mouseDrivenByTouch()
{
    return InputGlobals().mouseFromTouch;
}

void Input::Reset()
{
    InputGlobals() = InputState{};
}

void InputSystem::OnFrameStart()
{
    // Unscaled time keeps axis smoothing and the tap interval independent of the game's time
    // scale.
    Input::ProcessFrame(rt.time().unscaledTime, rt.time().unscaledDeltaTime);
}

} // namespace vx
