/*
 * Turns the two JSON texts into catalogues of orb looks, groups and ground skins, checking the
 * fields it reads. The file loaders hand the whole text to the FromText functions, which build a
 * local catalogue and move it into the caller's only once everything has passed, so a failed load
 * leaves the caller's catalogue as it was. Orb looks are loaded first, because groups point at
 * looks and grounds point at groups; the energy catalogue must therefore outlive the use of the
 * grounds' group pointers. The first wrong field stops the load and is named in the caller's error
 * string.
 */
#include "game/pickups/ground_skins_file.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace vexlo {
namespace {

using Json = nlohmann::json;

// `expected` is only wording for the message, and `text` is left alone when the file cannot be
// opened.
bool ReadWholeFile(const std::string& path, std::string& text, const char* expected, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file (expected " + expected + ")";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Reads the fields of one object, or says which field was wrong and what was expected.
class Fields
{
public:
    // Keeps references to the object and the error string, so both must outlive the reader.
    Fields(const Json& object, std::string where, std::string& error)
        : object(object), where(std::move(where)), error(error)
    {
    }

    // Returns false, so a caller can report the fault and give up in one return statement.
    bool Fail(const char* name, const std::string& what)
    {
        // `where` comes in with its quote still open and this line closes it: grounds.json: field
        // "grounds[2] becomes grounds.json: field "grounds[2].color": and then the expectation.
        error = where + "." + name + "\": " + what;
        return false;
    }

    // A required field: missing, of another type and empty all fail with the same message.
    bool Name(const char* name, std::string& out)
    {
        auto it = object.find(name);
        if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
            return Fail(name, "expected a non-empty string");
        out = it->get<std::string>();
        return true;
    }

    // A missing field succeeds and keeps what the caller put in `out`, which is how defaults work
    // in the optional readers here. An empty string passes, unlike in Name, but an explicit null
    // fails because it is not a string.
    bool OptionalString(const char* name, std::string& out)
    {
        auto it = object.find(name);
        if (it == object.end()) return true;
        if (!it->is_string()) return Fail(name, "expected a string");
        out = it->get<std::string>();
        return true;
    }

    bool Bool(const char* name, bool& out)
    {
        auto it = object.find(name);
        if (it == object.end()) return true;
        if (!it->is_boolean()) return Fail(name, "expected true or false");
        out = it->get<bool>();
        return true;
    }

    bool Number(const char* name, float& out, float lo, float hi)
    {
        auto it = object.find(name);
        if (it == object.end()) return true;
        // The range is checked on the double, before narrowing: with a top of 1, 1.00000001 is
        // refused although it would round to 1 as a float. Both ends are allowed.
        if (!it->is_number() || !(it->get<double>() >= lo && it->get<double>() <= hi))
            return Fail(name, "expected a number from " + Text(lo) + " to " + Text(hi));
        out = it->get<float>();
        return true;
    }

    bool Color(const char* name, vx::Color& out, bool required)
    {
        auto it = object.find(name);
        if (it == object.end())
            return required ? Fail(name, "missing (expected a colour such as \"#RRGGBB\")") : true;
        bool ok = false;
        // `ok` starts false, so a value that is not a string fails with the same message as a
        // string that is no colour.
        if (it->is_string()) out = vx::Color::FromHex(it->get<std::string>(), ok);
        return ok ? true : Fail(name, "expected a colour such as \"#RRGGBB\"");
    }

    // Reads exactly `n` numbers into `out`, which must have room for them, or leaves `out` alone
    // when the field is missing or wrong.
    bool Vector(const char* name, float* out, size_t n)
    {
        auto it = object.find(name);
        if (it == object.end()) return true;
        bool ok = it->is_array() && it->size() == n;
        // A wrong size makes `ok` false before the first turn, so no element past the end is
        // looked at.
        for (size_t i = 0; ok && i < n; ++i)
            ok = (*it)[i].is_number() && (*it)[i].get<double>() >= -1e4 && (*it)[i].get<double>() <= 1e4;
        if (!ok)
            return Fail(name, "expected " + std::to_string(n) + " numbers, such as [1, 1" +
                                  (n == 3 ? ", 1]" : "]"));
        // Copied only after every element has passed, so a bad last number does not leave a
        // half-written vector.
        for (size_t i = 0; i < n; ++i)
            out[i] = (*it)[i].get<float>();
        return true;
    }

    bool Vector3(const char* name, vx::Vector3& v)
    {
        // Starts from the current value, because Vector leaves the array alone when the field is
        // missing and the copy back below runs all the same.
        float f[3] = {v.x, v.y, v.z};
        if (!Vector(name, f, 3)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }

private:
    // A stream prints 2 as "2", where std::to_string would put "2.000000" into the message.
    static std::string Text(float f)
    {
        std::ostringstream s;
        s << f;
        return s.str();
    }

    const Json& object;
    std::string where;
    std::string& error;
};

// Tries each kind below Named, so a mesh kind placed after Named in the enum could not be chosen
// from the file. The match is exact, including case, and `out` changes only on a match.
bool ParseMesh(const std::string& text, vx::MeshKind& out)
{
    for (int k = 0; k < int(vx::MeshKind::Named); ++k)
        if (text == vx::ToString(vx::MeshKind(k))) {
            out = vx::MeshKind(k);
            return true;
        }
    return false;
}

// Fills `look` from one entry of "looks". Vectors and the glow plane switch go straight into
// `look`, so a missing one keeps the value `look` came with; the locals above the reads hold the
// defaults for the rest.
bool ReadLook(const Json& entry, const std::string& where, EnergySkinSO& look, std::string& error)
{
    if (!entry.is_object()) {
        error = where + "\": expected an object";
        return false;
    }
    Fields read(entry, where, error);
    std::string mesh = "Sphere";
    vx::Color color, emission = vx::Color::black();
    float glow = 1, glowAlpha = 0.35f;
    // The chain stops at the first reader that fails, so the message names the first bad field in
    // this order, not in the order of the file.
    if (!read.Name("name", look.name) || !read.OptionalString("mesh", mesh) ||
        !read.Color("color", color, true) || !read.Color("emission", emission, false) ||
        !read.Number("glow", glow, 0, 2) || !read.Vector3("meshLocalPosition", look.meshLocalPosition) ||
        !read.Vector3("meshRotationEuler", look.meshRotationEuler) ||
        !read.Vector3("meshLocalScale", look.meshLocalScale) ||
        !read.Vector3("artParentRotationEuler", look.artParentRotationEuler) ||
        !read.Bool("glowPlaneActive", look.glowPlaneActive) ||
        !read.Vector3("glowPlaneScale", look.glowPlaneScale) ||
        !read.Number("glowPlaneAlpha", glowAlpha, 0, 1))
        return false;
    if (!ParseMesh(mesh, look.mesh))
        return read.Fail("mesh", "expected Sphere, Cube, Cylinder, Disc, Quad, Capsule or Cone, not \"" +
                                     mesh + "\"");
    // The materials are made only now, when all fields have passed, and take their names from the
    // look.
    look.material = vx::Material::Create("Energy_" + look.name, color);
    look.material->emissionColor = emission;
    look.material->glow = glow;
    // The glow plane takes the look's own colour with the alpha replaced: without "glowPlaneAlpha"
    // it is 0.35, whatever alpha the colour had.
    vx::Color tint = color;
    tint.a = glowAlpha;
    look.glowPlaneMaterial = vx::Material::Create("EnergyGlow_" + look.name, tint);
    return true;
}

// "Object" is recognised here too, so that ReadGround can refuse it with a reason of its own
// instead of as an unknown word.
bool ParseGroundType(const std::string& text, GroundTypesEnum& out)
{
    static const std::pair<const char*, GroundTypesEnum> kTypes[] = {
        {"Object", GroundTypesEnum::Object},
        {"ColrShader", GroundTypesEnum::ColrShader},
        {"textureUnlit", GroundTypesEnum::textureUnlit},
        {"ColrShaderWithTexture", GroundTypesEnum::ColrShaderWithTexture}};
    for (const auto& t : kTypes)
        if (text == t.first) {
            out = t.second;
            return true;
        }
    return false;
}

// Reads one ground in two passes: first the type and range of each field, then the rules that tie
// fields to each other, to the energy catalogue and to the known patterns.
bool ReadGround(const Json& entry, const std::string& where, const EnergySkinsCatalogue& energy,
                GroundSkinDescription& g, std::string& error)
{
    if (!entry.is_object()) {
        error = where + "\": expected an object";
        return false;
    }
    Fields read(entry, where, error);
    std::string type = "ColrShader", group, colorClass = "None";
    float tiling[2] = {1, 1};
    if (!read.Name("name", g.name) || !read.OptionalString("groundType", type) ||
        !read.Name("energySkinGroup", group) || !read.Bool("waterEnabled", g.waterEnabled) ||
        !read.Color("cameraColor", g.cameraColor, true) || !read.Color("color", g.color, true) ||
        !read.OptionalString("texture", g.texture) || !read.Vector("textureTiling", tiling, 2) ||
        !read.Color("bridgeColor", g.bridgeColor, false) ||
        !read.OptionalString("colorToPreventVisibility", colorClass) || !read.Bool("isNew", g.isNew) ||
        !read.Bool("inRotation", g.inRotation))
        return false;
    if (!ParseGroundType(type, g.groundType))
        return read.Fail("groundType", "expected Object, ColrShader, textureUnlit or ColrShaderWithTexture");
    if (g.groundType == GroundTypesEnum::Object)
        return read.Fail("groundType", "expected a shared-ground type (the arena has one ground object)");
    // This points into `energy` and owns nothing.
    g.energySkinGroup = energy.FindGroup(group);
    if (!g.energySkinGroup)
        return read.Fail("energySkinGroup",
                         "expected the name of a group of energy_skins.json, not \"" + group + "\"");
    // GroundPatternId gives 0 for an empty name as well as for an unknown one, so the empty case
    // is let through here and judged by the next check.
    if (!g.texture.empty() && GroundPatternId(g.texture) == 0)
        return read.Fail("texture",
                         "expected checker, hex, rings, stripes, dots, grid, waves or sectors, not \"" +
                             g.texture + "\"");
    if (g.groundType != GroundTypesEnum::ColrShader && g.texture.empty())
        return read.Fail("texture", "expected a texture for a textured ground type");
    // Vector accepts anything from -10000 to 10000, so zero and negative repeats have to be
    // refused here.
    if (!(tiling[0] > 0 && tiling[1] > 0)) return read.Fail("textureTiling", "expected two numbers above 0");
    g.textureTiling = {tiling[0], tiling[1]};
    // The file may use only these two names, whatever else ColorsEnum holds.
    if (colorClass == "None")
        g.colorToPreventVisibility = ColorsEnum::None;
    else if (colorClass == "White")
        g.colorToPreventVisibility = ColorsEnum::White;
    else
        return read.Fail("colorToPreventVisibility", "expected None or White");
    return true;
}

// The array `name` of `root`, not empty, or an error.
const Json* ArrayField(const Json& root, const char* name, const std::string& sourceName, const char* what,
                       std::string& error)
{
    // The caller must have checked that `root` is an object. The pointer returned leads into
    // `root` and is good only while `root` lives.
    auto it = root.find(name);
    if (it == root.end() || !it->is_array() || it->empty()) {
        error = sourceName + ": field \"" + name + "\": expected an array of at least one " + what;
        return nullptr;
    }
    return &*it;
}

} // namespace

const EnergySkinGroupSO* EnergySkinsCatalogue::FindGroup(const std::string& name) const
{
    for (const auto& g : groups)
        if (g->name == name) return g.get();
    return nullptr;
}

bool LoadEnergySkinsFromText(const std::string& text, const std::string& sourceName,
                             EnergySkinsCatalogue& out, std::string& error)
{
    // The last argument turns exceptions off: bad JSON comes back as a discarded value. Valid JSON
    // that is not an object, such as a bare array, is refused as well, since the lookups below
    // need keys.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = sourceName +
                ": not valid JSON (expected an object with \"looks\", \"groups\" and \"defaultGroup\")";
        return false;
    }
    EnergySkinsCatalogue c;
    const Json* looks = ArrayField(root, "looks", sourceName, "orb look", error);
    if (!looks) return false;
    for (size_t i = 0; i < looks->size(); ++i) {
        const std::string where = sourceName + ": field \"looks[" + std::to_string(i) + "]";
        auto look = std::make_unique<EnergySkinSO>();
        if (!ReadLook((*looks)[i], where, *look, error)) return false;
        // Groups refer to looks by name, so a second look of the same name would make that
        // reference ambiguous. The message names the later entry.
        for (const auto& other : c.looks)
            if (other->name == look->name) {
                error = where + ".name\": expected a unique name (\"" + look->name + "\" is used twice)";
                return false;
            }
        c.looks.push_back(std::move(look));
    }
    const Json* groups = ArrayField(root, "groups", sourceName, "group", error);
    if (!groups) return false;
    for (size_t i = 0; i < groups->size(); ++i) {
        const std::string where = sourceName + ": field \"groups[" + std::to_string(i) + "]";
        const Json& entry = (*groups)[i];
        if (!entry.is_object()) {
            error = where + "\": expected an object";
            return false;
        }
        Fields read(entry, where, error);
        auto group = std::make_unique<EnergySkinGroupSO>();
        if (!read.Name("name", group->name)) return false;
        if (c.FindGroup(group->name))
            return read.Fail("name", "expected a unique name (\"" + group->name + "\" is used twice)");
        const char* sizes[3] = {"smallEnergy", "mediumEnergy", "largeEnergy"};
        // Pointers to the three members let one loop fill them in the order of `sizes`; the two
        // arrays must stay in step.
        const EnergySkinSO** slots[3] = {&group->smallEnergy, &group->mediumEnergy, &group->largeEnergy};
        for (int s = 0; s < 3; ++s) {
            std::string look;
            if (!read.Name(sizes[s], look)) return false;
            // The search relies on the slot starting null: one that is still null afterwards had
            // no look of that name. The same look may serve several sizes.
            for (const auto& l : c.looks)
                if (l->name == look) *slots[s] = l.get();
            if (!*slots[s]) return read.Fail(sizes[s], "expected the name of a look, not \"" + look + "\"");
        }
        c.groups.push_back(std::move(group));
    }
    std::string defaultGroup;
    auto it = root.find("defaultGroup");
    // The order matters: the name is fetched only once the field is known to be a string. The
    // assignment inside the test stores the group and checks it for null at once.
    if (it == root.end() || !it->is_string() || !(c.defaultGroup = c.FindGroup(it->get<std::string>()))) {
        error = sourceName + ": field \"defaultGroup\": expected the name of a group";
        return false;
    }
    // The list holds plain pointers to the groups, in file order.
    for (const auto& g : c.groups)
        c.groupsList.list.push_back(g.get());
    // The looks and groups live on the heap, so the pointers between them survive the move. What
    // `out` held before is freed, and pointers taken from an earlier load die with it.
    out = std::move(c);
    return true;
}

bool LoadGroundSkinsFromText(const std::string& text, const std::string& sourceName,
                             const EnergySkinsCatalogue& energy, GroundSkinsCatalogue& out,
                             std::string& error)
{
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = sourceName + ": not valid JSON (expected an object with \"grounds\" and \"defaultSkin\")";
        return false;
    }
    GroundSkinsCatalogue c;
    const Json* grounds = ArrayField(root, "grounds", sourceName, "ground", error);
    if (!grounds) return false;
    std::set<std::string> names;
    for (size_t i = 0; i < grounds->size(); ++i) {
        const std::string where = sourceName + ": field \"grounds[" + std::to_string(i) + "]";
        GroundSkinDescription g;
        if (!ReadGround((*grounds)[i], where, energy, g, error)) return false;
        // insert reports false when the name is already in the set.
        if (!names.insert(g.name).second) {
            error = where + ".name\": expected a unique name (\"" + g.name + "\" is used twice)";
            return false;
        }
        c.grounds.push_back(std::move(g));
    }
    auto it = root.find("defaultSkin");
    // The field's own default of 0 is a valid index, so -1 is set to tell "not found" from the
    // first ground. A "defaultSkin" naming the third ground gives 2; a missing field or one of
    // another type stays at -1.
    c.defaultIndex = -1;
    if (it != root.end() && it->is_string())
        for (size_t i = 0; i < c.grounds.size(); ++i)
            if (c.grounds[i].name == it->get<std::string>()) c.defaultIndex = int(i);
    if (c.defaultIndex < 0) {
        error = sourceName + ": field \"defaultSkin\": expected the name of a ground";
        return false;
    }
    out = std::move(c);
    return true;
}

bool LoadEnergySkins(const std::string& path, EnergySkinsCatalogue& out, std::string& error)
{
    std::string text;
    // The text is parsed only if the read succeeded, and the path doubles as the source name in
    // messages.
    return ReadWholeFile(path, text, "the orb looks", error) &&
           LoadEnergySkinsFromText(text, path, out, error);
}

// `energy` must be loaded already: with an empty catalogue no ground can pass, as its group is not
// found.
bool LoadGroundSkins(const std::string& path, const EnergySkinsCatalogue& energy, GroundSkinsCatalogue& out,
                     std::string& error)
{
    std::string text;
    return ReadWholeFile(path, text, "the ground skins", error) &&
           LoadGroundSkinsFromText(text, path, energy, out, error);
}

} // namespace vexlo
