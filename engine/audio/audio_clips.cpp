/*
 * Keeps one process-wide map from name to clip, filled from a directory of WAV files and a JSON
 * table of synthesised tones. Get, Contains and Add first trigger the one-time default load, and
 * both loaders store their results through Add. Clips are shared pointers, so replacing or
 * clearing an entry does not cut off a voice that still holds the old clip.
 */
#include "engine/audio/audio_clips.h"

#include "engine/log/log.h"
#include "engine/storage/data_path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace vx {
namespace {

struct Library
{
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::set<std::string, std::less<>> warned;
    bool loadedDefaults = false;
};

Library& L()
{
    static Library library;
    return library;
}

void EnsureDefaults()
{
    Library& lib = L();
    if (lib.loadedDefaults) return;
    // Must be set before loading: LoadDirectory calls Add, which calls EnsureDefaults again, and
    // with the flag still false that would recurse without end.
    lib.loadedDefaults = true;
    AudioClips::LoadDirectory(DataPath("audio"));
}

bool ReadWave(const std::string& text, Waveform& out)
{
    static const std::pair<const char*, Waveform> names[] = {{"sine", Waveform::Sine},
                                                             {"square", Waveform::Square},
                                                             {"saw", Waveform::Saw},
                                                             {"noise", Waveform::Noise}};
    for (const auto& [n, w] : names)
        if (text == n) {
            out = w;
            return true;
        }
    return false;
}

// One tone's fields ("wave", the numbers, and "start" for a layer) into `out`; false (with an
// error naming the file, `where` and the field) when one is bad.
bool ReadTone(const nlohmann::json& e, const std::string& source, const std::string& where, SynthLayer& out)
{
    if (!e.is_object()) {
        Log::ErrorFormat("{0}: {1}: expected an object", source, where);
        return false;
    }
    // Fields absent from the entry leave the values already in out untouched, which is how the
    // SynthParams defaults survive. The table has no field for the sample rate or noise seed, so
    // its clips use the default 22050 and 1.
    SynthParams& p = out.params;
    if (e.contains("wave") && (!e["wave"].is_string() || !ReadWave(e["wave"].get<std::string>(), p.wave))) {
        Log::ErrorFormat("{0}: {1}.wave: expected sine, square, saw or noise", source, where);
        return false;
    }
    bool ok = true;
    // After the first bad field the remaining calls return at once, so a tone logs one error at
    // most. Zero is accepted; negative numbers are not.
    const auto number = [&](const char* field, float& value) {
        if (!ok || !e.contains(field)) return;
        if (!e[field].is_number() || e[field].get<float>() < 0) {
            Log::ErrorFormat("{0}: {1}.{2}: expected a number of at least 0", source, where, field);
            ok = false;
            return;
        }
        value = e[field].get<float>();
    };
    number("frequencyStart", p.frequencyStart);
    number("frequencyEnd", p.frequencyEnd);
    number("duration", p.duration);
    number("volume", p.volume);
    number("attack", p.attack);
    number("decay", p.decay);
    number("start", out.start);
    return ok;
}

} // namespace

AudioClipPtr AudioClips::Get(std::string_view name)
{
    EnsureDefaults();
    Library& lib = L();
    if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
    // insert reports true only the first time a name is added, which limits the warning to one per
    // name until Clear.
    if (lib.warned.insert(std::string(name)).second) Log::WarningFormat("Audio clip {0} not found", name);
    return nullptr;
}

bool AudioClips::Contains(std::string_view name)
{
    EnsureDefaults();
    return L().clips.find(name) != L().clips.end();
}

void AudioClips::Add(AudioClipPtr clip)
{
    if (!clip) {
        assert(false && "AudioClips::Add with a null clip");
        return;
    }
    EnsureDefaults(); // so that data/audio/ never replaces a clip added by the game
    // Copied out while clip still owns the object, because the next line moves the pointer into
    // the map.
    std::string key = clip->name();
    L().clips[std::move(key)] = std::move(clip);
}

// WAV files go in first and clips.json last, so a table entry replaces a WAV clip of the same
// name. The count covers every clip added, so such a pair counts as 2. Calling this before any
// lookup still loads the defaults first, through Add, and this directory's clips then win.
int AudioClips::LoadDirectory(const std::string& directory)
{
    std::error_code ec;
    // The error_code overload reports a failed query as false instead of throwing, so an
    // unreadable path also ends here with 0.
    if (!std::filesystem::is_directory(directory, ec)) return 0;
    std::vector<std::string> wavs;
    std::string table;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        const auto& path = entry.path();
        if (path.extension() == ".wav") wavs.push_back(path.string());
        if (path.filename() == "clips.json") table = path.string();
    }
    std::sort(wavs.begin(), wavs.end()); // directory order differs between file systems
    int added = 0;
    for (const std::string& path : wavs)
        if (AudioClipPtr clip = AudioClip::LoadWav(path)) {
            Add(std::move(clip));
            ++added;
        }
    if (!table.empty()) {
        std::ifstream in(table, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        added += LoadSynthTable(text, table);
    }
    return added;
}

int AudioClips::LoadSynthTable(std::string_view jsonText, const std::string& source)
{
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches. That check tests contains before indexing, because operator[] on a const object
    // requires the key to exist.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
        Log::ErrorFormat("{0}: expected an object with a \"clips\" array", source);
        return 0;
    }
    int added = 0;
    const nlohmann::json& list = doc["clips"];
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
            e["name"].get<std::string>().empty()) {
            Log::ErrorFormat("{0}: clips[{1}].name: expected a non-empty string", source, i);
            continue;
        }
        const std::string name = e["name"].get<std::string>();
        if (!e.contains("layers")) {
            // A single tone uses only layer.params; a "start" given here is checked by ReadTone
            // but has no effect.
            SynthLayer layer;
            if (!ReadTone(e, source, "clips[" + std::to_string(i) + "] (" + name + ")", layer)) continue;
            Add(AudioClip::Synthesize(name, layer.params));
            ++added;
            continue;
        }
        if (!e["layers"].is_array() || e["layers"].empty()) {
            Log::ErrorFormat("{0}: clips[{1}] ({2}).layers: expected a non-empty array of tones", source, i, name);
            continue;
        }
        std::vector<SynthLayer> layers(e["layers"].size());
        // One bad layer rejects the whole clip, so a sound is never added with some of its tones
        // left out. Other entries still load.
        bool ok = true;
        for (size_t k = 0; ok && k < layers.size(); ++k)
            ok = ReadTone(e["layers"][k], source,
                          "clips[" + std::to_string(i) + "] (" + name + ").layers[" + std::to_string(k) + "]",
                          layers[k]);
        if (!ok) continue;
        Add(AudioClip::SynthesizeLayers(name, layers));
        ++added;
    }
    return added;
}

void AudioClips::Clear()
{
    Library& lib = L();
    lib.clips.clear();
    // Also forgets the warnings, so a name that is still absent after the reload is reported
    // again.
    lib.warned.clear();
    lib.loadedDefaults = false;
}

} // namespace vx
