/*
 * Names the game's physics layers and sets their part of the collision matrix from one symmetric
 * rule, so a pair involving them can touch only when that rule lists it.
 */
#include "game/scenes/game_layers.h"

#include "engine/physics/physics.h"
#include "game/core/layers_vexlo.h"

namespace vexlo {

void GameLayers::Configure()
{
    vx::Physics::SetLayerName(Snake, "Snake");
    vx::Physics::SetLayerName(SnakeHead, "SnakeHead");
    vx::Physics::SetLayerName(Energy, "Energy");
    vx::Physics::SetLayerName(Item, "Item");
    vx::Physics::SetLayerName(HeadTrigger, "HeadTrigger");
    vx::Physics::SetLayerName(Wall, "Wall");
    vx::Physics::SetLayerName(ArcadePlayer, LayersVexlo::ArcadePlayer);
    vx::Physics::SetLayerName(LevelEnd, "LevelEnd");

    const int game[] = {Snake, SnakeHead, Energy, Item, HeadTrigger, Wall, ArcadePlayer, LevelEnd};
    const auto allowed = [](int a, int b) {
        const auto pair = [a, b](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
        const bool headLike = a == SnakeHead || a == ArcadePlayer;
        const bool otherHeadLike = b == SnakeHead || b == ArcadePlayer;
        if ((headLike && (otherHeadLike || b == Snake)) || (otherHeadLike && a == Snake)) return true;
        if ((headLike && b == LevelEnd) || (otherHeadLike && a == LevelEnd)) return true;
        return pair(HeadTrigger, Energy) || pair(HeadTrigger, Item);
    };
    // Counting a through all 32 layers also cuts the game layers off from layers outside the list,
    // such as 0. A pair with neither side in the list keeps the setting it had.
    for (int a = 0; a < 32; ++a)
        for (int b : game) vx::Physics::IgnoreLayerCollision(a, b, !allowed(a, b));
}

} // namespace vexlo
