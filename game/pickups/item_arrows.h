#pragma once
// The items' off-screen arrows as a group: the menu hides them, a game shows them again.

namespace vexlo {

class ManagersRefs;

/// Enables or disables the canvases of the speed, fast-turn and magnet arrows (each arrow keeps
/// its own shown or hidden state).
void SetItemArrowCanvasesEnabled(ManagersRefs& refs, bool enabled);

} // namespace vexlo
