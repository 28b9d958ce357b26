#pragma once
// TweenSystem: the frame system that stores and advances every tween of a runtime (tween.h
// has the public contract). Records sit densely in a SlotArray in creation order; the update
// walks them once per frame at OnAfterLateUpdate and allocates nothing.

#include "engine/pool/slot_array.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

namespace vx {

class TweenSystem final : public FrameSystem
{
public:
    enum class Kind : uint8_t {
        Float,
        Vector,
        Color,
        Position,
        LocalPosition,
        Rotation,
        LocalRotation,
        Scale,
        PunchPosition,
        PunchRotation,
        PunchScale,
        ShakePosition,
        ShakeRotation,
        ShakeScale,
        Sequence,
    };

    /// One entry of a sequence's timeline: a tween or a callback.
    struct Entry
    {
        SlotId tween; // generation 0 for a callback
        std::function<void()> callback;
        double start = 0;
        double span = 0;       // the tween's delay plus all its loops
        double lastLocal = -1; // timeline position last written to the tween
    };

    struct Record
    {
        Kind kind = Kind::Float;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        int8_t axis = -1; // single-axis moves: 0, 1, 2
        bool realTime = false;
        bool paused = false;
        bool started = false; // start value captured
        bool inSequence = false;
        int loops = 1;
        int createdFrame = 0;
        float duration = 0;
        float delay = 0;
        double elapsed = 0; // since creation, delay included
        Transform* transform = nullptr;
        const void* target = nullptr;
        float from[4] = {0, 0, 0, 0};
        float to[4] = {0, 0, 0, 0};
        // punch and shake
        Vector3 amount;
        int vibrato = 10;
        float elasticity = 1;
        float randomness = 90;
        bool fadeOut = true;
        uint32_t seed = 0;
        std::function<void(float)> setFloat;
        std::function<void(Vector3)> setVector;
        std::function<void(Color)> setColor;
        std::function<void()> onUpdate, onComplete, onKill;
        // sequences
        std::vector<Entry> entries;
        double lastJoinStart = 0;
        double timelineLast = -1; // timeline position last applied
        int64_t lastLoop = -1;
        SlotId self;
    };

    // Room for a busy screen's worth of tweens (pop-ups, crowns, menus) from the start.
    static constexpr size_t kReservedTweens = 256;
    explicit TweenSystem(Runtime& runtime) : runtime(runtime) { records.Reserve(kReservedTweens); }
    int Order() const override { return 110; }

    TweenHandle Create(Record record);
    Record* Find(TweenHandle h) { return records.Find(ToId(h)); }

    void Kill(TweenHandle h, bool complete);
    void Complete(TweenHandle h);
    void Rewind(TweenHandle h);
    /// Adds a tween or callback to a sequence at `start` (negative: at its end).
    void AddToSequence(TweenHandle sequence, TweenHandle tween, std::function<void()> callback, double start,
                       bool join);
    void AppendInterval(TweenHandle sequence, double seconds, bool prepend);

    int KillTarget(const void* target, bool complete);
    int CompleteTarget(const void* target);
    int RewindTarget(const void* target);
    bool IsTweening(const void* target, bool onlyPlaying);
    int KillAll(bool complete);
    int Count() const { return int(records.Count()); }
    uint32_t NextSeed() { return ++seedCounter * 0x9E3779B9u; }

    void OnAfterLateUpdate() override;
    void OnComponentDestroyed(Component& component) override;

private:
    static SlotId ToId(TweenHandle h) { return SlotId{h.index(), h.generation()}; }
    static TweenHandle ToHandle(SlotId id) { return TweenHandle(id.index, id.generation); }

    void Capture(Record& r);
    void Goto(Record& r, double position);
    void ApplyLoop(Record& r, int64_t loop, double local);
    void GotoTimeline(Record& seq, double t);
    bool Matches(const Record& r, const void* target);
    void RemoveSilently(SlotId id);
    void Finish(SlotId id);

    Runtime& runtime;
    SlotArray<Record> records;
    uint32_t seedCounter = 0;
};

} // namespace vx
