/*
 * Builds the gauge ring, the light beam and the modules that run fever mode, and hooks them up
 * through ManagersRefs and the player's head. AddCohortStep plants a small behaviour whose first
 * update reads the variant switch and, if it is on, calls SwitchOnFeverMode. That call makes the
 * gauge first, then a holder object carrying the beam's effect module, the fever effects and the
 * timer. Gauge and beam are left switched off here, ready for the modules to show them.
 */
#include "game/scenes/fever_builder.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_gauge_anchor.h"
#include "game/pickups/fever_mode_module.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/pickups/fever_timer_gui_module.h"
#include "game/presentation/invincibility_vfx_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/variants/variant_switches.h"

namespace vexlo {

namespace {

// Designer values of the ring and the beam.
constexpr float kRingSize = 190; // canvas units at the 1080x1920 reference
constexpr float kRingBackAlpha = 0.25f;
constexpr int kGaugeSortingOrder = 1; // over the arena, under every screen
const vx::Vector3 kBeamScale{2.4f, 3.0f, 2.4f};
const vx::Color kBeamColor{1, 0.35f, 0.2f, 0.3f};
constexpr float kBeamGlow = 1.2f;
constexpr float kBeamTurnSeconds = 2;

void BuildGauge(vx::World& world, ManagersRefs& refs, SnakeHeadModule& head)
{
    vx::GameObject& canvas = vx::UI::CreateCanvas(world, "FeverTimerCanvas", kGaugeSortingOrder);
    vx::GameObject& ring = vx::UI::CreateElement("Ring", canvas.transform());
    auto* ringRect = ring.GetComponent<vx::RectTransform>();
    ringRect->Place({0.5f, 0.5f}, {kRingSize, kRingSize});
    // The empty track under the fill, so the ring reads as a gauge when it is low.
    vx::Image& back = vx::UI::CreateImage("RingBack", ring.transform());
    back.sprite = "FeverRing";
    back.color = vx::Color(1, 1, 1, kRingBackAlpha);
    // Neither ring image takes pointer hits, so touches over the gauge are not caught by it.
    back.raycastTarget = false;
    vx::Image& fill = vx::UI::CreateImage("RingFill", ring.transform());
    fill.sprite = "FeverRing";
    fill.type = vx::ImageType::Filled;
    fill.fillMethod = vx::FillMethod::Radial360;
    fill.fillOrigin = vx::Origin360Top;
    fill.fillAmount = 0;
    fill.raycastTarget = false;

    auto& anchor = canvas.AddComponent<FeverGaugeAnchor>();
    // The ring follows the head's 3D model where there is one, and otherwise the head object
    // itself.
    anchor.target = head.snakeHead3DModelTransform ? head.snakeHead3DModelTransform : &head.transform();
    anchor.ring = ringRect;
    anchor.camera = refs.mainCamera;

    // The gauge component sits on the head while its canvas is a separate object, so the canvas
    // can be inactive without making the component's own object inactive.
    auto& gauge = head.gameObject().AddComponent<FeverTimerGUIModule>();
    gauge.canvasGO = &canvas;
    gauge.timerImage = &fill;
    gauge.SetEnabled(false);
    canvas.SetActive(false);
    head.feverTimerGUIModule = &gauge;
}

// Nests the beam under separate transforms: the module gets TweenScale for scaling and Art as its
// art transform, while the endless turn acts on LightBeam alone. Scaling and turning therefore
// never write to the same transform.
void BuildBeam(vx::World& world, ManagersRefs& refs, vx::GameObject& holder)
{
    vx::GameObject& art = world.CreateObject("InvincibilityVFX");
    vx::GameObject& tweenScale = world.CreateObject("TweenScale", &art.transform());
    vx::GameObject& scaled = world.CreateObject("Art", &tweenScale.transform());
    vx::GameObject& beam = world.CreateObject("LightBeam", &scaled.transform());
    beam.transform().SetLocalScale(kBeamScale);
    // The lift is half the y scale, 0.5 * 3.0 = 1.5 units, so a change to kBeamScale.y moves the
    // beam as well as stretching it.
    beam.transform().SetLocalPosition({0, 0.5f * kBeamScale.y, 0});
    vx::MaterialPtr material = vx::Material::Create("InvincibilityBeam", kBeamColor);
    material->glow = kBeamGlow;
    auto& renderer = beam.AddComponent<vx::MeshRenderer>(vx::MeshKind::Cylinder, material);

    auto& vfx = holder.AddComponent<InvincibilityVFXModule>();
    vfx.managersRefs = &refs;
    vfx.artGO = &art;
    vfx.artTransform = &scaled.transform();
    vfx.tweenScaleTransform = &tweenScale.transform();
    vfx.lightBeamMeshRenderer = &renderer;
    // One full turn takes 2 seconds and repeats without end; linear easing keeps the speed even
    // where one loop meets the next.
    vfx.rotationAnimation =
        vx::Tweens::LocalRotate(beam.transform(), vx::Vector3(0, 360, 0), kBeamTurnSeconds)
            .SetEase(vx::Ease::Linear)
            .SetLoops(-1);
    // Hidden as when the component is created.
    renderer.SetEnabled(false);
    // Without the pause the endless turn would keep running while the beam is hidden.
    vfx.rotationAnimation.Pause();
    vfx.SetEnabled(false);
    tweenScale.transform().SetLocalScale(InvincibilityVFXModule::kNarrowScale);
    refs.invincibilityVFXModule = &vfx;
}

// Runs once at the first update, when every start-up (the cohort tests among them) is done.
class FeverCohortStep : public vx::Behaviour
{
public:
    ManagersRefs* refs = nullptr;

    void Update() override
    {
        // Switched off before the check, so the step ends after one update whether or not fever is
        // enabled.
        SetEnabled(false);
        if (VariantSwitches::feverEnabled && refs)
            FeverBuilder::SwitchOnFeverMode(gameObject().world(), *refs);
    }
};

} // namespace

void FeverBuilder::SwitchOnFeverMode(vx::World& world, ManagersRefs& refs)
{
    // The timer module reference doubles as the "already built" mark, and it is set last, below.
    // If the player or its head is absent on the first call, the gauge is left out and later calls
    // do not add it.
    if (refs.feverModeTimerModule) return;
    SnakeRefsCore* player = refs.localPlayer;
    if (player && player->snakeHeadModule) BuildGauge(world, refs, *player->snakeHeadModule);

    vx::GameObject& holder = world.CreateObject("FeverMode");
    BuildBeam(world, refs, holder);
    auto& effects = holder.AddComponent<FeverModeModule>();
    effects.managersRefs = &refs;
    refs.feverModeModule = &effects;
    auto& timer = holder.AddComponent<FeverModeTimerModule>();
    timer.managersRefs = &refs;
    // The rates are copied from the switches once, so the switches must hold their final values
    // before this runs.
    timer.decreaseSpeedInSeconds = VariantSwitches::feverDecreaseSpeedInSeconds;
    timer.decreaseSpeedInSecondsFeverMode = VariantSwitches::feverDecreaseSpeedInSecondsFeverMode;
    timer.maxSeconds = VariantSwitches::feverMaxSeconds;
    timer.secondsIncreasePerKill = VariantSwitches::feverSecondsIncreasePerKill;
    timer.secondsIncreasePerKillFever = VariantSwitches::feverSecondsIncreasePerKillFever;
    timer.secondsIncreasePerEnergy = VariantSwitches::feverSecondsIncreasePerEnergy;
    timer.secondsIncreasePerEnergyFever = VariantSwitches::feverSecondsIncreasePerEnergyFever;
    refs.feverModeTimerModule = &timer;
}

void FeverBuilder::AddCohortStep(vx::GameObject& gameManagerObject, ManagersRefs& refs)
{
    gameManagerObject.AddComponent<FeverCohortStep>().refs = &refs;
}

} // namespace vexlo
