// Shop icons drawn from the skins: which discs, in which colours, and the locked tint.

#include "app/render/skin_icons.h"
#include "engine/storage/data_path.h"
#include "game/skins/snake_skins_list_so.h"

#include <gtest/gtest.h>

namespace vexlo::render {
namespace {

// Every test gets a new instance, so the skins are loaded again from skins.json and discs starts
// empty. A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a
// loaded list.
class SkinIcons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(skins.Load(vx::DataPath("skins.json"), error)) << error;
    }
    SnakeSkinsListSO skins;
    std::vector<IconDisc> discs;
};

TEST_F(SkinIcons, AnIconShowsTheBodysPatternTheHeadItsRimAndTwoEyes)
{
    ASSERT_TRUE(SkinIconDiscs("skin/tiger", skins, discs));
    const SnakeSkinSO& tiger = *skins.Find("tiger");
    // Ten body discs, tail first: the last one is part 1, against the head.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(SnakeSkinSO::SameColor(discs[size_t(i)].color, tiger.BodyColorFor(10 - i))) << i;
    // The order of the discs is fixed: 0 to 9 body, 10 rim, 11 head, 12 to 15 eyes and pupils,
    // which makes 16.
    EXPECT_TRUE(SnakeSkinSO::SameColor(discs[10].color, tiger.headOutlineColor)) << "the rim behind the head";
    EXPECT_TRUE(SnakeSkinSO::SameColor(discs[11].color, tiger.materialType_headMaterial->color));
    EXPECT_EQ(discs.size(), 16u) << "two eyes, each with its pupil";
    // Positions and radii are fractions of the icon, so the edge of a disc must stay within 0 to
    // 1, not just its centre.
    for (const IconDisc& d : discs) {
        EXPECT_GE(d.center.x - d.radius, 0.0f);
        EXPECT_LE(d.center.x + d.radius, 1.0f);
        EXPECT_GE(d.center.y - d.radius, 0.0f);
        EXPECT_LE(d.center.y + d.radius, 1.0f);
    }
    // Every skin of the shop has an icon, and no two icons look the same.
    std::vector<std::vector<IconDisc>> all;
    for (const SnakeSkinSO& skin : skins.list) {
        ASSERT_TRUE(SkinIconDiscs("skin/" + skin.skinID, skins, discs)) << skin.skinID;
        // Only colours are compared, disc by disc in order. Two skins that differ in nothing but
        // disc positions would count as the same icon.
        for (const auto& other : all) {
            bool same = other.size() == discs.size();
            for (size_t i = 0; same && i < discs.size(); ++i)
                same = SnakeSkinSO::SameColor(other[i].color, discs[i].color);
            EXPECT_FALSE(same) << skin.skinID;
        }
        all.push_back(discs);
    }
}

TEST_F(SkinIcons, OtherSpritesAreNotIcons)
{
    // An id is needed after the exact prefix "skin/", and it must name a known skin.
    for (const char* sprite : {"", "skin/", "skin/nope", "skins/tiger", "panel"}) {
        EXPECT_FALSE(SkinIconDiscs(sprite, skins, discs)) << sprite;
        EXPECT_TRUE(discs.empty());
    }
}

TEST_F(SkinIcons, AGreyImageColourHalfGreysTheIconAndOthersTintIt)
{
    const vx::Color red{0.9f, 0.1f, 0.1f, 1};
    struct Case
    {
        vx::Color image;
        vx::Color expected;
    };
    // The grey level of red is 0.27 + 0.059 + 0.011 = 0.34. In the grey case red becomes the mean
    // of 0.9 and 0.34, which is 0.62, times 0.5 for the dimming: 0.31.
    const float lum = 0.3f * 0.9f + 0.59f * 0.1f + 0.11f * 0.1f;
    const Case cases[] = {
        {vx::Color::white(), red},
        // Half way to grey and dimmed: still reddest in red.
        {{0.5f, 0.5f, 0.5f, 1}, {0.25f * (0.9f + lum), 0.25f * (0.1f + lum), 0.25f * (0.1f + lum), 1}},
        {{1, 1, 1, 0.5f}, {0.9f, 0.1f, 0.1f, 0.5f}},
        {{1, 0.5f, 1, 1}, {0.9f, 0.05f, 0.1f, 1}},
    };
    // White leaves the colour alone and alpha multiplies through. An image colour with unequal
    // channels is a plain product, so green 0.1 times 0.5 gives 0.05.
    for (const Case& c : cases) {
        const vx::Color got = TintIcon(red, c.image);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
}

} // namespace
} // namespace vexlo::render
