/*
 * Turns the first valid contact with a coin into points, effects and a pop-up. The trigger goes
 * through TryCollect, which asks the subclass's Gain for the amount and hands it to the score
 * keeper; an effect whose manager or source is absent is skipped. The coin then deactivates
 * itself, and the level reset event brings it back.
 */
#include "game/score/ol_score_coin.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "game/core/game_events_zarnik.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/score/ol_score_manager.h"
#include "game/score/ol_score_streak_manager.h"
#include "game/util/tessel_sfx.h"

#include <string>

namespace vexlo {

void OLScoreCoinBase::Awake()
{
    // Kept while the coin is inactive: a collected coin must still hear the reset.
    resetListener = GameEventsZarnik::ResetLevelState.Add([this] {
        isCollected = false;
        gameObject().SetActive(true);
    });
}

void OLScoreCoinBase::OnDestroy()
{
    // The listener captures this, so it must not outlive the coin.
    GameEventsZarnik::ResetLevelState.Remove(resetListener);
    resetListener = 0;
}

void OLScoreCoinBase::OnTriggerEnter(vx::Collider&, vx::Collider& other)
{
    TryCollect(other.gameObject().tag());
}

int64_t OLScoreCoinBase::TryCollect(const std::string& tag)
{
    if (isCollected || tag != targetTag) return 0;
    // Marked before the points and effects, so a further contact raised while they run gains
    // nothing.
    isCollected = true;
    // Called once per collection: a streak coin's Gain raises the streak, so a second call would
    // count the coin twice.
    const int64_t gained = Gain();
    if (OLScoreManager* keeper = OLScoreManager::instance) keeper->AddPoints(gained);
    if (VFXParticlesManager* particles = VFXParticlesManager::instance) {
        particles->EmitStarCollectionParticlesFromPool(transform().position());
    } else if (collectParticles) {
        collectParticles->transform().SetPosition(transform().position());
        collectParticles->Emit(12);
    }
    if (vx::AudioSource* sound = Sound()) TesselSFX::PlayPooledOrDirect(*sound);
    if (showScoreUp && OneMethodGUIScoreUpCanvas::instance) {
        const vx::Camera* camera = vx::Camera::main();
        // The offset is added along the world axes and does not turn with the camera; without a
        // main camera the pop-up starts at the coin.
        const vx::Vector3 at =
            camera ? camera->transform().position() + offsetFromCamera : transform().position();
        OneMethodGUIScoreUpCanvas::instance->ShowScoreUp(at, "", "X" + std::to_string(gained),
                                                         vx::Vector3(0, 0.5f, 0), 0.4f, 0.2f, true);
    }
    gameObject().SetActive(false);
    return gained;
}

int64_t OLScoreCoin::Gain()
{
    const int multiplier = OLScoreManager::instance ? OLScoreManager::instance->pointsLevelMultiplier : 1;
    // Widened before multiplying, so the product is formed in 64 bits.
    return int64_t(multiplier) * pointsToAdd;
}

int64_t OLScoreStreakCoin::Gain()
{
    const int multiplier = OLScoreManager::instance ? OLScoreManager::instance->pointsLevelMultiplier : 1;
    // AddStreak returns the streak already grown: from a streak of 1, with a multiplier of 2 and 3
    // points, this coin gains 2 x 2 x 3 = 12.
    const int streak = OLScoreStreakManager::instance ? OLScoreStreakManager::instance->AddStreak() : 1;
    return int64_t(multiplier) * streak * pointsToAdd;
}

} // namespace vexlo
