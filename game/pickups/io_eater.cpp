/*
 * Turns a contact into eating, biting or being eaten, chosen by the other collider's tag and by
 * comparing size levels. Collisions are passed on to the trigger route, so both follow the same
 * rules. The touched orb or snake applies its own eaten state, and this class then credits the
 * points and raises its events. Without player data for this snake a contact has no effect.
 */
#include "game/pickups/io_eater.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/pickups/io_eatable_object.h"
#include "game/pickups/io_eatable_player.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

namespace {
constexpr float kGenericEatDuration = 0.5f;
}

void IOEater::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponentInParent<SnakeRefsCore>();
}

int IOEater::SizeLevel() const
{
    return snakeRefsCore && snakeRefsCore->ioPlayerData ? snakeRefsCore->ioPlayerData->SizeLevel() : 0;
}

void IOEater::FakeOnCollisionEnter(const vx::Collision& collision)
{
    if (collision.collider) FakeOnTriggerEnter(*collision.collider);
}

void IOEater::FakeOnTriggerEnter(vx::Collider& other)
{
    if (!snakeRefsCore || !snakeRefsCore->ioPlayerData) return;
    IOPlayerData& data = *snakeRefsCore->ioPlayerData;
    // Read once before any points are added, so the whole contact is judged by the level the snake
    // had when it touched.
    const int a = SizeLevel();

    if (other.CompareTag("IOEatableObject")) {
        IOEatableObject* orb = other.GetComponent<IOEatableObject>();
        if (!orb || !orb->CanEatIt(a)) return;
        orb->EatObjectActions();
        data.AddPoints(orb->points, true);
        OnEatObject.Raise();
        if (orb->colliderMine) orb->colliderMine->SetEnabled(false);
        // The art flies to where the eater is at this moment and shrinks to nothing; the end of
        // the animation puts the orb away.
        orb->PlayEatenAnimation(transform().position(), 0, kGenericEatDuration);
        if (VFXParticlesManager* particles = VFXParticlesManager::instance)
            if (particles->dustParticles_Vexlo && snakeRefsCore->snakeHeadModule &&
                snakeRefsCore->snakeHeadModule->dustParticlesPoint)
                particles->dustParticles_Vexlo->EmitFromPool(snakeRefsCore->snakeHeadModule->dustParticlesPoint->position());
        return;
    }

    if (other.CompareTag("SnakeHeadPiece")) {
        SnakeRefsCore* prey = other.GetComponentInParent<SnakeRefsCore>();
        if (!prey || !prey->iOEatablePlayer) return;
        const int preyLevel = prey->ioPlayerData ? prey->ioPlayerData->SizeLevel() : 0;
        vx::Log::Info(preyLevel == a ? "=detected head===Same size, nothing will happen"
                                     : "=detected head===");
        // Equal or bigger prey ends here without effect, and so does the snake's own head, whose
        // level is never below itself. Unlike with a body, touching a bigger head does not get
        // this snake eaten.
        if (!prey->iOEatablePlayer->CanBeEaten(a)) return;
        vx::Log::InfoFormat("{0} will eat {1}", gameObject().name(), prey->gameObject().name());
        prey->iOEatablePlayer->GetEatenActions();
        data.AddPoints(prey->iOEatablePlayer->points, true);
        OnEatPlayer.Raise();
        return;
    }

    if (other.CompareTag("SnakeBodyPart")) {
        SnakeBodyPart* part = other.GetComponent<SnakeBodyPart>();
        SnakeRefsCore* owner = part ? part->snakeRefsCore : nullptr;
        // Equal levels do nothing, which also covers a snake touching its own body.
        if (!owner || !owner->ioPlayerData || owner->ioPlayerData->SizeLevel() == a) return;
        if (owner->iOEatablePlayer && owner->iOEatablePlayer->CanBeEaten(a)) {
            // The index serves both as the cut position and as the reward: biting at part 7 cuts
            // from part 7 on and gives 7 points, so a bite nearer the head takes more body but
            // earns less.
            const int index = part->indexInArray;
            if (owner->snakeSizeModule) owner->snakeSizeModule->CutAllPartsFromAndCreateEnergy(index);
            data.AddPoints(index, true);
            return;
        }
        // The roles turn round: with this snake at level 3 and the touched body at level 5, this
        // snake is eaten and the body's owner gets its points.
        if (snakeRefsCore->iOEatablePlayer) {
            snakeRefsCore->iOEatablePlayer->GetEatenActions();
            owner->ioPlayerData->AddPoints(snakeRefsCore->iOEatablePlayer->points, true);
        }
        OnEatPlayer.Raise();
    }
}

} // namespace vexlo
