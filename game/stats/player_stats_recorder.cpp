/*
 * Turns game events into changes of the shared stats. StartGamePlay opens a game, each death
 * samples the snake's score, length and kills, and game over adds the time and kills to the
 * totals. Kills wait in gameKills until EndGame, so a game with several deaths adds them once.
 * Times are differences of the engine clock, with one start for the game and one for the skin worn
 * now.
 */
#include "game/stats/player_stats_recorder.h"

#include "engine/time/time.h"
#include "game/core/game_events_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"
#include "game/stats/player_stats_store.h"

#include <algorithm>

namespace vexlo {

namespace {

double Now() { return vx::Time::State().time; }

} // namespace

void PlayerStatsRecorder::OnEnable()
{
    // The ids are kept so that OnDisable removes exactly these listeners; the callbacks capture
    // `this` and must not outlive the recorder.
    startId = GameEventsZarnik::StartGamePlay.Add([this] { BeginGame(); }, this);
    diedId = SnakeEvents::LocalPlayerDied.Add([this](DeathCause cause) { Died(cause); }, this);
    overId = SnakeEvents::LocalPlayerGameOver.Add([this] { EndGame(); }, this);
    // The player's snake also eats in the arena behind the main menu: only a game's orbs count.
    orbId = SnakeEvents::LocalPlayerAteOrb.Add(
        [this](int64_t) {
            if (inGame) ++PlayerStatsStore::Mutable().orbsEaten;
        },
        this);
    skinId = SnakeEvents::LocalPlayerChangedSkin.Add([this] { SkinChanged(); }, this);
}

void PlayerStatsRecorder::OnDisable()
{
    GameEventsZarnik::StartGamePlay.Remove(startId);
    SnakeEvents::LocalPlayerDied.Remove(diedId);
    SnakeEvents::LocalPlayerGameOver.Remove(overId);
    SnakeEvents::LocalPlayerAteOrb.Remove(orbId);
    SnakeEvents::LocalPlayerChangedSkin.Remove(skinId);
}

std::string PlayerStatsRecorder::WornSkin() const
{
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    const SnakeRefsCore* player = refs ? refs->localPlayer : nullptr;
    const SnakeSkinModule* skins = player ? player->snakeSkinModule : nullptr;
    return skins && skins->selectedSkin ? skins->selectedSkin->skinID : std::string();
}

void PlayerStatsRecorder::CloseSkinSpan(double now)
{
    if (!skinID.empty()) PlayerStatsStore::Mutable().Skin(skinID).seconds += std::max(0.0, now - skinSpanStart);
    // Moves on even when no skin was worn, so that bare time is not credited to the next skin. In
    // a game from 100 to 150 with a change at 130, the first skin gets 30 seconds and the second
    // 20.
    skinSpanStart = now;
}

void PlayerStatsRecorder::BeginGame()
{
    if (inGame) EndGame(); // a restart without a game over still closes the game before it
    PlayerStats& stats = PlayerStatsStore::Mutable();
    inGame = true;
    gameStart = skinSpanStart = Now();
    gameKills = 0;
    ++stats.gamesPlayed;
    skinID = WornSkin();
    // Only the skin worn at the start gets a game; one put on later gains seconds alone.
    if (!skinID.empty()) ++stats.Skin(skinID).games;
}

void PlayerStatsRecorder::Died(DeathCause cause)
{
    PlayerStats& stats = PlayerStatsStore::Mutable();
    const int i = int(cause);
    if (i >= 0 && i < PlayerStats::kDeathCauses) ++stats.deaths[size_t(i)];
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    const SnakeRefsCore* player = refs ? refs->localPlayer : nullptr;
    if (player && player->ioPlayerData) {
        stats.bestScore = std::max<int64_t>(stats.bestScore, player->ioPlayerData->GetPoints());
        // A revive gives the kills back before more are made, so the count at the last death is
        // the game's.
        gameKills = std::max(gameKills, player->ioPlayerData->KillCount());
    }
    if (player && player->snakeSizeModule)
        stats.bestLength = std::max<int64_t>(stats.bestLength, player->snakeSizeModule->GetSnakeLength());
    // Stored now so that the death is kept even if no game over follows. The running game's time
    // and kills are not in it yet.
    PlayerStatsStore::Store();
}

void PlayerStatsRecorder::SkinChanged()
{
    if (!inGame) return;
    const std::string worn = WornSkin();
    if (worn == skinID) return;
    // Has to come before skinID changes, because the span is credited to whatever skinID holds.
    CloseSkinSpan(Now());
    skinID = worn;
}

void PlayerStatsRecorder::EndGame()
{
    if (!inGame) return;
    // Cleared first, so a second game over event returns above and adds nothing twice.
    inGame = false;
    PlayerStats& stats = PlayerStatsStore::Mutable();
    const double now = Now();
    stats.secondsPlayed += std::max(0.0, now - gameStart);
    CloseSkinSpan(now);
    stats.totalKills += gameKills;
    stats.bestKills = std::max<int64_t>(stats.bestKills, gameKills);
    PlayerStatsStore::Store();
}

} // namespace vexlo
