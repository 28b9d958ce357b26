// The mesh pass keeps last frame's sphere records and sends the driver only the span that
// changed: whatever changes between frames (a move at either end of the list, a colour, a
// renderer leaving or joining, the list outgrowing its buffers, a regroup, a binding to a pose
// buffer and a write there) must show in the very next frame, with nothing left where a sphere
// was. Drawn in this process through SDL's offscreen driver (CTest sets SDL_VIDEODRIVER), once
// on the test's thread and once as the game draws: gathered here, submitted by the render
// thread from alternating packets, and read back at the sync point the screenshot uses.

#include "app/desktop/render_thread.h"
#include "app/desktop/window.h"
#include "app/render/gl_api.h"
#include "app/render/renderer.h"
#include "engine/input/screen.h"
#include "engine/render/render.h"
#include "engine/scene/game_object.h"
#include "engine/scene/pose_buffer.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vexlo;

constexpr int kSize = 256;

class RenderCache : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        desktop::WindowSettings settings;
        settings.width = settings.height = kSize;
        settings.vsync = false;
        std::string error;
        if (!window.Open(settings, error) || !renderer.Init(window.isEs(), error)) GTEST_SKIP() << error;
        drawer = std::make_unique<desktop::RenderThread>(window, renderer);
        if (GetParam()) {
            ASSERT_TRUE(drawer->Start(error)) << error;
        }
        vx::Screen::SetSize(kSize, kSize);
        vx::GameObject& cam = runtime.world().CreateObject("Main Camera");
        camera = &cam.AddComponent<vx::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 20;
        camera->backgroundColor = vx::Color(0, 0, 0.5f);
        cam.transform().SetPosition({0, 30, 0});
        cam.transform().SetRotation(vx::Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
    }

    vx::MeshRenderer& Sphere(vx::Vector3 at, float size = 2)
    {
        vx::GameObject& g = runtime.world().CreateObject("Sphere");
        vx::MeshRenderer& r = g.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, red);
        g.transform().SetPosition(at);
        g.transform().SetLocalScale(vx::Vector3::one() * size);
        return r;
    }

    // Steps the scene, draws it and reads the frame back.
    void Draw()
    {
        runtime.Frame(1.0 / 60);
        Hand();
        ReadBack();
    }
    // Gathers the scene as it stands and hands the frame to the drawing thread.
    void Hand()
    {
        render::FramePacket& packet = drawer->Begin();
        renderer.Gather(kSize, kSize, packet);
        drawer->Hand(desktop::Present::Keep);
    }
    // Reads back the last frame handed over, once it is drawn.
    void ReadBack()
    {
        pixels.resize(size_t(kSize) * kSize * 4);
        drawer->Run([this] {
            render::glPixelStorei(GL_PACK_ALIGNMENT, 1);
            render::glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        });
    }

    // True when the pixel where `world` projects is mostly red (a lit red sphere), false when
    // it is the background.
    bool RedAt(vx::Vector3 world) const
    {
        const vx::Vector3 s = camera->WorldToScreenPoint(world);
        const int x = int(s.x), y = int(s.y); // GL rows start at the bottom, as screen points do
        const unsigned char* p = pixels.data() + (size_t(y) * kSize + size_t(x)) * 4;
        return p[0] > 100 && p[0] > 2 * p[2];
    }

    desktop::Window window;
    render::Renderer renderer;
    std::unique_ptr<desktop::RenderThread> drawer; // goes before the renderer and the window
    vx::Runtime runtime;
    vx::Camera* camera = nullptr;
    vx::MaterialPtr red = vx::Material::Create("Red", vx::Color(0.9f, 0.1f, 0.1f));
    std::vector<unsigned char> pixels;
};

TEST_P(RenderCache, EveryChangeShowsInTheNextFrame)
{
    std::vector<vx::MeshRenderer*> row;
    for (int i = 0; i < 5; ++i)
        row.push_back(&Sphere({-12.0f + 6.0f * float(i), 0, 0}));
    auto at = [&](int i) { return row[size_t(i)]->transform().position(); };
    auto expectRow = [&](const char* step) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(RedAt(at(i)), row[size_t(i)]->isActiveAndEnabled()) << step << ": sphere " << i;
    };
    Draw();
    expectRow("first frame");
    Draw();
    expectRow("a frame with no change");

    // A move in the middle, then at each end of the list.
    for (int i : {2, 4, 0}) {
        const vx::Vector3 from = at(i);
        row[size_t(i)]->transform().SetPosition(from + vx::Vector3(0, 0, 8));
        Draw();
        EXPECT_FALSE(RedAt(from)) << "sphere " << i << " left behind";
        expectRow("after a move");
    }

    // A colour change of one sphere only.
    row[1]->material().color = vx::Color(0.1f, 0.9f, 0.1f);
    Draw();
    EXPECT_FALSE(RedAt(at(1)));
    row[1]->material().color = red->color;
    Draw();
    expectRow("colour back");

    // One leaves, so every later record shifts down; then it comes back.
    row[0]->SetEnabled(false);
    Draw();
    expectRow("first sphere disabled");
    row[0]->SetEnabled(true);
    Draw();
    expectRow("first sphere enabled again");

    // Hundreds join, outgrowing the buffers; the old row still shows, and so do the new ones.
    std::vector<vx::MeshRenderer*> crowd;
    for (int i = 0; i < 600; ++i)
        crowd.push_back(&Sphere({-18.0f + 1.2f * float(i % 30), 0, -18.0f + 1.2f * float(i / 30) * 0.5f}, 0.5f));
    Draw();
    expectRow("after the crowd joined");
    EXPECT_TRUE(RedAt(crowd.back()->transform().position()));

    // A regroup: a sphere given a patterned material leaves the impostor list for the meshes.
    auto patterned = vx::Material::Create("Patterned", vx::Color(0.9f, 0.1f, 0.1f));
    patterned->pattern = 1;
    row[3]->SetSharedMaterial(patterned);
    Draw();
    expectRow("after a regroup");
    for (vx::MeshRenderer* r : crowd)
        vx::Destroy(r->gameObject());
    Draw();
    expectRow("after the crowd left");

    // A body part's pose lives in a pose buffer: a write there shows as a move does.
    vx::PoseBuffer body;
    ASSERT_TRUE(body.Bind(row[1]->transform()));
    Draw();
    expectRow("after binding");
    const vx::Vector3 from = at(1);
    body.SetPose(0, from + vx::Vector3(0, 0, -8), vx::Quaternion::identity());
    body.Touched();
    Draw();
    EXPECT_FALSE(RedAt(from)) << "bound sphere left behind";
    expectRow("after a write to the pose buffer");
}

// A handed-over frame is drawn as it was gathered, whatever the scene does meanwhile: the game
// runs its next frame while the render thread draws the last one.
TEST_P(RenderCache, AFrameShowsTheSceneAsItWasGathered)
{
    vx::MeshRenderer& still = Sphere({-6, 0, 0});
    vx::MeshRenderer& moved = Sphere({6, 0, 0});
    const vx::Vector3 stillAt = still.transform().position(), movedFrom = moved.transform().position();
    runtime.Frame(1.0 / 60);
    Hand();
    moved.transform().SetPosition(movedFrom + vx::Vector3(0, 0, 8));
    vx::Destroy(still.gameObject());
    runtime.Frame(1.0 / 60);
    ReadBack();
    EXPECT_TRUE(RedAt(stillAt)) << "a sphere destroyed after the gather";
    EXPECT_TRUE(RedAt(movedFrom)) << "a sphere moved after the gather";
    Draw();
    EXPECT_FALSE(RedAt(stillAt));
    EXPECT_FALSE(RedAt(movedFrom));
    EXPECT_TRUE(RedAt(movedFrom + vx::Vector3(0, 0, 8)));
}

INSTANTIATE_TEST_SUITE_P(Drawing, RenderCache, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnTheRenderThread" : "OnTheCallingThread";
                         });

} // namespace
