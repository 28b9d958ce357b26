/*
 * Loads the skins from JSON and deals them out at random. Drawing works like a bag: temporaryList
 * holds pointers into list, each draw takes one out, and an empty bag is refilled, so a skin does
 * not return until the bag has run out. The draw for computer snakes repeats until a skin clashes
 * with neither the player nor the ground. Loading builds a separate list and swaps it in only when
 * every entry has been accepted.
 */
#include "game/skins/snake_skins_list_so.h"

#include "game/options/color_vision.h"
#include "game/options/color_vision_simulation.h"
#include "game/options/player_options.h"
#include "game/pickups/ground_skin.h"
#include "game/util/json_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace vexlo {

void SnakeSkinsListSO::OnEnable(uint32_t seed)
{
    lookRandom.Seed(seed);
    ResetTemporaryList();
}

void SnakeSkinsListSO::ResetTemporaryList()
{
    temporaryList.clear();
    temporaryList.reserve(list.size());
    // The bag holds addresses of elements in list, so it must be emptied whenever list is
    // replaced, as LoadFromText does.
    for (const SnakeSkinSO& skin : list)
        temporaryList.push_back(&skin);
}

const SnakeSkinSO* SnakeSkinsListSO::GetRandomUniqueSkin()
{
    if (temporaryList.empty()) ResetTemporaryList();
    // Still empty after a refill means that no skins are loaded, and callers get null.
    if (temporaryList.empty()) return nullptr;
    const int i = lookRandom.Range(0, int(temporaryList.size()));
    const SnakeSkinSO* skin = temporaryList[size_t(i)];
    temporaryList.erase(temporaryList.begin() + i);
    return skin;
}

namespace {

// Calls `visit` with every colour a renderer of the skin can wear (the head's, then each body
// material's) as `mode`'s viewer sees it, until it returns false; false when stopped early.
// The palette's kept colours serve when they are for `mode`.
template <class Visit> bool EachSeenColor(const SnakeSkinSO& skin, ColorVisionMode mode, Visit&& visit)
{
    // Kept colours count only for the mode they were made for; for another mode the colours are
    // simulated from the materials on the spot. Missing materials are skipped.
    if (skin.seenMode == mode && !skin.seenColors.empty()) {
        for (const CieLab& lab : skin.seenColors)
            if (!visit(lab)) return false;
        return true;
    }
    const auto seen = [mode](const vx::Color& c) {
        return ColorVisionSimulation::ToLab(ColorVisionSimulation::Simulate(mode, c));
    };
    if (skin.materialType_headMaterial && !visit(seen(skin.materialType_headMaterial->color))) return false;
    for (const vx::MaterialPtr& m : skin.bodyMaterials)
        if (m && !visit(seen(m->color))) return false;
    return true;
}

} // namespace

double SnakeSkinsListSO::ClosestColorDifference(const SnakeSkinSO& x, const SnakeSkinSO& y,
                                                ColorVisionMode mode, double enough)
{
    // Compares every colour of x with every colour of y, but stops both loops as soon as a pair
    // falls below enough. With enough at 10 and differences of 14, 8 and 3, the result is 8. A
    // result below enough therefore means only that such a pair exists, not that it is the
    // closest. If either skin has no colours, the result stays at 1e9.
    double closest = 1e9;
    EachSeenColor(x, mode, [&](const CieLab& a) {
        return EachSeenColor(y, mode, [&](const CieLab& b) {
            closest = std::min(closest, ColorVisionSimulation::Ciede2000(a, b));
            return closest >= enough;
        });
    });
    return closest;
}

bool SnakeSkinsListSO::LooksLikePlayerOrGround(const SnakeSkinSO& skin, const SnakeSkinSO* localPlayerSkin,
                                               ColorsEnum groundClass)
{
    // The cheap tests come first: the same asset, or the same main colour. The pairwise comparison
    // runs only when a colour-vision mode is on.
    if (localPlayerSkin &&
        (&skin == localPlayerSkin || SnakeSkinSO::SameColor(skin.color, localPlayerSkin->color)))
        return true;
    // A player who sees colour in a weak way must not meet a snake with any colour of theirs.
    const ColorVisionMode mode = PlayerOptionsStore::Current().colorVision;
    // The same limit serves as the stopping point and as the threshold, so stopping early cannot
    // change the answer.
    if (localPlayerSkin && mode != ColorVisionMode::Off &&
        ClosestColorDifference(skin, *localPlayerSkin, mode, ColorVisionPalette::kMinDifference) <
            ColorVisionPalette::kMinDifference)
        return true;
    // None means no class, so two None values must not count as a match.
    return skin.colorToPreventGroundVisibility != ColorsEnum::None && groundClass != ColorsEnum::None &&
           skin.colorToPreventGroundVisibility == groundClass;
}

const SnakeSkinSO*
SnakeSkinsListSO::GetRandomUniqueSkin_FromPlayer_FromGround(const SnakeSkinSO* localPlayerSkin,
                                                            const GroundSkin* groundSkin)
{
    // Without a ground skin the class is None, which switches the ground test off.
    const ColorsEnum groundClass = groundSkin ? groundSkin->colorToPreventVisibility : ColorsEnum::None;
    const SnakeSkinSO* skin = GetRandomUniqueSkin();
    // Rejected skins stay out of the bag until its next refill, which can happen within this loop.
    // The limit ends the search when every skin clashes; the last one drawn is then returned
    // although it clashes.
    for (int i = 0; i < 2500 && skin && LooksLikePlayerOrGround(*skin, localPlayerSkin, groundClass); ++i)
        skin = GetRandomUniqueSkin();
    return skin;
}

const SnakeSkinSO* SnakeSkinsListSO::Find(const std::string& skinID) const
{
    // Loading refuses repeated ids, so the first match is the only one. The pointer leads into
    // list and lasts until the next successful load.
    for (const SnakeSkinSO& skin : list)
        if (skin.skinID == skinID) return &skin;
    return nullptr;
}

bool SnakeSkinsListSO::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file (expected the snake skin list)";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadFromText(text.str(), path, error);
}

namespace {

using nlohmann::json;

// Reads one skin's fields; each reader names the field it rejects.
class SkinReader
{
public:
    // Keeps references to the entry, the source name and the error text, so all three must outlive
    // the reader. The prefix places a message in the list, such as "skins[3].", counting from
    // zero.
    SkinReader(const json& entry, const std::string& source, size_t index, std::string& error)
        : entry(entry), source(source), prefix("skins[" + std::to_string(index) + "]."), error(error)
    {
    }

    bool Fail(const std::string& field, const std::string& expected)
    {
        // Always returns false, so a reader can report and give up in one return statement.
        error = source + ": field \"" + prefix + field + "\": expected " + expected;
        return false;
    }

    bool Has(const char* field) const { return entry.contains(field); }

    bool String(const char* field, std::string& out, bool required)
    {
        // A missing optional field counts as success and leaves out untouched. The other readers
        // do the same, so callers set the default before they read.
        if (!Has(field)) return required ? Fail(field, "a non-empty string (missing)") : true;
        const json& v = entry[field];
        if (!v.is_string() || v.get<std::string>().empty()) return Fail(field, "a non-empty string");
        out = v.get<std::string>();
        return true;
    }

    bool ColorValue(const json& v, const std::string& field, vx::Color& out)
    {
        bool ok = false;
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // Only the seven-character form gets as far as FromHex; for anything else ok stays
            // false and the field is rejected.
            if (s.size() == 7 && s[0] == '#') out = vx::Color::FromHex(s, ok);
        }
        return ok ? true : Fail(field, "a colour \"#RRGGBB\"");
    }

    bool Color(const char* field, vx::Color& out, bool required)
    {
        if (!Has(field)) return required ? Fail(field, "a colour \"#RRGGBB\" (missing)") : true;
        return ColorValue(entry[field], field, out);
    }

    bool Bool(const char* field, bool& out)
    {
        if (!Has(field)) return true;
        if (!entry[field].is_boolean()) return Fail(field, "true or false");
        out = entry[field].get<bool>();
        return true;
    }

    bool Positive(const char* field, float& out)
    {
        if (!Has(field)) return true;
        const json& v = entry[field];
        // Zero and negative numbers are refused, and so are values above 1000.
        if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > 1000)
            return Fail(field, "a number > 0");
        out = float(v.get<double>());
        return true;
    }

    bool Int(const char* field, int& out, int lo, int hi)
    {
        if (!Has(field)) return true;
        const json& v = entry[field];
        const std::string range = "an integer from " + std::to_string(lo) + " to " + std::to_string(hi);
        if (!JsonIntInRange(v, lo, hi, out)) return Fail(field, range);
        return true;
    }

    template <class E>
    bool Choice(const char* field, E& out, std::initializer_list<std::pair<const char*, E>> choices)
    {
        if (!Has(field)) return true;
        std::string names;
        for (const auto& [name, value] : choices) {
            // A value that is not a string matches no choice and ends in the same message, which
            // lists the names gathered along the way.
            if (entry[field].is_string() && entry[field].get<std::string>() == name) {
                out = value;
                return true;
            }
            names += names.empty() ? std::string("\"") + name + "\"" : std::string(", \"") + name + "\"";
        }
        return Fail(field, "one of " + names);
    }

    bool Colors(const char* field, std::vector<vx::Color>& out)
    {
        if (!Has(field)) return true;
        const json& v = entry[field];
        if (!v.is_array() || v.empty() || v.size() > 16) return Fail(field, "an array of 1 to 16 colours");
        // The default is dropped only once the array has a valid size. A bad colour further on
        // leaves out partly filled, which does no harm because the whole load is then abandoned.
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            vx::Color c;
            if (!ColorValue(v[i], std::string(field) + "[" + std::to_string(i) + "]", c)) return false;
            out.push_back(c);
        }
        return true;
    }

private:
    const json& entry;
    const std::string& source;
    std::string prefix;
    std::string& error;
};

bool ReadSkin(const json& entry, const std::string& source, size_t index, SnakeSkinSO& skin,
              std::string& error)
{
    SkinReader r(entry, source, index, error);
    // Has to come before any field is read, because looking up a field by name needs a JSON
    // object.
    if (!entry.is_object()) return r.Fail("id", "an object for each skin");
    vx::Color headColor;
    if (!r.String("id", skin.skinID, true) || !r.Color("color", skin.color, true)) return false;
    // The id doubles as the AI name unless aiName replaces it, so this line must follow the
    // reading of the id. The head colour below falls back to the main colour in the same way.
    skin.skinAIName = skin.skinID;
    if (!r.String("aiName", skin.skinAIName, false)) return false;
    headColor = skin.color;
    if (!r.Color("headColor", headColor, false)) return false;
    if (!r.Choice("headShape", skin.headShape,
                  {{"round", SkinHeadShape::Round},
                   {"wide", SkinHeadShape::Wide},
                   {"snout", SkinHeadShape::Snout}}))
        return false;
    if (!r.Choice("pattern", skin.bodyPattern,
                  {{"solid", SkinBodyPattern::Solid},
                   {"alternate", SkinBodyPattern::Alternate},
                   {"stripes", SkinBodyPattern::Stripes},
                   {"gradient", SkinBodyPattern::Gradient}}))
        return false;
    skin.bodyColors = {skin.color};
    if (!r.Colors("bodyColors", skin.bodyColors)) return false;
    // The default palette holds just the main colour, so a pattern without bodyColors is refused
    // here.
    if (skin.bodyPattern != SkinBodyPattern::Solid && skin.bodyColors.size() < 2)
        return r.Fail("bodyColors", "at least 2 colours for a patterned body");
    // The default depends on the pattern, so the pattern must already be read: 8 parts for a
    // gradient, 2 otherwise.
    skin.patternLength = skin.bodyPattern == SkinBodyPattern::Gradient ? 8 : 2;
    if (!r.Int("patternLength", skin.patternLength, 1, 64)) return false;
    // With fewer steps than colours some stops would never be shown. Five colours over 4 steps
    // would give t = 0, 1.33, 2.67 and 4, passing over the three in the middle.
    if (skin.bodyPattern == SkinBodyPattern::Gradient && skin.patternLength < int(skin.bodyColors.size()))
        return r.Fail("patternLength", "at least as many parts as the gradient has colours");
    if (!r.Color("emission", skin.bodyEmission, false)) return false;
    if (!r.Bool("eyes", skin.TryShowEyesV1) || !r.Bool("outline", skin.showHeadOutline) ||
        !r.Color("outlineColor", skin.headOutlineColor, false))
        return false;
    if (!r.Choice("groundClass", skin.colorToPreventGroundVisibility,
                  {{"None", ColorsEnum::None}, {"White", ColorsEnum::White}}))
        return false;
    if (!r.Positive("minDistanceToHead", skin.minDistanceToHead) ||
        !r.Positive("minDistanceToHeadIncrement", skin.minDistanceToHeadIncrement) ||
        !r.Positive("spawnDistance", skin.spawnDistance) ||
        !r.Positive("spawnDistanceIncrement", skin.spawnDistanceIncrement) ||
        !r.Int("firstBodyPartToPulseIndex", skin.firstBodyPartToPulseIndex, 0, 500))
        return false;

    skin.type = SnakeSkinSO::typeEnum::material;
    // Must follow the id, colours, pattern, length and emission, since the body materials are made
    // from all of them.
    skin.BuildMaterials();
    skin.materialType_headMaterial = vx::Material::Create(skin.skinID + "_Head", headColor);
    skin.materialType_headMaterial->emissionColor = skin.bodyEmission;
    skin.eyeMaterial = vx::Material::Create(skin.skinID + "_Eye", vx::Color(0.97f, 0.97f, 0.95f, 1));
    skin.pupilMaterial = vx::Material::Create(skin.skinID + "_Pupil", vx::Color(0.04f, 0.04f, 0.06f, 1));
    return true;
}

} // namespace

bool SnakeSkinsListSO::LoadFromText(const std::string& text, const std::string& sourceName,
                                    std::string& error)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported through error.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = sourceName + ": not valid JSON (expected an object with a \"skins\" array)";
        return false;
    }
    // The order matters: each test makes sure that the next one can be carried out.
    if (!root.is_object() || !root.contains("skins") || !root["skins"].is_array() || root["skins"].empty()) {
        error = sourceName + ": field \"skins\": expected an array of at least one skin";
        return false;
    }
    // A failure in any entry returns before list is touched, so the skins loaded earlier remain in
    // use.
    std::deque<SnakeSkinSO> parsed;
    std::set<std::string> ids;
    const json& entries = root["skins"];
    for (size_t i = 0; i < entries.size(); ++i) {
        SnakeSkinSO& skin = parsed.emplace_back();
        if (!ReadSkin(entries[i], sourceName, i, skin, error)) return false;
        // The insert reports false when the id is already in the set.
        if (!ids.insert(skin.skinID).second) {
            error = sourceName + ": field \"skins[" + std::to_string(i) + "].id\": expected a unique id (\"" +
                    skin.skinID + "\" is used twice)";
            return false;
        }
    }
    // Pointers to skins of the old list end here, so those in the bag are dropped as well; the
    // next draw refills it from the new list.
    list = std::move(parsed);
    temporaryList.clear();
    return true;
}

} // namespace vexlo
