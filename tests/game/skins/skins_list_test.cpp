// The skin list: the shipped file, bad files, body patterns and the draw bag.

#include "engine/storage/data_path.h"
#include "game/pickups/ground_skin.h"
#include "game/skins/snake_skins_list_so.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vexlo {
namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void. On bad text the
// failure is recorded and the list is still returned, as it stands.
SnakeSkinsListSO LoadText(const std::string& text)
{
    SnakeSkinsListSO list;
    std::string error;
    EXPECT_TRUE(list.LoadFromText(text, "skins.json", error)) << error;
    return list;
}

// N plain skins "s0".."s(N-1)", each of its own colour unless `sameColor`.
std::string PlainSkins(int n, const char* extra = "")
{
    // Builds the JSON by hand. The extra text goes in right after the colour, inside each skin's
    // object, so it has to bring its own leading comma.
    std::string s = "{\"skins\": [";
    for (int i = 0; i < n; ++i) {
        char color[16];  // room for any int, so the compiler sees no truncation
        // The red byte is 10 * i + 5: skin 0 gets #054060, skin 6 gets 65 = 0x41, so #414060. At i
        // = 25 it reaches 255 = 0xFF; one more skin would need three hex digits and no longer form
        // a #RRGGBB colour, so n must stay at 26 or below.
        std::snprintf(color, sizeof color, "#%02X4060", 10 * i + 5);
        s += std::string(i ? "," : "") + "{\"id\": \"s" + std::to_string(i) + "\", \"color\": \"" + color +
             "\"" + extra + "}";
    }
    return s + "]}";
}

TEST(SkinsList, TheShippedFileHoldsTheShopsTwentyFourSkinsWithEveryKindOfLook)
{
    SnakeSkinsListSO list;
    std::string error;
    ASSERT_TRUE(list.Load(vx::DataPath("skins.json"), error)) << error;
    // The ids are compared position by position, so reordering the shipped file fails here as well
    // as adding or removing a skin.
    const std::vector<std::string> ids = {"classic", "ruby",        "ocean",  "sunflower", "tiger", "zebra",
                                          "candy",   "bumblebee",   "sunset", "aurora",    "lava",  "neon",
                                          "coral",   "mint",        "grape",  "frost",     "coal",  "rainbow",
                                          "python",  "coral_snake", "galaxy", "toxic",     "royal", "ghost"};
    ASSERT_EQ(list.list.size(), ids.size());
    std::set<SkinBodyPattern> patterns;
    std::set<SkinHeadShape> shapes;
    std::set<ColorsEnum> classes;
    bool emissive = false;
    // With j running below i, each pair of skins is compared once: 24 * 23 / 2 = 276 colour
    // comparisons.
    for (size_t i = 0; i < ids.size(); ++i) {
        const SnakeSkinSO& skin = list.list[i];
        EXPECT_EQ(skin.skinID, ids[i]);
        EXPECT_TRUE(skin.TryShowEyesV1) << skin.skinID;
        // A skin counts as complete only with both its head and its body material made.
        ASSERT_TRUE(skin.materialType_headMaterial && skin.materialType_bodyMaterial) << skin.skinID;
        patterns.insert(skin.bodyPattern);
        shapes.insert(skin.headShape);
        classes.insert(skin.colorToPreventGroundVisibility);
        // Adds up the three emission channels; a single skin with a sum above 0.05 is enough to
        // set the flag for good.
        emissive = emissive || skin.bodyEmission.r + skin.bodyEmission.g + skin.bodyEmission.b > 0.05f;
        // No two skins share a colour: a computer snake never looks like the player by colour alone.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(SnakeSkinSO::SameColor(skin.color, list.list[j].color)) << skin.skinID;
    }
    // The sets drop duplicates, so their sizes count the different values in use: 4 means solid,
    // alternate, stripes and gradient all occur in the file.
    EXPECT_EQ(patterns.size(), 4u);
    EXPECT_EQ(shapes.size(), 3u);
    EXPECT_EQ(classes.size(), 2u) << "a skin for each ground colour class";
    EXPECT_TRUE(emissive);
}

TEST(SkinsList, ABadFileNamesTheFileTheFieldAndWhatWasExpected)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Each text goes wrong in one place and is paired with a piece of the expected message. Some
    // sit right on a limit: the gradient has three colours but a patternLength of 2, one too few,
    // and minDistanceToHead is exactly 0 where the value must be greater.
    const Case cases[] = {
        {"{\"skins\": [", "skins.json: not valid JSON"},
        {"{\"skins\": []}", "field \"skins\": expected an array of at least one skin"},
        {"{\"skins\": [{\"color\": \"#FFFFFF\"}]}",
         "field \"skins[0].id\": expected a non-empty string (missing)"},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"white\"}]}",
         "field \"skins[0].color\": expected a colour \"#RRGGBB\""},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\", \"pattern\": \"dots\"}]}",
         "field \"skins[0].pattern\": expected one of \"solid\", \"alternate\", \"stripes\", \"gradient\""},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\", \"pattern\": \"stripes\"}]}",
         "field \"skins[0].bodyColors\": expected at least 2 colours for a patterned body"},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\", \"bodyColors\": [\"#FFFFFF\", 3]}]}",
         "field \"skins[0].bodyColors[1]\": expected a colour"},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\", \"pattern\": \"gradient\", \"bodyColors\": "
         "[\"#FFFFFF\", \"#000000\", \"#FF0000\"], \"patternLength\": 2}]}",
         "field \"skins[0].patternLength\": expected at least as many parts"},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\", \"groundClass\": \"Black\"}]}",
         "field \"skins[0].groundClass\": expected one of \"None\", \"White\""},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\", \"minDistanceToHead\": 0}]}",
         "field \"skins[0].minDistanceToHead\": expected a number > 0"},
        {"{\"skins\": [{\"id\": \"a\", \"color\": \"#FFFFFF\"}, {\"id\": \"a\", \"color\": \"#000000\"}]}",
         "field \"skins[1].id\": expected a unique id (\"a\" is used twice)"},
    };
    for (const Case& c : cases) {
        // Every case starts from a valid list of two skins, so the size check at the end can tell
        // an untouched list from one that was cleared or half filled.
        SnakeSkinsListSO list = LoadText(PlainSkins(2));
        std::string error;
        EXPECT_FALSE(list.LoadFromText(c.text, "skins.json", error)) << c.text;
        // Searches for the message anywhere in the error, as the file name stands in front of it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // rfind with position 0 can match only at the very start, so this is a starts-with check.
        EXPECT_EQ(error.rfind("skins.json: ", 0), 0u) << error;
        EXPECT_EQ(list.list.size(), 2u) << "a bad file leaves the list as it was";
    }
}

TEST(SkinsList, BodyPatternsPickAPartsMaterialByItsIndexAlone)
{
    SnakeSkinsListSO list = LoadText(R"({"skins": [
        {"id": "solid", "color": "#102030"},
        {"id": "alt", "color": "#FF0000", "pattern": "alternate", "bodyColors": ["#FF0000", "#00FF00", "#0000FF"]},
        {"id": "stripes", "color": "#FF0000", "pattern": "stripes", "bodyColors": ["#FF0000", "#000000"],
         "patternLength": 3},
        {"id": "gradient", "color": "#000000", "pattern": "gradient", "bodyColors": ["#000000", "#FFFFFF"],
         "patternLength": 5}]})");
    // Which palette entry parts 1..10 wear.
    const std::vector<std::vector<float>> expectedRed = {
        {0.0627f, 0.0627f, 0.0627f, 0.0627f, 0.0627f, 0.0627f, 0.0627f, 0.0627f, 0.0627f, 0.0627f},
        {1, 0, 0, 1, 0, 0, 1, 0, 0, 1},
        {1, 1, 1, 0, 1, 1, 1, 0, 1, 1},
        {0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f},
    };
    // Index 0 is the head, so parts count from 1 and part p is compared with column p - 1. The
    // table holds red values: solid is 0x10 / 255 = 0.0627. Alternate walks its three colours, so
    // part 4 is red again. Stripes with length 3 gives three parts the first colour and the fourth
    // the second. Gradient with length 5 climbs by 0.25 to part 5, then comes back down, reaching
    // 0 again at part 9.
    for (size_t s = 0; s < expectedRed.size(); ++s)
        for (int part = 1; part <= 10; ++part)
            EXPECT_NEAR(list.list[s].BodyColorFor(part).r, expectedRed[s][size_t(part - 1)], 1e-3f)
                << list.list[s].skinID << " part " << part;
    // Compares pointers: part 1 wears the skin's own body material object, not another one of the
    // same colour.
    EXPECT_EQ(list.list[1].BodyMaterialFor(1), list.list[1].materialType_bodyMaterial);
}

TEST(SkinsList, TheBagHandsOutEverySkinOnceBeforeACycleStartsOver)
{
    SnakeSkinsListSO list = LoadText(PlainSkins(7));
    // The argument seeds the list's draws, so the order is the same on every run.
    list.OnEnable(42);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A new set for each cycle: a repeat inside a cycle fails the insert, while the same skin
        // in the next cycle is allowed.
        std::set<const SnakeSkinSO*> drawn;
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(drawn.insert(list.GetRandomUniqueSkin()).second)
                << "cycle " << cycle << " draw " << i;
        // Empty after exactly seven draws, which shows that the refill waits for the next draw
        // instead of following the last one.
        EXPECT_TRUE(list.temporaryList.empty());
    }
    // The (N+1)-th draw refills the bag and takes one from it.
    list.GetRandomUniqueSkin();
    // Seven skins go back in and one comes out, leaving six.
    EXPECT_EQ(list.temporaryList.size(), 6u);

    // The same seed hands out the same order.
    SnakeSkinsListSO a = LoadText(PlainSkins(7)), b = LoadText(PlainSkins(7));
    a.OnEnable(9);
    b.OnEnable(9);
    // Fourteen draws make two cycles of seven, so the order after a refill is covered too. Ids are
    // compared because a and b own separate skin objects, whose pointers differ.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(a.GetRandomUniqueSkin()->skinID, b.GetRandomUniqueSkin()->skinID);
}

TEST(SkinsList, ComputerDrawsAvoidThePlayersSkinItsColourAndSkinsThatVanishOnTheGround)
{
    // Each skin stands for one reason: "player" is the skin itself, "twin" shares its colour under
    // another id, "snow" is lost on a white ground, and "red" and "green" conflict with nothing.
    SnakeSkinsListSO list = LoadText(R"({"skins": [
        {"id": "player", "color": "#336699"},
        {"id": "twin", "color": "#336699"},
        {"id": "snow", "color": "#FFFFFF", "groundClass": "White"},
        {"id": "red", "color": "#CC2222"},
        {"id": "green", "color": "#22CC22"}]})");
    list.OnEnable(3);
    const SnakeSkinSO* player = list.Find("player");
    // dark keeps its default ground class, which must not be White for "snow" to be allowed on it.
    GroundSkin white, dark;
    white.colorToPreventVisibility = ColorsEnum::White;
    struct Case
    {
        const GroundSkin* ground;
        std::set<std::string> allowed;
    };
    // A null ground means that no ground rule applies, so the allowed set equals the one for the
    // dark ground.
    const Case cases[] = {
        {&white, {"red", "green"}}, {&dark, {"red", "green", "snow"}}, {nullptr, {"red", "green", "snow"}}};
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // Sixty picks from a five-skin list take it through many cycles, enough for each allowed
        // skin to turn up. The list is not seeded again between cases, so a later case goes on
        // from wherever the bag was left.
        for (int i = 0; i < 60; ++i) {
            const SnakeSkinSO* skin = list.GetRandomUniqueSkin_FromPlayer_FromGround(player, c.ground);
            // ASSERT, because the next line reads through the pointer.
            ASSERT_NE(skin, nullptr);
            EXPECT_TRUE(c.allowed.count(skin->skinID)) << skin->skinID;
            seen.insert(skin->skinID);
        }
        EXPECT_EQ(seen, c.allowed) << "every allowed skin still comes up";
    }
}

TEST(SkinsList, AListWhereEverySkinConflictsStillYieldsOneAfterTwentyFiveHundredDraws)
{
    SnakeSkinsListSO list = LoadText(R"({"skins": [{"id": "only", "color": "#336699"}]})");
    // The seed has to match that of the reference generator below.
    list.OnEnable(1);
    // The only skin is also the player's, so every draw conflicts; the call has to give up after
    // its limit and return that skin rather than null or loop on.
    const SnakeSkinSO* skin = list.GetRandomUniqueSkin_FromPlayer_FromGround(&list.list[0], nullptr);
    EXPECT_EQ(skin, &list.list[0]);
    // One draw of the bag's 2500 + 1 per refill: the look generator advanced by exactly 2501 draws.
    vx::RandomGenerator reference(1);
    for (int i = 0; i < 2501; ++i)
        reference.Range(0, 1);
    // Comparing the next raw number compares positions in the sequence: one draw more or fewer on
    // either side would leave the two generators out of step.
    EXPECT_EQ(list.lookRandom.NextUInt(), reference.NextUInt());
}

} // namespace
} // namespace vexlo
