#include "game/util/tessel_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "game/util/tessel_priority.h"

namespace vexlo {

namespace {

// The important sound being tracked. The source is kept by handle: it may be destroyed with
// its scene while the record lives on, and a stale handle resolves to nothing.
struct Tracked
{
    vx::ComponentHandle source;
    int priority = -1;
    bool isImportant = false;
};

Tracked& Previous()
{
    static Tracked tracked;
    return tracked;
}

vx::AudioSource* TrackedSource()
{
    const Tracked& t = Previous();
    if (!t.source || !vx::Runtime::HasCurrent()) return nullptr;
    return vx::CurrentWorld().Resolve<vx::AudioSource>(t.source);
}

} // namespace

void TesselSFX::Awake()
{
    if (isSimpleSingleton) instance = this;
}

void TesselSFX::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

bool TesselSFX::IsPreviousImportantAudioSourcePlaying()
{
    const vx::AudioSource* source = TrackedSource();
    return source && Previous().isImportant && source->isPlaying();
}

bool TesselSFX::TryPlayImportantSFX(vx::AudioSource& source, int priority)
{
    Tracked& t = Previous();
    if (IsPreviousImportantAudioSourcePlaying()) {
        if (t.priority >= priority) return false;
        TrackedSource()->Stop();
    }
    source.Play();
    t.source = source.handle();
    t.priority = priority;
    t.isImportant = true;
    return true;
}

void TesselSFX::TryPlayNormalSFXInParallel(vx::AudioSource& source)
{
    source.Play();
}

vx::AudioSource* TesselSFX::NextPoolSource()
{
    if (audioSourcesPool.empty()) {
        vx::Log::Error(kEmptyPoolError);
        return nullptr;
    }
    const int count = int(audioSourcesPool.size());
    // The cursor is kept inside the pool, so it never overflows; a pool resized by a designer
    // or a cursor set by hand (even a negative one) still wraps into it.
    const int slot = ((audioSourcesCounter % count) + count) % count;
    audioSourcesCounter = slot + 1;
    vx::AudioSource* source = audioSourcesPool[size_t(slot)];
    if (!source) vx::Log::ErrorFormat("TesselSFX: pool entry {0} has no audio source", slot);
    return source;
}

void TesselSFX::PlayAudioClipFromAudioSource(const vx::AudioSource& target)
{
    vx::AudioSource* s = NextPoolSource();
    if (!s) return;
    s->clip = target.clip;
    s->volume = target.volume;
    s->outputMixerGroup = target.outputMixerGroup;
    s->pitch = target.pitch;
    s->spatialBlend = target.spatialBlend;
    s->Play();
}

void TesselSFX::PlayAudioClip(vx::AudioClipPtr clip, float volume, float pitch)
{
    vx::AudioSource* s = NextPoolSource();
    if (!s) return;
    s->clip = std::move(clip);
    s->volume = volume;
    s->outputMixerGroup = defaultAudioMixerGroup;
    s->pitch = pitch;
    s->spatialBlend = 0;
    s->Play();
}

void TesselSFX::PlayPooledOrDirect(vx::AudioSource& source)
{
    if (instance)
        instance->PlayAudioClipFromAudioSource(source);
    else
        source.Play();
}

void TesselSFX::PlayTestSounds()
{
    if (testAudioClip) PlayAudioClip(testAudioClip, 1, 1);
    if (testAudioSource) TryPlayImportantSFX(*testAudioSource, TesselPriority::MEDIUM);
}

int TesselSFX::previousPriority()
{
    return Previous().priority;
}

bool TesselSFX::previousIsImportant()
{
    return Previous().isImportant;
}

void TesselSFX::ResetStatics()
{
    Previous() = Tracked{};
    instance = nullptr;
}

} // namespace vexlo
