#pragma once
// The simulated advert's full-screen placeholder as the player sees it: the advert's title,
// its countdown and a close button (object "SimulatedAdCloseButton") that calls
// Sdk::CloseAdvert(), on a canvas above everything, built on demand and kept across scene
// loads. The SDK's frame system drives it through this interface; Sdk::Placeholder() holds
// the same state for front ends and the state dump.

#include "engine/sdk/sdk.h"

#include <functional>
#include <memory>

namespace vx {

class Runtime;

/// The placeholder screen the SDK drives.
class AdScreen
{
public:
    virtual ~AdScreen() = default;
    virtual void Show(const AdPlaceholderState& state) = 0;
    /// Called while showing whenever the countdown text changes.
    virtual void Refresh(const AdPlaceholderState& state) = 0;
    virtual void Hide() = 0;
};

using AdScreenFactory = std::function<std::unique_ptr<AdScreen>(Runtime&)>;

/// Replaces how a runtime's placeholder screen is built (once per runtime, at its first
/// on-screen advert); an empty factory restores the default.
void SetAdScreenFactory(AdScreenFactory factory);

/// The placeholder for `runtime` from the current factory; null when there is no screen
/// to build (the state in Sdk::Placeholder() is then all there is).
std::unique_ptr<AdScreen> CreateAdScreen(Runtime& runtime);

} // namespace vx
