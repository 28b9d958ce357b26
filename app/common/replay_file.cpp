/*
 * Turns a recorded game into checksummed JSON lines and back into a Replay. One ReplayWriter
 * serves one file: Header first, then Line or Count for each further line in file order, then
 * Trailer, with a running CRC carried between the calls. For reading, LoadReplay fetches the text
 * and ParseReplay checks header, trailer, checksum, format and build before it decodes any game
 * data. ParseStart and ParseFrame then fill the Replay line by line, and the first failure ends
 * the reading with a message.
 */
#include "app/common/replay_file.h"

#include "engine/storage/data_path.h"
#include "engine/storage/file_io.h"

// The build writes the id (cmake/WriteBuildId.cmake); a build without the front ends has none.
#if __has_include("vexlo_build_id.h")
#include "vexlo_build_id.h"
#else
#define VEXLO_BUILD_ID "unknown"
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

namespace vexlo::app {
namespace {

using nlohmann::json;

// Bounds on what a line may hold: generous for any real game, small enough that a damaged
// count never drives a large allocation.
constexpr size_t kMaxArgs = 256;
constexpr size_t kMaxTextBytes = 4096;
constexpr int kMaxFinger = 1000;
constexpr int kMaxScreen = 16384;

// Pads with zeros so that checksums compare as plain text: 0x1f with 8 digits gives 0000001f. The
// buffer fits the 16 digits of a 64-bit value plus the terminator, so digits must not exceed 16.
std::string Hex(uint64_t value, int digits)
{
    char text[17];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

bool IsNumber(const json& j)
{
    return j.is_number() && std::isfinite(j.get<double>());
}
bool IsWhole(const json& j, long long min, long long max)
{
    if (!j.is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned. One above max becomes max + 1, which
    // the range test refuses, instead of wrapping to a negative long long. A float such as 3.0 is
    // refused although it is whole.
    const long long v = j.is_number_unsigned()
                            ? (j.get<uint64_t>() > uint64_t(max) ? max + 1 : j.get<long long>())
                            : j.get<long long>();
    return v >= min && v <= max;
}

// Expects the ten entries in the order EncodeReplayDevice writes them. All are checked before out
// is touched, so a refused device leaves it unchanged. A platform numbered above WebDesktop is
// refused, so adding one after it means raising this bound.
bool DecodeDevice(const json& j, ReplayDevice& out)
{
    if (!j.is_array() || j.size() != 10 || !IsWhole(j[0], 1, kMaxScreen) || !IsWhole(j[1], 1, kMaxScreen) ||
        !IsNumber(j[2]) || !IsWhole(j[3], 0, int(vx::Platform::WebDesktop)) || !j[4].is_boolean() ||
        !j[5].is_boolean() || !IsNumber(j[6]) || !IsNumber(j[7]) || !IsNumber(j[8]) || !IsNumber(j[9]))
        return false;
    out.width = j[0].get<int>();
    out.height = j[1].get<int>();
    out.dpi = j[2].get<float>();
    out.platform = j[3].get<int>();
    out.simulateMouse = j[4].get<bool>();
    out.haptics = j[5].get<bool>();
    out.safeArea = vx::Rect(j[6].get<float>(), j[7].get<float>(), j[8].get<float>(), j[9].get<float>());
    return true;
}

// Each branch matches the tag together with the exact array length before reading further entries,
// so a known tag of the wrong length falls through to the final false. On failure out may be half
// filled; ParseFrame passes a fresh event each time and drops it.
bool DecodeEvent(const json& j, ReplayEvent& out)
{
    if (!j.is_array() || j.empty() || !j[0].is_string()) return false;
    const std::string& tag = j[0].get_ref<const std::string&>();
    vx::FedInput& in = out.input;
    out.kind = ReplayEvent::Kind::Input;
    // Reads x and y from two neighbouring entries: for the touch ["t",3,100,200,0], position(2)
    // takes 100 and 200. The length must have been checked already.
    auto position = [&](size_t at) {
        if (!IsNumber(j[at]) || !IsNumber(j[at + 1])) return false;
        in.position = vx::Vector2(j[at].get<float>(), j[at + 1].get<float>());
        return true;
    };
    if (tag == "t" && j.size() == 5) {
        in.kind = vx::FedInput::Kind::Touch;
        if (!IsWhole(j[1], 0, kMaxFinger) || !position(2) || !IsWhole(j[4], 0, int(vx::TouchPhase::Canceled)))
            return false;
        in.id = j[1].get<int>();
        in.phase = vx::TouchPhase(j[4].get<int>());
        return true;
    }
    if (tag == "m" && j.size() == 3) {
        in.kind = vx::FedInput::Kind::MouseMove;
        return position(1);
    }
    if ((tag == "b" || tag == "k") && j.size() == 3) {
        const bool button = tag == "b";
        in.kind = button ? vx::FedInput::Kind::MouseButton : vx::FedInput::Kind::Key;
        // Buttons run from 0 to 2, keys from 1 to kKeyCodeCount - 1. The player casts a key's id
        // straight to KeyCode, so the range has to be enforced here.
        if (!(button ? IsWhole(j[1], 0, 2) : IsWhole(j[1], 1, vx::kKeyCodeCount - 1)) || !j[2].is_boolean())
            return false;
        in.id = j[1].get<int>();
        in.down = j[2].get<bool>();
        return true;
    }
    if (tag == "x" && j.size() == 2 && j[1].is_string() &&
        j[1].get_ref<const std::string&>().size() <= kMaxTextBytes) {
        in.kind = vx::FedInput::Kind::Text;
        in.text = j[1].get<std::string>();
        return true;
    }
    if (tag == "c" && j.size() == 2 && j[1].is_string() &&
        j[1].get_ref<const std::string&>().size() <= kMaxTextBytes) {
        out.kind = ReplayEvent::Kind::Click;
        out.name = j[1].get<std::string>();
        return true;
    }
    if (tag == "p" && j.size() == 1) {
        out.kind = ReplayEvent::Kind::Pause;
        return true;
    }
    return false;
}

bool ParseStart(const json& j, Replay& out, std::string& why)
{
    if (!j.is_object() || !j.contains("args") || !j["args"].is_array() || j["args"].size() > kMaxArgs) {
        why = "the start line has no option list";
        return false;
    }
    for (const json& a : j["args"]) {
        if (!a.is_string() || a.get_ref<const std::string&>().size() > kMaxTextBytes) {
            why = "an option is not text";
            return false;
        }
        out.args.push_back(a.get<std::string>());
    }
    // A missing key yields null, which fails the object test just as a value of the wrong type
    // does.
    const json files = j.value("files", json());
    if (!files.is_object()) {
        why = "the start line has no store files";
        return false;
    }
    // Walks the expected names instead of those in the line, so a missing store file is an error,
    // an extra one is ignored, and out.files keeps the order of ReplayStoreFiles. Null records
    // that the file did not exist.
    for (const std::string& name : ReplayStoreFiles()) {
        if (!files.contains(name) || !(files[name].is_null() || files[name].is_string())) {
            why = "the start line lacks the store file " + name;
            return false;
        }
        if (files[name].is_null())
            out.files.emplace_back(name, std::nullopt);
        else
            out.files.emplace_back(name, files[name].get<std::string>());
    }
    const json clock = j.value("clock", json());
    // A negative or fractional number is not held as unsigned and is refused below. Null or no key
    // leaves clockStart empty, which makes playback use the recorded wall clock readings.
    if (clock.is_number_unsigned())
        out.clockStart = clock.get<uint64_t>();
    else if (!clock.is_null()) {
        why = "the start line's clock is not a date";
        return false;
    }
    if (!DecodeDevice(j.value("device", json()), out.device)) {
        why = "the start line's screen is not [width, height, dpi, platform, mouse, haptics, safe area]";
        return false;
    }
    return true;
}

// The caller keeps frame and dt between lines. From -1, lines with d of 1 and then 5 land on
// frames 0 and 5. Since d is at least 1, frame numbers strictly rise, as playback needs because it
// looks only at the next entry.
bool ParseFrame(const json& j, int& frame, double& dt, Replay& out, std::string& why)
{
    if (!j.is_object() || !IsWhole(j.value("d", json()), 1, 100000000)) {
        why = "a frame line has no frame step \"d\"";
        return false;
    }
    // ParseReplay stops at a frame not below the end frame. With that and d both capped at
    // 100000000, the sum stays under 200000000 and fits an int.
    frame += j["d"].get<int>();
    ReplayFrame f;
    f.frame = frame;
    if (j.contains("dt")) {
        if (!IsNumber(j["dt"]) || !(j["dt"].get<double>() > 0 && j["dt"].get<double>() <= 1)) {
            why = "a frame time is not from 0 to 1 second";
            return false;
        }
        dt = j["dt"].get<double>();
    }
    // dt starts at 0 in ParseReplay, so this fails only while no line has given a time; later
    // lines may leave it out and keep the previous one.
    if (!(dt > 0)) {
        why = "the first frame line has no frame time";
        return false;
    }
    f.dt = dt;
    if (j.contains("in")) {
        if (!j["in"].is_array()) {
            why = "a frame's input is not a list";
            return false;
        }
        for (const json& e : j["in"]) {
            ReplayEvent event;
            if (!DecodeEvent(e, event)) {
                why = "an input event is malformed: " + e.dump().substr(0, 80);
                return false;
            }
            f.events.push_back(std::move(event));
        }
    }
    if (j.contains("w")) {
        if (!j["w"].is_array()) {
            why = "a frame's clock readings are not a list";
            return false;
        }
        // Readings are stored as differences and summed up again here. Without a clock start the
        // first one counts from 0, so 1000, 5, -2 becomes 1000, 1005, 1003.
        uint64_t last = out.wallReadings.empty() ? out.clockStart.value_or(0) : out.wallReadings.back();
        for (const json& w : j["w"]) {
            if (!w.is_number_integer()) {
                why = "a clock reading is not a whole number";
                return false;
            }
            // A negative difference becomes a huge unsigned number, and unsigned wrap-around turns
            // adding it into subtracting. That reproduces a wall clock that was set back.
            last += w.is_number_unsigned() ? w.get<uint64_t>() : uint64_t(w.get<int64_t>());
            out.wallReadings.push_back(last);
        }
    }
    if (j.contains("ad")) {
        if (!j["ad"].is_array()) {
            why = "a frame's advert outcomes are not a list";
            return false;
        }
        for (const json& a : j["ad"])
            out.adOutcomes.push_back(a);
    }
    if (j.contains("device")) {
        ReplayDevice d;
        if (!DecodeDevice(j["device"], d)) {
            why = "a screen change is not [width, height, dpi, platform, mouse, haptics, safe area]";
            return false;
        }
        f.device = d;
    }
    f.dumpNow = j.value("dump", 0) == 1;
    out.frames.push_back(std::move(f));
    return true;
}

} // namespace

// ParseStart demands an entry for each name here, so adding a name makes it refuse start lines
// written without it.
const std::vector<std::string>& ReplayStoreFiles()
{
    static const std::vector<std::string> names{"settings.json", "savegame.json", "remote_settings.json"};
    return names;
}

std::string ReplayBuildId()
{
    return VEXLO_BUILD_ID;
}

// Computed on the first call and kept for the rest of the process, so tables changed while the
// game runs do not alter the result.
std::string ReplayDataHash()
{
    // FNV-1a over the name and bytes of every table (the .json files: rules, levels, shop,
    // names, translations), in name order: the same tables give the same hash wherever they
    // are installed. The font is left out: the browser's page ships it cut down to the
    // characters the game shows, with the same shapes and widths.
    static const std::string hash = [] {
        std::vector<std::string> names;
        const std::string root = vx::DataDirectory();
        // Folders still to visit, relative to the root, with the empty path for the root itself;
        // the stack takes the place of recursion.
        std::vector<std::string> folders{""};
        while (!folders.empty()) {
            const std::string folder = folders.back();
            folders.pop_back();
            DIR* dir = ::opendir((root + "/" + folder).c_str());
            if (!dir) continue;
            while (dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") continue;
                const std::string relative = folder.empty() ? name : folder + "/" + name;
                struct stat info
                {
                };
                if (::stat((root + "/" + relative).c_str(), &info) != 0) continue;
                if (S_ISDIR(info.st_mode))
                    folders.push_back(relative);
                else if (S_ISREG(info.st_mode) && relative.size() > 5 &&
                         relative.compare(relative.size() - 5, 5, ".json") == 0)
                    names.push_back(relative);
            }
            ::closedir(dir);
        }
        // readdir promises no order, and the hash depends on the order in which files are mixed
        // in.
        std::sort(names.begin(), names.end());
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](const std::string& bytes) {
            for (unsigned char c : bytes)
                h = (h ^ c) * 1099511628211ull;
            // Marks the end of each string. Without it, the name ab with content c would hash the
            // same as the name a with content bc.
            h = (h ^ 0xff) * 1099511628211ull;
        };
        for (const std::string& name : names) {
            std::string bytes, error;
            vx::storage_detail::ReadWholeFile(root + "/" + name, bytes, error);
            mix(name);
            mix(bytes);
        }
        return Hex(h, 16);
    }();
    return hash;
}

// Works through a table, one byte at a time. The inversion on entry undoes the one on exit, so a
// text can be summed in pieces by passing each result to the next call, starting from 0.
uint32_t Crc32(uint32_t crc, const char* data, size_t size)
{
    static const auto table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::string ReplayWriter::Header(const std::string& build, const std::string& dataHash)
{
    return Line(json{{"vexlo_replay", kReplayFormat}, {"build", build}, {"data", dataHash}});
}

std::string ReplayWriter::Line(const json& line)
{
    // Indent -1 keeps the record on one line, and the dump escapes newlines inside strings; the
    // reader relies on both as it splits at newlines. The replace handler substitutes invalid
    // UTF-8, where the default one would throw.
    std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    crc = Crc32(crc, text.data(), text.size());
    return text;
}

// The text must be exactly what goes into the file, newline included and in file order, or the
// trailer's checksum will not match.
void ReplayWriter::Count(std::string_view text)
{
    crc = Crc32(crc, text.data(), text.size());
}

// This line stays out of the sum because it carries the result. crc is not reset, so another file
// needs a new writer.
std::string ReplayWriter::Trailer(int endFrame)
{
    return json{{"end", endFrame}, {"crc", Hex(crc, 8)}}.dump() + "\n";
}

json EncodeReplayDevice(const ReplayDevice& d)
{
    return json::array({d.width, d.height, d.dpi, d.platform, d.simulateMouse, d.haptics, d.safeArea.x,
                        d.safeArea.y, d.safeArea.width, d.safeArea.height});
}

bool ParseReplay(const std::string& text, Replay& out, std::string& error)
{
    out = Replay{};
    const size_t firstEnd = text.find('\n');
    const json header = json::parse(text.substr(0, firstEnd), nullptr, false);
    if (header.is_discarded() || !header.is_object() || !header.contains("vexlo_replay")) {
        error = "not a vexlo replay";
        return false;
    }
    // The trailer is the last line; the checksum covers every byte before it.
    size_t end = text.size();
    // Finds the last line whether or not the file ends in newlines.
    while (end > 0 && text[end - 1] == '\n')
        --end;
    const size_t trailerStart = text.rfind('\n', end == 0 ? 0 : end - 1);
    const json trailer =
        trailerStart == std::string::npos
            ? json()
            : json::parse(text.substr(trailerStart + 1, end - trailerStart - 1), nullptr, false);
    if (firstEnd == std::string::npos || trailerStart == std::string::npos || trailer.is_discarded() ||
        !trailer.is_object() || !trailer.contains("crc") || !trailer["crc"].is_string() ||
        !IsWhole(trailer.value("end", json()), 0, 100000000)) {
        error = "cut short (no end line): the file is truncated";
        return false;
    }
    // trailerStart is the newline before the trailer; the + 1 includes it, as Line did when
    // writing.
    const std::string crc = Hex(Crc32(0, text.data(), trailerStart + 1), 8);
    if (trailer["crc"].get<std::string>() != crc) {
        error = "damaged: its checksum does not match its contents";
        return false;
    }
    // Tested after the checksum, so a damaged format digit is reported as damage and not as
    // another format. The range test keeps get<int> to values that fit.
    if (!IsWhole(header["vexlo_replay"], 1, 1000000) || header["vexlo_replay"].get<int>() != kReplayFormat) {
        error = "written in replay format " + header["vexlo_replay"].dump() + "; this build reads format " +
                std::to_string(kReplayFormat);
        return false;
    }
    out.build = header.value("build", std::string());
    out.dataHash = header.value("data", std::string());
    if (out.build != ReplayBuildId() || out.dataHash != ReplayDataHash()) {
        error = "recorded by another version of the game (build " + out.build + ", data " + out.dataHash +
                "; this is build " + ReplayBuildId() + ", data " + ReplayDataHash() + ")";
        return false;
    }
    out.endFrame = trailer["end"].get<int>();

    size_t at = firstEnd + 1;
    int lineNumber = 1;
    int frame = -1;
    double dt = 0;
    bool started = false;
    while (at < trailerStart + 1) {
        const size_t lineEnd = text.find('\n', at);
        ++lineNumber;
        const json line = json::parse(text.substr(at, lineEnd - at), nullptr, false);
        at = lineEnd + 1;
        std::string why;
        // The conditions do the work: a failed parse takes an empty branch because why is already
        // filled. The last test sees only lines that parsed. Frames count from 0, so with an end
        // of 3600 the highest allowed is 3599.
        if (line.is_discarded())
            why = "not JSON";
        else if (!started && !ParseStart(line, out, why))
            ;
        else if (started && !ParseFrame(line, frame, dt, out, why))
            ;
        else if (frame >= out.endFrame && started)
            why = "a frame after the end";
        started = true;
        if (!why.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        }
    }
    if (!started) {
        error = "it has no start line";
        return false;
    }
    return true;
}

bool LoadReplay(const std::string& path, Replay& out, std::string& error)
{
    std::string text, why;
    switch (vx::storage_detail::ReadWholeFile(path, text, why, kMaxReplayBytes)) {
    case vx::storage_detail::ReadResult::Ok:
        break;
    case vx::storage_detail::ReadResult::Missing:
        error = "replay " + path + ": no such file";
        return false;
    case vx::storage_detail::ReadResult::TooLarge:
        error = "replay " + path + ": larger than " + std::to_string(kMaxReplayBytes >> 20) + " MiB";
        return false;
    case vx::storage_detail::ReadResult::Failed:
        error = "replay " + path + ": " + why;
        return false;
    }
    if (!ParseReplay(text, out, why)) {
        error = "replay " + path + ": " + why;
        return false;
    }
    return true;
}

} // namespace vexlo::app
