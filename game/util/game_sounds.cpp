/*
 * Limits how often one sound starts within a frame, then passes its source to TesselSFX; a call
 * that returns false uses up none of the cap.
 */
#include "game/util/game_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "game/util/tessel_priority.h"
#include "game/util/tessel_sfx.h"

namespace vexlo {

namespace {

// NewCharacter must stay the last enumerator, or a later one would index past the counts.
constexpr int kSoundCount = int(GameSound::NewCharacter) + 1;

struct FrameCount
{
    int frame = -1;
    int starts = 0;
};

FrameCount (&Counts())[kSoundCount]
{
    static FrameCount counts[kSoundCount];
    return counts;
}

} // namespace

bool PlayGameSound(GameSound sound)
{
    SFXCollection2D* collection = SFXCollection2D::instance;
    vx::AudioSource* source = collection ? collection->SourceOf(sound) : nullptr;
    if (!source || !source->clip) return false;
    FrameCount& count = Counts()[int(sound)];
    const int frame = vx::Time::frameCount();
    // With a cap of 2, the third call in a frame is refused; the next frame starts from 0.
    if (count.frame != frame) count = {frame, 0};
    if (count.starts >= kMaxStartsPerFrame) return false;
    if (sound == GameSound::NewCharacter) {
        if (!TesselSFX::TryPlayImportantSFX(*source, TesselPriority::NEW_CHARACTER)) return false;
    } else {
        if (!TesselSFX::instance) return false;
        TesselSFX::instance->PlayAudioClipFromAudioSource(*source);
    }
    ++count.starts;
    return true;
}

void ResetGameSoundCounts()
{
    for (FrameCount& c : Counts())
        c = FrameCount{};
}

} // namespace vexlo
