#pragma once
// The pickup burst every item type plays at the item when the local player takes it.

namespace vx {
class GameObject;
}

namespace vexlo {

/// Emits the burst of the particle emitter under `item` (its template carries one); nothing
/// when there is none.
void PlayItemCollectionBurst(vx::GameObject& item, int count = 16);

} // namespace vexlo
