/*
 * Assembles the scene's audio objects under one "SoundEffects" root: the pooled effect service,
 * then a collection with a dedicated source per game moment. The helpers work in layers: a bare
 * source is made first, a slot gives it a clip, and the collection keeps pointers to the slots.
 * The countdown ticks and the mute buttons attach to canvases looked up by name, so those screens
 * must already exist in the world. A screen that is not found loses its own sound or button, and
 * the rest is still built.
 */
#include "game/scenes/sound_builder.h"

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "game/gui/om_gui_vexlo_countdown.h"
#include "game/gui/show_gui_for.h"
#include "game/scenes/ui_building.h"
#include "game/util/button_click_sounds.h"
#include "game/util/countdown_tick_sound.h"
#include "game/util/music_button.h"
#include "game/util/sfx_collection_2d.h"
#include "game/util/shop_items_sfx_singleton.h"
#include "game/util/tessel_sfx.h"

namespace vexlo {

using namespace ui_building;

namespace {

// Mixer groups: the arena's sounds and the interface's, so each can be turned down alone.
constexpr const char* kGameGroup = "SFX";
constexpr const char* kInterfaceGroup = "UI";

// Each source gets its own child object, so a pool or collection appears in the hierarchy as named
// children. Play-on-awake is switched off so that building the scene makes no noise.
vx::AudioSource& SoundSource(vx::GameObject& parent, const char* name, const char* group)
{
    vx::GameObject& g = parent.world().CreateObject(name, &parent.transform());
    auto& source = g.AddComponent<vx::AudioSource>();
    source.playOnAwake = false;
    source.outputMixerGroup = group;
    return source;
}

// The clip name serves twice, as the child object's name and as the key for fetching the clip, so
// the two cannot drift apart.
vx::AudioSource* Slot(vx::GameObject& parent, GameSound sound, const char* group)
{
    vx::AudioSource& source = SoundSource(parent, ClipNameOf(sound), group);
    source.clip = vx::AudioClips::Get(ClipNameOf(sound));
    return &source;
}

void BuildCollection(vx::GameObject& g)
{
    auto& c = g.AddComponent<SFXCollection2D>();
    c.newCharacter = Slot(g, GameSound::NewCharacter, kGameGroup);
    c.newCharacter->priority = 0; // a mixer short of voices keeps the unlock fanfare
    c.eat = Slot(g, GameSound::Eat, kGameGroup);
    c.kill = Slot(g, GameSound::Kill, kGameGroup);
    c.death = Slot(g, GameSound::Death, kGameGroup);
    c.coin = Slot(g, GameSound::Coin, kGameGroup);
    c.streakCoin = Slot(g, GameSound::StreakCoin, kGameGroup);
    c.button = Slot(g, GameSound::Button, kInterfaceGroup);
    c.countdown = Slot(g, GameSound::Countdown, kInterfaceGroup);
}

void BuildService(vx::GameObject& g)
{
    auto& sfx = g.AddComponent<TesselSFX>();
    sfx.defaultAudioMixerGroup = kGameGroup;
    // The array is sized by kPoolSize: lowering the constant without removing names fails to
    // compile, while raising it leaves null names at the end for the loop below to pass on.
    static const char* const names[SoundBuilder::kPoolSize] = {"Pool0", "Pool1", "Pool2", "Pool3", "Pool4",
                                                               "Pool5", "Pool6", "Pool7", "Pool8", "Pool9"};
    for (const char* name : names)
        sfx.audioSourcesPool.push_back(&SoundSource(g, name, kGameGroup));
}

// A speaker icon that mutes and unmutes, at `anchor` of `parent`.
void BuildMusicButton(vx::Transform& parent, const char* name, vx::Vector2 anchor, vx::Vector2 size,
                      vx::Vector2 position, const GameSceneValues& v)
{
    vx::Image& image = Box(parent, name, anchor, size, position, v.buttonColor, "SpeakerOn");
    // Box creates images that ignore pointers, so this must be turned back on for the button to be
    // clickable.
    image.raycastTarget = true;
    auto& button = image.gameObject().AddComponent<vx::Button>();
    auto& music = image.gameObject().AddComponent<MusicButton>();
    music.imageMine = &image;
    button.onClick.Add([&music] { music.ToggleMusic(); });
}

// The child of `canvasName`'s safe-area panel named `child` (the panel itself when empty).
vx::Transform* ScreenPart(vx::World& world, const char* canvasName, const char* child)
{
    // Returns null when the canvas, its "SafeArea" panel or the named child is absent, and callers
    // skip their button then. `child` is dereferenced, so it must not be null.
    vx::GameObject* canvas = world.Find(canvasName);
    vx::Transform* panel = canvas ? canvas->transform().Find("SafeArea") : nullptr;
    return panel && *child ? panel->Find(child) : panel;
}

void BuildMusicButtons(vx::World& world, const GameSceneValues& v)
{
    // The menu's top right corner, clear of the title; the pause window's top right corner.
    if (vx::Transform* menu = ScreenPart(world, "MainMenuCanvas", ""))
        BuildMusicButton(*menu, "MusicButton", kTopRight, {120, 120}, {-100, -100}, v);
    if (vx::Transform* window = ScreenPart(world, "PauseCanvas", "Window"))
        BuildMusicButton(*window, "PauseMusicButton", kTopRight, {96, 96}, {-70, -70}, v);
}

} // namespace

void SoundBuilder::Build(vx::World& world, const GameSceneValues& v)
{
    vx::GameObject& root = world.CreateObject("SoundEffects");
    BuildService(root);
    BuildCollection(root);
    // Objects wake after the build: the countdown is found by its canvas, not its instance.
    vx::GameObject* countdownCanvas = world.Find("ReadyCountdownCanvas");
    // Every link is checked, so a missing canvas, component or show/hide helper only drops the
    // ticks.
    auto* countdown = countdownCanvas ? countdownCanvas->GetComponent<OMGUI_Vexlo_Countdown>() : nullptr;
    if (countdown && countdown->showGUIFor)
        root.AddComponent<CountdownTickSound>().numberLabel = countdown->showGUIFor->countDownNumberLabel;
    world.CreateObject("ShopItemsSFX").AddComponent<ShopItemsSFXSingleton>();
    BuildMusicButtons(world, v);
    // Added after the mute buttons have been created, so they exist by the time this component
    // looks for buttons.
    root.AddComponent<ButtonClickSounds>();
}

} // namespace vexlo
