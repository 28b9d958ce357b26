/*
 * Collects a part's own physics components at wake, creating a rigid body only for a non-head part
 * that lacks one.
 */
#include "game/snake/snake_body_part.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace vexlo {

void SnakeBodyPart::Awake()
{
    if (autoRefs) colliderMine = GetComponent<vx::Collider>();
    if (isHead) {
        rigidbodyMine = GetComponent<vx::Rigidbody>();
    } else if (addRigidbodyStatic) {
        // A body assigned beforehand or already on the object keeps its own settings; only a new
        // one is configured below.
        if (!rigidbodyMine) rigidbodyMine = GetComponent<vx::Rigidbody>();
        if (!rigidbodyMine) {
            rigidbodyMine = &gameObject().AddComponent<vx::Rigidbody>();
            rigidbodyMine->useGravity = false;
            rigidbodyMine->SetIsKinematic(true);
        }
    }
}

} // namespace vexlo
