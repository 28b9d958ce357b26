#pragma once
// The game's scenes: the boot scene (build index 0) and the game scene (build index 1), built in
// code, and the hooks the front ends call.

#include "game/scenes/game_scene_values.h"

#include <string>

namespace vx {
class Runtime;
class SceneManager;
} // namespace vx

namespace vexlo {

/// Loads and checks the data files, clears the game's static state (event hubs, singletons,
/// switches) left by an earlier runtime, and registers "Boot" (0) and "Game" (1). False, with a
/// message naming the file, the field and what was expected, when a data file is bad.
bool RegisterScenes(vx::SceneManager& scenes, std::string& error);

/// For tests: does what RegisterScenes does (with these designer values for the game scene) on
/// a runtime without scenes, then builds the game scene into it at once (no boot scene). False
/// with `error` set when a data file is bad.
bool LoadGameSceneForTest(vx::Runtime& runtime, const GameSceneValues& values, std::string& error);
/// The same with the scene's own designer values.
bool LoadGameSceneForTest(vx::Runtime& runtime);
/// The default game scene started straight into play, as benchmarks and steady-play tests want it
/// (it opens on the main menu otherwise). The caller seeds the random state.
bool LoadPlayingGameSceneForTest(vx::Runtime& runtime, std::string& error);

/// The designer's menu-snake preview scene (one template per skin, "PREV" and "NEXT"), built
/// into a runtime of its own; the game's scene list does not hold it. False with `error` set
/// when a data file is bad.
bool LoadMenuSnakePreview(vx::Runtime& runtime, std::string& error);

/// Writes whatever the game stored in memory (save game and preferences) before the process exits.
void SaveAllOnExit();

/// The application went to the background or lost focus: a game being played pauses (the pause
/// screen waits for the player), then the save manager's pause save (or, without a game scene,
/// SaveAllOnExit).
void OnApplicationPaused();

/// Forgets the static state of the game: event listeners, singleton instances, the pending
/// delayed load and the static switches. A runtime's teardown runs no callbacks, so a new
/// runtime starts from here.
void ResetStaticGameState();

} // namespace vexlo
