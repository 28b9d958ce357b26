#pragma once
// Where the player's skin comes from: the shop's selected item.

namespace vexlo {

class ManagersRefs;
class SnakeSkinSO;

/// The skin of the shop's selected item; without a catalogue, the list's first skin (the one
/// selected at start). Null when neither exists.
const SnakeSkinSO* SelectedShopSkin(const ManagersRefs* refs);

} // namespace vexlo
