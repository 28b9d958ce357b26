/*
 * Tilts a jaw open and shut around its hinge and keeps isHeadOpen in step. The collider forms pass
 * on the tag and name to TryOpen and TryClose, which make the checks, start the rotation and set
 * the flag.
 */
#include "game/presentation/snake_head_vfx.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/presentation/vfx_manager.h"

namespace vexlo {

void SnakeHeadVFX::OpenSnakeHead(const vx::Collider& other)
{
    TryOpen(other.gameObject().tag(), other.gameObject().name());
}

void SnakeHeadVFX::CloseSnakeHead(const vx::Collider& other)
{
    TryClose(other.gameObject().tag(), other.gameObject().name());
}

void SnakeHeadVFX::CloseSnakeHead(const vx::Collision& collision)
{
    // A collision that carries no collider is ignored.
    if (collision.collider) CloseSnakeHead(*collision.collider);
}

bool SnakeHeadVFX::ShouldOpenHeadFor(const std::string& tag)
{
    return tag == kEatableTag;
}

bool SnakeHeadVFX::ShouldCloseHeadFor(const std::string& tag)
{
    return tag == kEatableTag;
}

bool SnakeHeadVFX::IsJawMoving() const
{
    // Looks for tweens on the hinge transform, so any tween with that target holds off both
    // opening and closing.
    return snakeHeadRotationParent && vx::Tweens::IsTweening(snakeHeadRotationParent);
}

void SnakeHeadVFX::TryOpen(const std::string& tag, const std::string& objectName)
{
    // A refused request is not queued and leaves isHeadOpen unchanged, so the caller has to ask
    // again.
    if (isHeadOpen || !ShouldOpenHeadFor(tag) || !snakeHeadRotationParent || IsJawMoving()) return;
    if (logDebugLines) vx::Log::InfoFormat("Open snake head for {0} {1}", tag, objectName);
    VFXManager::Rotate_Vexlo(*snakeHeadRotationParent, kOpenDegrees);
    // Set when the tilt starts, not when it ends; until then IsJawMoving is what holds back a
    // close.
    isHeadOpen = true;
}

void SnakeHeadVFX::TryClose(const std::string& tag, const std::string& objectName)
{
    if (!isHeadOpen || !ShouldCloseHeadFor(tag) || !snakeHeadRotationParent || IsJawMoving()) return;
    if (logDebugLines) vx::Log::InfoFormat("Close snake head for {0} {1}", tag, objectName);
    VFXManager::Rotate_Vexlo(*snakeHeadRotationParent, 0);
    isHeadOpen = false;
}

} // namespace vexlo
