#pragma once
// The generic eat-by-size rules: a snake as an eater. The arena's own eating and killing go
// through SnakeHeadCollision; these rules act only where a scene forwards contacts here.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vx {
class Collider;
struct Collision;
} // namespace vx

namespace vexlo {

class SnakeRefsCore;
class IOPlayerRefsCore;

/// Eats orbs at or below its size level, eats smaller heads whole and bites smaller bodies
/// off at the touched part; a bigger body eats it instead.
class IOEater : public vx::Behaviour
{
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    IOPlayerRefsCore* iOPlayerRefsCore = nullptr;
    vx::Event<> OnEatObject;
    vx::Event<> OnEatPlayer;
    vx::Collider* testCollider = nullptr;

    void Awake() override;
    /// Applies the rules to a contact with `other`, by its tag.
    void FakeOnTriggerEnter(vx::Collider& other);
    /// The same with the collision's other collider.
    void FakeOnCollisionEnter(const vx::Collision& collision);

private:
    int SizeLevel() const;
};

} // namespace vexlo
