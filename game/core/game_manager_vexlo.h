#pragma once
// GameManagerVexlo: the game scene's start-up sequence and the start of play.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// Runs the start-up sequence once per scene load, at its Start (after every component of the
/// scene has woken, so the roster and `localPlayer` are complete): frame rate, returning-player
/// migrations, cohort variants, automatic physics sync, premium banner, indicator cameras and,
/// when set, the automatic start of play.
class GameManagerVexlo : public vx::Behaviour {
public:
    /// True when running inside an editor session; the game has none, so it stays false.
    static inline bool runningInEditor = false;

    ManagersRefs* managersRefs = nullptr;
    bool editorImmediateStartGamePlay = true;
    bool testAutoStartGame = true;
    int targetFPS = 60;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Raises StartGamePlay (the main menu's start action calls this).
    void LaunchStartGamePlay();
    /// The same as LaunchStartGamePlay.
    void TestLaunchOnStartGamePlay() { LaunchStartGamePlay(); }

private:
    void OnStartGamePlay() {}
    vx::ListenerId startId = 0;
};

} // namespace vexlo
