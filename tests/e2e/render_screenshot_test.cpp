// Screenshot runs of the window front end (`vexlo --screenshot`), checked against the same
// seeded run stepped in this process: what the scene puts in view must show in its colour
// where the main camera projects it, labels must show text, and two runs must give the
// same image. Runs with SDL_VIDEODRIVER=offscreen and ALSOFT_DRIVERS=null (set by CTest).

#include "app/common/game_session.h"
#include "app/common/options.h"
#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"
#include "game/scenes/game_scene_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

namespace fs = std::filesystem;

// The run every check looks at: the bot plays into the arena, then the frame is taken.
const std::vector<std::string> kRunArgs = {"--seed",   "7",       "--autoplay", "--frames", "150",
                                           "--window", "540x960", "--screen",   "540x960"};
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    bool Load(const std::string& path)
    {
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &n, 3);
        if (!data) return false;
        rgb.assign(data, data + size_t(width) * size_t(height) * 3);
        stbi_image_free(data);
        return true;
    }
    /// The pixel under an engine screen point (origin bottom-left).
    vx::Color At(vx::Vector2 screen) const
    {
        int x = std::clamp(int(screen.x), 0, width - 1);
        int y = std::clamp(height - 1 - int(screen.y), 0, height - 1);
        const unsigned char* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

// Lighting scales a colour and tints it a little; the direction of (r, g, b) stays close.
float Similarity(const vx::Color& a, const vx::Color& b)
{
    float dot = a.r * b.r + a.g * b.g + a.b * b.b;
    float la = std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b),
          lb = std::sqrt(b.r * b.r + b.g * b.g + b.b * b.b);
    return la > 1e-4f && lb > 1e-4f ? dot / (la * lb) : 0;
}

std::string TempDir(const std::string& name)
{
    fs::path dir = fs::temp_directory_path() / ("vexlo_render_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// Runs the binary for the shot; a fresh save directory each time, so no run sees another's.
bool Shoot(const std::string& png, const std::vector<std::string>& args = kRunArgs)
{
    std::string cmd = VEXLO_BINARY;
    for (const auto& a : args)
        cmd += " " + a;
    cmd += " --quiet --save-dir " + TempDir(fs::path(png).stem().string()) + " --screenshot " + png;
    return std::system(cmd.c_str()) == 0;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// One drawn object as the main camera sees it.
struct Seen
{
    vx::MeshDrawItem item;
    vx::Vector2 screen;
    float depth = 0;
    float radius = 0; // projected radius in pixels (of the bounding sphere)
};

/// The in-process twin of the shot: the same options, stepped the same number of frames.
struct Twin
{
    std::vector<Seen> seen;
    std::vector<vx::UIDrawItem> ui;
    bool hasCamera = false;
    vx::Color background;
};

Twin* twin = nullptr;
Picture* shot = nullptr;
std::string shotPath;

void BuildTwin()
{
    std::vector<std::string> args = {"vexlo"};
    args.insert(args.end(), kRunArgs.begin(), kRunArgs.end());
    args.push_back("--quiet");
    args.push_back("--save-dir");
    args.push_back(TempDir("twin"));
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    vexlo::app::Options options;
    std::string error;
    ASSERT_TRUE(vexlo::app::ParseOptions(int(argv.size()), argv.data(), options, error)) << error;

    static vexlo::app::GameSession* session = nullptr; // lives to the end: the scene is read later
    session = new vexlo::app::GameSession(options);
    ASSERT_TRUE(session->Start(error)) << error;
    vx::Input::SetPlatform(vx::Platform::Desktop); // what the window front end reports
    while (!session->Finished())
        session->Frame(options.dt);

    twin = new Twin();
    vx::Camera* camera = vx::Camera::main();
    if (!camera) return;
    twin->hasCamera = true;
    twin->background = camera->backgroundColor;
    std::vector<vx::MeshDrawItem> items;
    vx::RenderSystem::Current().CollectDrawList(items, camera->cullingMask);
    for (const auto& item : items) {
        Seen s;
        s.item = item;
        vx::Vector3 c = item.world.GetPosition();
        vx::Vector3 p = camera->WorldToScreenPoint(c);
        if (p.z <= camera->nearClipPlane) continue;
        float scale = std::max({item.world.MultiplyVector({1, 0, 0}).magnitude(),
                                item.world.MultiplyVector({0, 1, 0}).magnitude(),
                                item.world.MultiplyVector({0, 0, 1}).magnitude()});
        vx::Vector3 edge = camera->WorldToScreenPoint(c + camera->transform().right() * (0.5f * scale));
        s.screen = {p.x, p.y};
        s.depth = p.z;
        s.radius = std::fabs(edge.x - p.x);
        twin->seen.push_back(s);
    }
    vx::UI::CollectDrawList(twin->ui);
}

// True when the point is under a visible UI image or text, or inside the projected bounds of
// something nearer than `depth` in another colour than `self`: sampling there would see it.
// Flat meshes (the ground, decals) lie under everything and are never in the way.
bool Covered(vx::Vector2 point, float depth, const vx::MeshDrawItem* self)
{
    for (const auto& item : twin->ui)
        if (item.color.a > 0.02f && item.screenRect.Contains(point)) return true;
    for (const auto& s : twin->seen) {
        if (&s.item == self || s.depth >= depth || Similarity(s.item.color, self->color) >= 0.99f) continue;
        if (s.item.mesh == vx::MeshKind::Disc || s.item.mesh == vx::MeshKind::Quad) continue;
        if ((s.screen - point).magnitude() <= s.radius + 2) return true;
    }
    return false;
}

bool OnScreen(vx::Vector2 p, float margin)
{
    return p.x >= margin && p.y >= margin && p.x < kWidth - margin && p.y < kHeight - margin;
}

class RenderScreenshot : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        shotPath = TempDir("shots") + "/first.png";
        ASSERT_TRUE(Shoot(shotPath)) << "vexlo --screenshot failed";
        shot = new Picture();
        ASSERT_TRUE(shot->Load(shotPath)) << "cannot read " << shotPath;
        BuildTwin();
    }

    void SetUp() override
    {
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(twin, nullptr);
        ASSERT_TRUE(twin->hasCamera) << "the scene has no main camera";
    }

    // Counts sampled objects whose centre pixel matches their colour.
    struct Tally
    {
        int sampled = 0;
        int matched = 0;
        std::string misses;
    };
    template <class Pick> static Tally SampleCentres(Pick pick, float minRadius)
    {
        Tally t;
        for (const auto& s : twin->seen) {
            if (!pick(s.item) || s.radius < minRadius || !OnScreen(s.screen, 4)) continue;
            if (Covered(s.screen, s.depth, &s.item)) continue;
            ++t.sampled;
            vx::Color got = shot->At(s.screen);
            if (Similarity(got, s.item.color) >= 0.95f)
                ++t.matched;
            else if (t.misses.size() < 400)
                t.misses += " [" + s.item.renderer->gameObject().name() + " at " +
                            std::to_string(int(s.screen.x)) + "," + std::to_string(int(s.screen.y)) + "]";
        }
        return t;
    }
};

TEST_F(RenderScreenshot, PictureHasTheWindowSize)
{
    EXPECT_EQ(shot->width, kWidth);
    EXPECT_EQ(shot->height, kHeight);
}

TEST_F(RenderScreenshot, ArenaGroundShowsWhereTheCameraLooksAtIt)
{
    // The ground: the widest patterned (skinned) mesh, else the widest disc or cylinder.
    const Seen* ground = nullptr;
    float widest = 0;
    for (int patterned = 1; patterned >= 0 && !ground; --patterned)
        for (const auto& s : twin->seen) {
            bool flat = s.item.mesh == vx::MeshKind::Disc || s.item.mesh == vx::MeshKind::Cylinder;
            if (s.item.pattern == vx::kWaterPattern) continue; // the open water round the arena
            if (patterned ? s.item.pattern <= 0 : !flat) continue;
            float w = s.item.world.MultiplyVector({1, 0, 0}).magnitude();
            if (w > widest) {
                ground = &s;
                widest = w;
            }
        }
    ASSERT_NE(ground, nullptr) << "no ground in the draw list";
    vx::Camera* camera = vx::Camera::main();
    vx::Vector3 centre = ground->item.world.GetPosition();
    float radius = 0.5f * widest;
    float top =
        ground->item.mesh == vx::MeshKind::Cylinder ? ground->item.world.MultiplyVector({0, 1, 0}).y : 0;
    int sampled = 0, matched = 0;
    for (int i = -6; i <= 6; ++i)
        for (int j = -6; j <= 6; ++j) {
            vx::Vector3 w{centre.x + radius * 0.7f * float(i) / 6, centre.y + top,
                          centre.z + radius * 0.7f * float(j) / 6};
            if ((w - centre).magnitude() > radius * 0.7f) continue;
            vx::Vector3 p = camera->WorldToScreenPoint(w);
            vx::Vector2 s{p.x, p.y};
            if (p.z <= 0 || !OnScreen(s, 4) || Covered(s, p.z, &ground->item)) continue;
            ++sampled;
            // Patterns mix the ground colour with a lighter or darker shade of itself.
            if (Similarity(shot->At(s), ground->item.color) >= 0.95f) ++matched;
        }
    ASSERT_GE(sampled, 5) << "too little of the ground is in view to check";
    EXPECT_GE(matched, sampled * 9 / 10) << matched << " of " << sampled << " ground samples match";
}

TEST_F(RenderScreenshot, SnakesShowInTheirColoursAtTheirPositions)
{
    auto snakePart = [](const vx::MeshDrawItem& i) {
        return i.mesh == vx::MeshKind::Sphere && i.glow <= 0 && i.color.a > 0.99f;
    };
    Tally t = SampleCentres(snakePart, 3);
    ASSERT_GE(t.sampled, 3) << "too few snake parts in view";
    EXPECT_GE(t.matched, t.sampled * 9 / 10) << t.matched << " of " << t.sampled << " match;" << t.misses;
}

TEST_F(RenderScreenshot, OrbsShowAtTheirPositions)
{
    auto orb = [](const vx::MeshDrawItem& i) { return i.glow > 0 && i.color.a > 0.99f; };
    if (std::none_of(twin->seen.begin(), twin->seen.end(), [&](const Seen& s) { return orb(s.item); }))
        GTEST_SKIP() << "the scene has no glowing orb in this run";
    Tally t = SampleCentres(orb, 1);
    ASSERT_GE(t.sampled, 3) << "too few orbs in view";
    EXPECT_GE(t.matched, t.sampled * 3 / 4) << t.matched << " of " << t.sampled << " match;" << t.misses;
}

TEST_F(RenderScreenshot, LabelsShowText)
{
    if (std::none_of(twin->ui.begin(), twin->ui.end(),
                     [](const vx::UIDrawItem& i) { return !i.lines.empty(); }))
        GTEST_SKIP() << "the scene shows no text in this run";
    int labels = 0;
    for (const auto& item : twin->ui) {
        if (item.kind != vx::UIDrawKind::Text || item.color.a < 0.9f || item.lines.empty()) continue;
        if (item.fontSizePixels < 14) continue;
        const vx::Rect& r = item.screenRect;
        if (!OnScreen({r.x, r.y}, 0) || !OnScreen({r.xMax(), r.yMax()}, 0)) continue;
        // Over the text's own lines, some pixels take the text's colour and some do not.
        int inked = 0, total = 0;
        for (const auto& line : item.lines) {
            float x0 = r.x + line.x, x1 = x0 + line.width;
            float base = r.y + line.baseline;
            for (float y = base; y < base + item.fontSizePixels * 0.7f; y += 1)
                for (float x = x0; x < x1; x += 1) {
                    ++total;
                    vx::Color c = shot->At({x, y});
                    float d = std::fabs(c.r - item.color.r) + std::fabs(c.g - item.color.g) +
                              std::fabs(c.b - item.color.b);
                    if (d < 0.25f) ++inked;
                }
        }
        if (total < 50) continue;
        ++labels;
        EXPECT_GT(inked, total / 20) << "'" << item.text << "' (" << item.objectName << ") shows no ink";
        EXPECT_LT(inked, total * 9 / 10)
            << "'" << item.text << "' (" << item.objectName << ") is a solid block";
    }
    EXPECT_GE(labels, 1) << "no label in view to check";
}

TEST_F(RenderScreenshot, TwoRunsGiveTheSameImage)
{
    std::string second = fs::path(shotPath).replace_filename("second.png").string();
    ASSERT_TRUE(Shoot(second));
    EXPECT_TRUE(ReadBytes(shotPath) == ReadBytes(second)) << shotPath << " and " << second << " differ";
}

// The strip along the bottom edge, where the banner advert goes, must show something in every
// state: the simulated banner while one is shown, the scene when none is (a premium player).
// A row that is black from edge to edge there is a strip nothing draws into.
struct BottomCase
{
    const char* name;
    std::vector<std::string> args;
    bool banner;
};

int BlackRowsAtTheBottom(const Picture& p, int rows)
{
    int black = 0;
    for (int y = 0; y < rows; ++y) {
        bool lit = false;
        for (int x = 0; x < p.width && !lit; ++x) {
            vx::Color c = p.At({float(x), float(y)});
            lit = c.r + c.g + c.b > 0.06f;
        }
        if (!lit) ++black;
    }
    return black;
}

TEST(RenderBottomStrip, ShowsTheBannerOrTheSceneInMenuAndPlay)
{
    const std::vector<std::string> menu = {"--seed", "7", "--frames", "60", "--window", "400x600"};
    const BottomCase cases[] = {
        {"menu", menu, true},
        {"play", {"--seed", "7", "--autoplay", "--frames", "120", "--window", "400x600"}, true},
        {"landscape_menu", {"--seed", "7", "--frames", "60", "--window", "800x450"}, true},
        {"premium_menu", {"--seed", "7", "--frames", "60", "--window", "400x600", "--premium"}, false},
    };
    const vexlo::GameSceneValues values;
    const std::string dir = TempDir("bottom");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = dir + "/" + c.name + ".png";
        ASSERT_TRUE(Shoot(png, c.args)) << "vexlo --screenshot failed";
        Picture p;
        ASSERT_TRUE(p.Load(png)) << "cannot read " << png;
        EXPECT_EQ(BlackRowsAtTheBottom(p, p.height / 8), 0) << "black rows at the bottom of " << png;
        // The middle of the bottom edge: a light grey in the banner's tint (its sprite shades it).
        if (!c.banner) continue;
        vx::Color mid = p.At({p.width * 0.5f, 4});
        EXPECT_TRUE(Similarity(mid, values.bannerColor) > 0.99f && mid.r + mid.g + mid.b > 1.2f)
            << "no banner at the bottom of " << png;
    }
}

} // namespace
