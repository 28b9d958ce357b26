#pragma once
// EmptyPurchaseDelegate: the purchase delegate the SDK needs before its purchase module starts.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

/// Registers itself with the SDK when created (the first one only), so the purchase module
/// initialises and "restore purchases" has a delegate; its callbacks only log. Kept across scene
/// loads.
class EmptyPurchaseDelegate : public vx::Behaviour
{
public:
    static inline EmptyPurchaseDelegate* instance = nullptr;

    bool isSingleton = true;
    bool dontDestroySingleton = true;
    std::string note, note1, note2;

    void Awake() override;
    void OnDestroy() override;

    void OnPurchaseFailure();
    void OnInitializeSuccess();
    void OnInitializeFailure();
    void OnPurchaseComplete();
};

} // namespace vexlo
