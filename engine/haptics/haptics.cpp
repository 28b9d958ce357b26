/*
 * Keeps one process-wide record of played haptics and passes each one on to an optional hook. Play
 * drops a kind while the switch or device support is off; otherwise it updates the counts, the
 * last kind and a ring of recent kinds, then calls the hook. TakeRecent empties only the ring, so
 * the counts and last kind run on until Reset. Nothing here takes a lock.
 */
#include "engine/haptics/haptics.h"

#include <array>
#include <cassert>

namespace vx {
namespace {

// Must match the number of HapticKind values: it sizes the counts and bounds every index, so a
// kind beyond it would be refused by Play and counted as 0.
constexpr int kindCount = 4;
// The kinds kept for the state dump between two of its lines. A fixed ring: play allocates
// nothing, and a game that nobody dumps keeps only the newest ones instead of growing.
constexpr std::size_t recentCapacity = 256;

struct HapticsState
{
    bool enabled = true;
    bool supported = true;
    int holders = 0;
    std::array<int, kindCount> counts{};
    std::optional<HapticKind> last;
    std::array<HapticKind, recentCapacity> recent{};
    // Slot of the oldest kept kind; the live ones are the recentCount slots from here, wrapping at
    // the capacity.
    std::size_t recentStart = 0;
    std::size_t recentCount = 0;
    std::function<void(HapticKind)> hook;
};

HapticsState& HapticsGlobals()
{
    static HapticsState state;
    return state;
}

int IndexOf(HapticKind kind)
{
    int index = static_cast<int>(kind);
    // The assert vanishes in builds with NDEBUG, so callers check the range again before they
    // index.
    assert(index >= 0 && index < kindCount && "unknown HapticKind");
    return index;
}

} // namespace

const char* ToString(HapticKind kind)
{
    switch (kind) {
    case HapticKind::Success:
        return "Success";
    case HapticKind::Failure:
        return "Failure";
    case HapticKind::LightImpact:
        return "LightImpact";
    case HapticKind::Vibrate:
        return "Vibrate";
    }
    return "Unknown";
}

void Haptics::Play(HapticKind kind)
{
    HapticsState& state = HapticsGlobals();
    int index = IndexOf(kind);
    if (!state.enabled || !state.supported || index < 0 || index >= kindCount) return;
    ++state.counts[static_cast<std::size_t>(index)];
    state.last = kind;
    // A full ring gives up its oldest kind first: with start 0 and count 256, start becomes 1 and
    // count 255, and the new kind goes to (1 + 255) % 256 = 0, the slot just freed.
    if (state.recentCount == recentCapacity) {
        state.recentStart = (state.recentStart + 1) % recentCapacity;
        --state.recentCount;
    }
    state.recent[(state.recentStart + state.recentCount) % recentCapacity] = kind;
    ++state.recentCount;
    // Called last, so a hook that reads the counts or LastKind already finds this haptic in them.
    if (state.hook) state.hook(kind);
}

void Haptics::SetEnabled(bool enabled)
{
    HapticsGlobals().enabled = enabled;
}

bool Haptics::IsEnabled()
{
    return HapticsGlobals().enabled;
}

void Haptics::SetSupported(bool supported)
{
    HapticsGlobals().supported = supported;
}

bool Haptics::IsSupported()
{
    return HapticsGlobals().supported;
}

void Haptics::Initialize()
{
    ++HapticsGlobals().holders;
}

void Haptics::Release()
{
    HapticsState& state = HapticsGlobals();
    if (state.holders > 0) --state.holders;
}

bool Haptics::IsInitialized()
{
    return HapticsGlobals().holders > 0;
}

int Haptics::Count(HapticKind kind)
{
    int index = IndexOf(kind);
    if (index < 0 || index >= kindCount) return 0;
    return HapticsGlobals().counts[static_cast<std::size_t>(index)];
}

int Haptics::TotalCount()
{
    int total = 0;
    for (int count : HapticsGlobals().counts)
        total += count;
    return total;
}

std::optional<HapticKind> Haptics::LastKind()
{
    return HapticsGlobals().last;
}

std::vector<HapticKind> Haptics::TakeRecent()
{
    HapticsState& state = HapticsGlobals();
    std::vector<HapticKind> recent;
    recent.reserve(state.recentCount);
    for (std::size_t i = 0; i < state.recentCount; ++i)
        recent.push_back(state.recent[(state.recentStart + i) % recentCapacity]);
    state.recentStart = 0;
    state.recentCount = 0;
    return recent;
}

void Haptics::SetDeviceHook(std::function<void(HapticKind)> hook)
{
    HapticsGlobals().hook = std::move(hook);
}

void Haptics::Reset()
{
    HapticsGlobals() = HapticsState();
}

} // namespace vx
