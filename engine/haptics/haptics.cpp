#include "engine/haptics/haptics.h"

#include <array>
#include <cassert>

namespace vx {
namespace {

constexpr int kindCount = 4;

struct HapticsState {
    bool enabled = true;
    std::array<int, kindCount> counts {};
    std::optional<HapticKind> last;
    std::vector<HapticKind> recent;
    std::function<void(HapticKind)> hook;
};

HapticsState& State()
{
    static HapticsState state;
    return state;
}

int IndexOf(HapticKind kind)
{
    int index = static_cast<int>(kind);
    assert(index >= 0 && index < kindCount && "unknown HapticKind");
    return index;
}

} // namespace

const char* ToString(HapticKind kind)
{
    switch (kind) {
    case HapticKind::Success: return "Success";
    case HapticKind::Failure: return "Failure";
    case HapticKind::LightImpact: return "LightImpact";
    case HapticKind::Vibrate: return "Vibrate";
    }
    return "Unknown";
}

void Haptics::Play(HapticKind kind)
{
    HapticsState& state = State();
    int index = IndexOf(kind);
    if (!state.enabled || index < 0 || index >= kindCount) return;
    ++state.counts[static_cast<std::size_t>(index)];
    state.last = kind;
    state.recent.push_back(kind);
    if (state.hook) state.hook(kind);
}

void Haptics::SetEnabled(bool enabled)
{
    State().enabled = enabled;
}

bool Haptics::IsEnabled()
{
    return State().enabled;
}

int Haptics::Count(HapticKind kind)
{
    int index = IndexOf(kind);
    if (index < 0 || index >= kindCount) return 0;
    return State().counts[static_cast<std::size_t>(index)];
}

int Haptics::TotalCount()
{
    int total = 0;
    for (int count : State().counts) total += count;
    return total;
}

std::optional<HapticKind> Haptics::LastKind()
{
    return State().last;
}

std::vector<HapticKind> Haptics::TakeRecent()
{
    std::vector<HapticKind> recent;
    recent.swap(State().recent);
    return recent;
}

void Haptics::SetDeviceHook(std::function<void(HapticKind)> hook)
{
    State().hook = std::move(hook);
}

void Haptics::Reset()
{
    State() = HapticsState();
}

} // namespace vx
