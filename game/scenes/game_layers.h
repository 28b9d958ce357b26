#pragma once
// GameLayers: the physics layers of the game scene and which of them may touch.

namespace vexlo {

/// Layer indices and names. Contacts come only from pairs with a rigid body on one side, and
/// heads carry the only bodies, so the matrix decides what a head reports:
///   SnakeHead   <-> SnakeHead, Snake, ArcadePlayer   (fatal contacts between snakes)
///   HeadTrigger <-> Energy, Item                      (the eating sphere reaches pickups only)
///   Wall        <-> nothing                           (the drawn ring; the AI's rays test the
///                                                      playfield bounds' edge inside it)
///   LevelEnd    <-> SnakeHead, ArcadePlayer           (the levels mode's volumes on the bridge)
/// Body parts never pair with body parts, even when they get rigid bodies.
struct GameLayers {
    static constexpr int Snake = 8;
    static constexpr int SnakeHead = 9;
    static constexpr int Energy = 10;
    static constexpr int Item = 11;
    static constexpr int HeadTrigger = 12;
    static constexpr int Wall = 13;
    static constexpr int ArcadePlayer = 14;
    static constexpr int LevelEnd = 15;

    static constexpr int Mask(int layer) { return 1 << layer; }

    /// Names the layers and sets the current runtime's layer collision matrix.
    static void Configure();
};

} // namespace vexlo
