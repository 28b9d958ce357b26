#pragma once
// AudioMixer: named output groups with a volume each ("SFX", "UI", ...). A source names its
// group in outputMixerGroup; the group's volume scales every voice of it. A source with no
// group, or with a group never given a volume, plays at group volume 1.

#include <string_view>

namespace vx {

/// The process-wide group volumes.
class AudioMixer
{
public:
    /// Sets a group's volume (negative values count as 0).
    static void SetGroupVolume(std::string_view group, float volume);
    /// The group's volume: 1 for an empty name or an unknown group.
    static float GroupVolume(std::string_view group);
    /// Forgets every group (tests, a new runtime).
    static void ResetGroups();
};

} // namespace vx
