#pragma once
// AudioClips: the game's clips by name. On first use it loads data/audio/: every *.wav file
// (named after the file) and the synthesised sounds described in clips.json:
//   {"clips": [{"name": "Coin", "wave": "square", "frequencyStart": 880, "frequencyEnd": 1320,
//               "duration": 0.12, "volume": 0.4, "attack": 0.005, "decay": 0.08}]}
// (every field but "name" optional, defaults as in SynthParams; "wave" is sine, square, saw
// or noise). A clip made of several tones lists them under "layers" instead, each with the same
// fields and "start" (seconds into the clip):
//   {"name": "Death", "layers": [{"wave": "noise", "duration": 0.2}, {"wave": "saw", "start": 0.05}]}
// Bad entries are logged with the file and field and skipped.

#include "engine/audio/audio_clip.h"

#include <string>
#include <string_view>

namespace vx {

/// The process-wide clip library.
class AudioClips
{
public:
    /// The clip of that name; null (with a warning, once per name) when there is none.
    static AudioClipPtr Get(std::string_view name);
    static bool Contains(std::string_view name);
    /// Adds or replaces the clip under its name.
    static void Add(AudioClipPtr clip);
    /// Loads the WAV files and clips.json of a directory; returns the number of clips added.
    /// A missing directory adds nothing and is not an error.
    static int LoadDirectory(const std::string& directory);
    /// Parses a clips.json text; `source` names it in error messages.
    static int LoadSynthTable(std::string_view jsonText, const std::string& source);
    /// Forgets every clip; the next Get loads data/audio/ again.
    static void Clear();
};

} // namespace vx
