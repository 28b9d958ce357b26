/*
 * Equips a snake's root and head with their arena modules and links them both ways: each main
 * module gets a pointer to the SnakeRefsCore, and the registry gets a pointer to the module, so
 * modules find one another through it. The AI states hang off SnakeAIModule instead and point back
 * to it. The head's contact handler is linked with SnakeHeadModule in the same manner. A separate
 * reset clears the class-wide state that the arena code shares between snakes.
 */
#include "game/snake/snake_arena_parts.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/ai/collect_energy_state.h"
#include "game/ai/move_forward_state.h"
#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/ai/simple_state_machine_zarnik.h"
#include "game/ai/snake_ai_module.h"
#include "game/ai/snake_ai_refs.h"
#include "game/ai/wander_state.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/io_eatable_object.h"
#include "game/pickups/io_eatable_player.h"
#include "game/pickups/io_eater.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_collision.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

namespace {
// Reuses a component already on the object, so a module added earlier, such as the SnakeSizeModule
// from AssembleSnake, is configured further instead of being doubled.
template <class T> T& GetOrAdd(vx::GameObject& object)
{
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}
} // namespace

void AddArenaModulesToSnake(vx::GameObject& root, SnakeRefsCore& refs, const ArenaSnakeDesign& design)
{
    auto& size = GetOrAdd<SnakeSizeModule>(root);
    size.snakeRefsCore = &refs;
    size.respawnSize = design.respawnSize;
    refs.snakeSizeModule = &size;

    auto& kills = GetOrAdd<SnakeKillModule>(root);
    kills.snakeRefsCore = &refs;
    refs.snakeKillModule = &kills;

    auto& destroyer = GetOrAdd<SnakeDestroyerModule>(root);
    destroyer.snakeRefsCore = &refs;
    destroyer.snakesLayerMask = design.snakesLayerMask;
    destroyer.respawnAIAfter = design.respawnAIAfter;
    destroyer.respawnClearance = design.respawnClearance;
    // The buffer gets its full length here, filled with null. The design value must not be
    // negative, because the cast to size_t would turn -1 into an enormous length.
    destroyer.colliders.assign(size_t(design.respawnCheckBufferLength), nullptr);
    refs.SnakeDestroyerModule = &destroyer;

    auto& eater = GetOrAdd<IOEater>(root);
    eater.snakeRefsCore = &refs;
    refs.ioEater = &eater;
    auto& eatable = GetOrAdd<IOEatablePlayer>(root);
    eatable.snakeRefsCore = &refs;
    refs.iOEatablePlayer = &eatable;

    // The brain is added to the local player's snake too; it is the controller's movementType that
    // decides whether Steer runs it.
    auto& aiRefs = GetOrAdd<SnakeAIRefs>(root);
    auto& machine = GetOrAdd<SimpleStateMachineZarnik>(root);
    auto& ai = GetOrAdd<SnakeAIModule>(root);
    auto& collect = GetOrAdd<CollectEnergyState>(root);
    auto& wander = GetOrAdd<WanderState>(root);
    auto& forward = GetOrAdd<MoveForwardState>(root);
    ai.snakeRefsCore = &refs;
    ai.snakeAIRefs = &aiRefs;
    ai.simpleStateMachineZarnik = &machine;
    ai.collectEnergyState = &collect;
    ai.wanderState = &wander;
    ai.moveForwardState = &forward;
    ai.wallLayerMask = design.wallLayerMask;
    ai.energyLayerMask = design.energyLayerMask;
    ai.otherSnakesLayerMask = design.otherSnakesLayerMask;
    ai.raycastResults.assign(size_t(design.orbSearchBufferLength), nullptr);
    // The states reach the snake only through the brain, so each needs this pointer back.
    collect.snakeAIModule = &ai;
    wander.snakeAIModule = &ai;
    forward.snakeAIModule = &ai;
    refs.snakeAIModule = &ai;
}

void AddArenaPartsToHead(vx::GameObject& head, SnakeHeadModule& headModule)
{
    auto& collision = GetOrAdd<SnakeHeadCollision>(head);
    collision.snakeHeadModule = &headModule;
    headModule.snakeHeadCollision = &collision;
    // Without a dust point the head still gets its contact handler, but no burst is made and
    // collectEnergyParticles is not set here.
    if (!headModule.dustParticlesPoint) return;
    // Unlike the contact handler, the burst is created anew on each call, so a second call for the
    // same head would add a second one.
    vx::GameObject& burst =
        head.world().CreateObject("CollectEnergyParticles", headModule.dustParticlesPoint);
    auto& emitter = burst.AddComponent<vx::ParticleEmitter>();
    // At constant speed a particle covers between 2 x 0.3 = 0.6 and 5 x 0.6 = 3 units in its life.
    emitter.startLifetime = vx::FloatRange(0.3f, 0.6f);
    emitter.startSpeed = vx::FloatRange(2, 5);
    emitter.startSize = vx::FloatRange(0.15f, 0.3f);
    emitter.spreadAngle = 180;
    emitter.endSizeScale = 0;
    emitter.maxParticles = 200;
    collision.collectEnergyParticles = &emitter;
}

void ResetArenaStaticState()
{
    // These pointers are only forgotten, not deleted; left alone they could point at objects of a
    // runtime that has ended.
    EnergySpawnManager::instance = nullptr;
    EnergyModule::lastEnabled = nullptr;
    IOEatableObject::lastEnabled = nullptr;
    NameFromListGeneratorZarnik::instance = nullptr;
    // Not every switch goes back to off: random names start enabled, and the position check count
    // starts at 100.
    SnakeAIModule::applyRandomName = true;
    SnakeKillModule::checkKillVisibilityLocalPlayer = false;
    SnakeDestroyerModule::defaultPositionsChecksCount = 100;
    SnakeDestroyerModule::playButtonWasPressed = false;
    SnakeDestroyerModule::hideHudGUIOnLossScreen = false;
    SnakeDestroyerModule::updateOffscreenArrowOnLoss = false;
}

} // namespace vexlo
