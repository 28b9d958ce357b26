/*
 * Holds the process-wide volume and mute in one function-local static, which AudioSystem::Gain
 * reads for each voice.
 */
#include "engine/audio/audio_listener.h"

#include "engine/math/mathf.h"

namespace vx {
namespace {
struct Globals
{
    float volume = 1;
    bool mute = false;
};
Globals& G()
{
    static Globals g;
    return g;
}
} // namespace

float AudioListener::volume()
{
    return G().volume;
}
void AudioListener::SetVolume(float value)
{
    // Negative values become 0, so the volume cannot invert a voice's signal.
    G().volume = Mathf::Max(value, 0.0f);
}
void AudioListener::SetGlobalMute(bool mute)
{
    G().mute = mute;
}
bool AudioListener::globalMute()
{
    return G().mute;
}
void AudioListener::ResetGlobals()
{
    G() = Globals{};
}

} // namespace vx
