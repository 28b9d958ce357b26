#pragma once
// AudioListener: the ears of the scene (usually on the main camera) and the global output
// controls. Sounds are two-dimensional, so the listener's pose does not change the mix;
// volume and mute apply to every voice.

#include "engine/scene/component.h"

namespace vx {

/// Marks the listening object and holds the process-wide output volume and mute.
class AudioListener : public Behaviour
{
public:
    /// Master volume of the process, 1 at start (0 silences everything).
    static float volume();
    static void SetVolume(float value);
    /// Silences every voice without changing volume(); off at start.
    static void SetGlobalMute(bool mute);
    static bool globalMute();
    /// Back to the start-up state (tests).
    static void ResetGlobals();
};

} // namespace vx
