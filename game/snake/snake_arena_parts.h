#pragma once
// The arena modules of a snake (growth, kills, death, AI brain, generic eating) and the head's
// contact handler, added to the snake and head templates by the scene builder.

namespace vx {
class GameObject;
}

namespace vexlo {

class SnakeRefsCore;
class SnakeHeadModule;

/// Designer values of the arena modules.
struct ArenaSnakeDesign
{
    int snakesLayerMask = 0; // the layers of the snakes' colliders (respawn check)
    /// What the AI's capsule probes see. Body parts only: a head's own contact spheres sit right
    /// behind its probe origins, and another snake's head always comes with its body.
    int otherSnakesLayerMask = 0;
    int wallLayerMask = 0;   // the arena's wall ring (AI wall rays)
    int energyLayerMask = 0; // the orbs (AI orb search)
    int respawnCheckBufferLength = 8;
    int orbSearchBufferLength = 1; // only the first result is read
    float respawnAIAfter = 2.5f;
    int respawnSize = 7;
    /// How far a respawn spot keeps from any other snake's collider (see SnakeDestroyerModule).
    float respawnClearance = 1.6f;
};

/// Adds (or reuses) SnakeSizeModule, SnakeKillModule, SnakeDestroyerModule, IOEater,
/// IOEatablePlayer and the AI brain (SnakeAIRefs, SimpleStateMachineZarnik, SnakeAIModule and its
/// three states) on the snake's root and records them in `refs`. Call inside the build batch.
void AddArenaModulesToSnake(vx::GameObject& root, SnakeRefsCore& refs, const ArenaSnakeDesign& design);

/// Adds the contact handler (SnakeHeadCollision) to a head object and the collect-energy burst
/// under its dustParticlesPoint; call from the head template's factory.
void AddArenaPartsToHead(vx::GameObject& head, SnakeHeadModule& headModule);

/// Forgets the arena's static state (spawner instance, last-enabled slots, the name list
/// instance, the death and kill switches, the play-pressed flag) so a new runtime starts clean.
void ResetArenaStaticState();

} // namespace vexlo
