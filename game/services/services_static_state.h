#pragma once
// The static state of the services area (SDK adapter, adverts, settings switches).

namespace vexlo {

/// Clears every static of game/services, as in a fresh process.
void ResetServicesStaticState();

} // namespace vexlo
