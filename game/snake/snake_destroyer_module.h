#pragma once
// Death of a snake, its invincibility, the search for a safe respawn spot and the play-pressed
// preparation of the local player.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "game/core/snake_events.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
class Collider;
}

namespace vexlo {

class SnakeRefsCore;

/// How a snake's last life ended, kept for the "how I died" replay: the snake it ran into (null
/// when no snake caused the death), whether that snake's head was the part met, and where.
struct SnakeDeathRecord
{
    SnakeRefsCore* killer = nullptr;
    bool metKillerHead = false;
    vx::Vector3 contactPoint;
};

/// One per snake. A snake dies at most once until it is placed again: an AI snake drops its
/// body as orbs and respawns (after respawnAIAfter seconds when the player killed it, at once
/// otherwise); the local player is parked out of sight and the loss flow runs.
class SnakeDestroyerModule : public vx::Behaviour
{
public:
    /// Candidate positions a respawn tries; the levels mode raises it.
    static inline int defaultPositionsChecksCount = 100;
    /// The play button was pressed at least once since the application started.
    static inline bool playButtonWasPressed = false;
    static inline bool hideHudGUIOnLossScreen = false;
    static inline bool updateOffscreenArrowOnLoss = false;

    SnakeRefsCore* snakeRefsCore = nullptr;
    bool testDisableDestroyingPlayer = false; // debug: a fatal contact only marks the snake dead
    int snakesLayerMask = 0;
    float nearbyPlayerRadius = 8;
    /// A respawn spot has no other snake's collider within this distance: the reach of the head's
    /// front, a body's radius and a movement step, so a respawned snake is not placed onto
    /// another body and survives its first frames unless another head runs into it.
    float respawnClearance = 1.6f;
    bool tweenAllKills = false;
    bool isDestroyed = false;
    /// Deaths so far (the state dump and soak runs tell one death from the next by it).
    int deathCount = 0;
    bool losingEnabled = true;
    float respawnAIAfter = 2.5f;
    /// Result buffer of the respawn check; its length bounds the colliders counted.
    std::vector<vx::Collider*> colliders;
    int beforeDestroyedKillCount = 0;
    int64_t beforeDestroyedPoints = 0;
    float beforeDestroyedProgressRatio = 0;
    bool isInvincible = false;
    vx::TimerHandle invincibleTimer;
    vx::TimerHandle aiRespawnTimer;

    void Awake() override;

    /// How the last death came about; written at each death, before anything is moved.
    SnakeDeathRecord lastDeath;

    /// The death (no-op while losing is disabled, while invincible, or when already dead). The
    /// killer, when given and alive, is credited first. `cause` is what the local player's death
    /// is reported as (SnakeEvents::LocalPlayerDied); `killerPart`, the killer's collider that was
    /// met, only goes into lastDeath.
    void DestroySnakeAndRespawnPlayerActions(bool createEnergy, SnakeRefsCore* destroyerSnake,
                                             DeathCause cause = DeathCause::SnakeBody,
                                             const vx::Collider* killerPart = nullptr);
    /// The loss screen's actions and the reset of the local player for the next game.
    void LostGUIAndActions(const std::string& killCountString, float progressRatio,
                           const std::string& progressString, const std::string& playerName,
                           float bestProgressRatio, const std::string& bestProgressString);
    /// The loss screen's tap: an interstitial (when the SDK shows one), then the main menu.
    void LossScreenTapped(const std::string& bestProgressString, const std::string& playerName,
                          float bestProgressRatio);
    /// Back to the menu: HUD off, the menu with the best progress and the name, the next tip.
    void ShowMainMenuActions(const std::string& bestProgressString, const std::string& playerName,
                             float bestProgressRatio);
    /// The pause screen's Menu: the game ends as a death would (its progress saved and reported),
    /// without a second chance or loss screen, and the main menu comes back.
    void LeaveGameForMainMenu();
    /// Prepares the local player when play is pressed: from the second press on it is moved to a
    /// safe spot and unpaused; the first press of the run leaves it where the scene put it.
    void LocalPlayerPlayButtonActions();

    /// Shielded for `duration` seconds of game time; a new call replaces the remaining time.
    void MakeInvinsibleFor(float duration);
    void CancelInvinsible();

    /// Teleports to a safe spot (defaultPositionsChecksCount tries) and clears isDestroyed.
    void MoveSnakeToNewPosition();
    void MoveSnakeToNewPosition(int positionsChecksCount);
    /// The respawn search without moving anything; the last random point when no try succeeds.
    /// Every point is inside the playfield bounds.
    /// A spot with no snake within nearbyPlayerRadius is taken. A computer snake also takes a
    /// spot with snakes near but the player's head farther than nearbyPlayerRadius, as long as
    /// no other snake's collider lies within respawnClearance.
    vx::Vector3 GetSafeRespawnPosition(int positionsChecksCount);
    void ResetLostStatus() { isDestroyed = false; }
    /// For snakes on a scripted path: teleport to (10000, 0, 10000) and clear isDestroyed.
    void MoveSnakeOutOfBounds_timeline__timeline__timeline__timeline_();

    /// True when this snake died during the current physics step (or, outside one, this frame).
    /// An AI snake that respawns at once is alive again while the contacts found before its
    /// respawn are still being delivered; they must not kill it again or be credited to it.
    bool DiedThisStep() const;

    /// The second-chance screen stays this long, counting down from the same number.
    static constexpr float kSecondChanceSeconds = 5;
    static constexpr const char* kNewHighscoreTitle = "New Highscore!";

    /// Where the local player is parked while dead.
    static constexpr vx::Vector3 kParkedPosition{10000, 10000, 10000};

private:
    void RespawnAI();
    /// Shows the second-chance screen: watch -> the video (revive or loss screen), skip or the
    /// countdown's end -> the loss screen.
    void OfferSecondChance(const std::string& killCountString, float progressRatio,
                           const std::string& progressString, const std::string& playerName,
                           float bestProgressRatio, const std::string& bestProgressString);
    bool leavingForMainMenu = false;
    /// No collider of another snake within respawnClearance of `p` (a result buffer filled by
    /// this snake's own colliders counts as not clear: the rest went uncounted).
    bool ClearOfOtherSnakes(const vx::Vector3& p);
    /// A random spot of the orb area, moved inside the playfield bounds.
    vx::Vector3 RandomRespawnCandidate() const;

    int deathFrame = -1;
    double deathFixedTime = -1;

    /// With updateOffscreenArrowOnLoss, a dying snake that wears a crown re-ranks the board at once.
    void RefreshScoreBoardIfCrowned();
};

} // namespace vexlo
