/*
 * Turns the head's physics contacts into game events. Trigger and collision callbacks both end in
 * HandleContact, which sorts the other collider by tag: orbs go to EatEnergy, items are applied to
 * the owner, and parts of another snake go through MadeTheContact, which decides whether this
 * head's snake dies. The owner is read through the head module, so contacts do nothing until
 * SnakeHeadModule::Initialize has stored it. Both snakes are checked for death first, since one
 * physics step can report the same meeting to both heads.
 */
#include "game/snake/snake_head_collision.h"
#include "game/core/managers_refs.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/three_min_levels_manager.h"

#include "game/gui/one_method_gui_score_up_canvas.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/io_tags.h"
#include "game/core/snake_events.h"
#include "game/core/tags_vexlo.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/pickups/io_eatable_object.h"
#include "game/pickups/item_module_v2.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"
#include "game/util/game_sounds.h"

namespace vexlo {

namespace {
// Dead, or died in this physics step and already placed again: either way its contacts from
// this step are stale.
bool SnakeIsDead(const SnakeRefsCore& snake)
{
    const SnakeDestroyerModule* destroyer = snake.SnakeDestroyerModule;
    // A snake without a destroyer module counts as alive, so its contacts are still handled.
    return destroyer && (destroyer->isDestroyed || destroyer->DiedThisStep());
}
} // namespace

void SnakeHeadCollision::Awake()
{
    if (!snakeHeadModule) snakeHeadModule = GetComponent<SnakeHeadModule>();
    // Without a head module the front collider and the burst stay as they were set, and Owner()
    // returns null, so contacts are ignored.
    if (!snakeHeadModule) return;
    if (!snakeHeadModule->snakeHeadCollision) snakeHeadModule->snakeHeadCollision = this;
    if (!headFrontCollider && snakeHeadModule->snakeHeadFrontCollider)
        headFrontCollider = snakeHeadModule->snakeHeadFrontCollider->GetComponent<vx::Collider>();
    if (!collectEnergyParticles && snakeHeadModule->dustParticlesPoint)
        collectEnergyParticles =
            snakeHeadModule->dustParticlesPoint->GetComponentInChildren<vx::ParticleEmitter>(true);
}

SnakeRefsCore* SnakeHeadCollision::Owner() const
{
    return snakeHeadModule ? snakeHeadModule->snakeRefsCore : nullptr;
}

void SnakeHeadCollision::OnTriggerEnter(vx::Collider& mine, vx::Collider& other)
{
    HandleContact(&mine, other);
}

void SnakeHeadCollision::OnCollisionEnter(const vx::Collision& collision)
{
    if (!collision.collider || collision.contactCount < 1) return;
    // Only the first contact point is looked at; a collision on another of the head's colliders is
    // dropped here.
    if (collision.GetContact(0).thisCollider != headFrontCollider) return;
    HandleContact(headFrontCollider, *collision.collider);
}

void SnakeHeadCollision::TestOnTriggerEnter()
{
    if (testCollider) HandleContact(headFrontCollider, *testCollider);
}

bool SnakeHeadCollision::MadeTheContact(const vx::Collider* mine, const vx::Collider& other,
                                        const SnakeRefsCore& otherSnake) const
{
    if (mine && mine->gameObject().GetComponent<SnakeHeadBackCollider>()) return false;
    if (!other.CompareTag(TagsVexlo::HeadFrontCollider)) return true;
    // Another head's front touched this head. A head-on meeting (both heads pointing at each
    // other) is fatal to whichever contact is handled first; a head that points at this one
    // much more squarely than this one points back is the rammer.
    const vx::Transform* otherHead = otherSnake.snakeModule ? otherSnake.snakeModule->GetHead() : nullptr;
    // With no head to compare, touching the front collider counts as this head's doing.
    if (!otherHead) return true;
    const auto approach = [](const vx::Transform& from, const vx::Transform& to) {
        vx::Vector3 d = to.position() - from.position();
        d.y = 0;
        // Heads at practically the same spot have no direction between them; 1 for both makes that
        // a head-on meeting.
        return d.sqrMagnitude() > 1e-10f ? vx::Vector3::Dot(from.forward(), d.normalized()) : 1.0f;
    };
    constexpr float kRammerMargin = 0.5f;
    // Each approach is the cosine between a head's forward and the flat direction to the other
    // head. Head-on gives 1 <= 1 + 0.5, so this head made the contact. If the other points
    // straight here (1) while this one faces sideways (0), 1 <= 0.5 fails and this snake lives.
    // Swapping the heads then gives 0 <= 1.5, so at least one of the two passes this test.
    return approach(*otherHead, transform()) <= approach(transform(), *otherHead) + kRammerMargin;
}

void SnakeHeadCollision::HandleContact(vx::Collider* mine, vx::Collider& other)
{
    SnakeRefsCore* self = Owner();
    // A contact can arrive after this snake died in the same step; eating or dying again is
    // stopped here.
    if (!self || SnakeIsDead(*self)) return;

    SnakeRefsCore* otherSnake = nullptr;
    if (other.CompareTag(TagsVexlo::HeadFrontCollider)) {
        if (auto* marker = other.GetComponent<SnakeHeadFrontCollider>()) otherSnake = marker->snakeRefsCore;
    } else if (other.CompareTag(TagsVexlo::HeadBackCollider)) {
        if (auto* marker = other.GetComponent<SnakeHeadBackCollider>()) otherSnake = marker->snakeRefsCore;
    } else if (other.CompareTag(TagsVexlo::SnakeBodyPart)) {
        if (auto* part = other.GetComponent<SnakeBodyPart>()) otherSnake = part->snakeRefsCore;
    } else if (other.CompareTag(IOTags::IOEatableObject)) {
        // Orbs and items ignore which of the head's colliders made the contact; only the snake
        // branches go on to look at `mine`.
        if (auto* orb = other.GetComponent<IOEatableObject>()) EatEnergy(*self, *orb);
        return;
    } else if (other.CompareTag(TagsVexlo::SpeedItem) || other.CompareTag(TagsVexlo::FastTurnItem)) {
        if (auto* item = other.GetComponent<ItemModuleV2>()) item->ApplyItem(*self);
        return;
    } else {
        return;
    }

    // A marker or body part whose owner is still null is ignored, and so is the snake's own body.
    if (!otherSnake || otherSnake == self || SnakeIsDead(*otherSnake)) return;
    if (!MadeTheContact(mine, other, *otherSnake)) return;
    const bool intoHead =
        other.CompareTag(TagsVexlo::HeadFrontCollider) || other.CompareTag(TagsVexlo::HeadBackCollider);
    if (self->SnakeDestroyerModule)
        self->SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(
            true, otherSnake, intoHead ? DeathCause::SnakeHead : DeathCause::SnakeBody, &other);
    if (breakOnLocalPlayerLoss && self->IsLocalPlayer() && SnakeIsDead(*self)) vx::Log::Break();
}

// Pays out one orb: points for whichever snake ate it, then level progress, fever, sound, score
// text and vibration for the local player alone.
void SnakeHeadCollision::EatEnergy(SnakeRefsCore& eater, IOEatableObject& orb)
{
    // The orb's points and particle count are still read after this call, so EatObjectActions must
    // leave them intact.
    orb.EatObjectActions();
    // Adding the points grows the snake too.
    if (eater.ioPlayerData) eater.ioPlayerData->AddPoints(orb.points, true);
    // The levels mode counts the orb's own points toward the level, for the local player.
    if (ThreeMinLevelsManager::enabled && eater.IsLocalPlayer() && eater.managersRefs &&
        eater.managersRefs->arcadeLevelsLevelingModule)
        eater.managersRefs->arcadeLevelsLevelingModule->CollectEnergy(int(orb.points));
    if (FeverModeTimerModule::IsFeatureEnabled() && eater.IsLocalPlayer())
        if (FeverModeTimerModule* fever = FeverTimer(eater.managersRefs)) fever->RegisterEnergy();

    // The orb flies to where the target point is now; without energyTweenToPoint the head's own
    // position serves.
    vx::Vector3 target = transform().position();
    if (snakeHeadModule && snakeHeadModule->energyTweenToPoint)
        target = snakeHeadModule->energyTweenToPoint->position();
    orb.PlayEatenAnimation(target, energyTweenTargetScale, energyTweenDuration);

    const bool local = eater.IsLocalPlayer();
    if (local) {
        SnakeEvents::LocalPlayerAteOrb.Raise(orb.points);
        PlayGameSound(GameSound::Eat);
        if (energyScoreUpGUIEnabled && OneMethodGUIScoreUpCanvas::instance) {
            scoreUpText.assign("+");
            scoreUpText += std::to_string(orb.points);
            OneMethodGUIScoreUpCanvas::instance->ShowScoreUpViewPort(
                scoreUpViewportPosition, scoreUpText, std::string(), deltaMovement, duration, stillDuration, false);
        }
        if (eater.managersRefs && eater.managersRefs->vibrationManagerVexlo)
            eater.managersRefs->vibrationManagerVexlo->CollectEnergyVibrate();
    }
    // With the only-local flag off, any snake that eats gets the pulse; the burst below follows
    // the same rule with its own pair of flags.
    if (eatingEnergyPulseEnabled && (local || !eatingEnergyPulseOnlyLocalPlayer) && eater.snakeEatingVFX)
        eater.snakeEatingVFX->PlayEatingVFX();
    if (emitCollectEnergyParticles && (local || !emitCollectEnergyParticlersOnlyLocalPlayer) &&
        collectEnergyParticles) {
        collectEnergyParticles->startColor = collectEnergyParticlesColor;
        collectEnergyParticles->Emit(orb.collectionParticlesEmittionCount);
    }
    if (breakOnTriggerEnter) vx::Log::Break();
}

} // namespace vexlo
