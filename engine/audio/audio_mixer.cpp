#include "engine/audio/audio_mixer.h"

#include "engine/math/mathf.h"

#include <string>
#include <utility>
#include <vector>

namespace vx {
namespace {

// A handful of groups at most: a flat list is faster to search than a map, and the lookup
// from the per-frame gain allocates nothing.
std::vector<std::pair<std::string, float>>& Groups()
{
    static std::vector<std::pair<std::string, float>> groups;
    return groups;
}

} // namespace

void AudioMixer::SetGroupVolume(std::string_view group, float volume)
{
    for (auto& [name, v] : Groups())
        if (name == group) {
            v = Mathf::Max(volume, 0.0f);
            return;
        }
    Groups().emplace_back(std::string(group), Mathf::Max(volume, 0.0f));
}

float AudioMixer::GroupVolume(std::string_view group)
{
    if (group.empty()) return 1;
    for (const auto& [name, v] : Groups())
        if (name == group) return v;
    return 1;
}

void AudioMixer::ResetGroups()
{
    Groups().clear();
}

} // namespace vx
