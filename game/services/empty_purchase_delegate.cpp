/*
 * Gives the SDK a set of purchase callbacks that end in log lines. Awake claims the static
 * instance, asks for the object to outlive its scene and registers the callbacks; each one looks
 * the instance up when it runs, so the SDK holds no pointer to this object.
 */
#include "game/services/empty_purchase_delegate.h"

#include "engine/log/log.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/sdk.h"

namespace vexlo {

void EmptyPurchaseDelegate::Awake()
{
    // A later copy leaves before registering, so the first delegate stays in place and the copy is
    // not kept across scene loads.
    if (instance && instance != this) return;
    if (isSingleton) instance = this;
    if (dontDestroySingleton) vx::DontDestroyOnLoad(gameObject());
    // The SDK outlives scenes: its callbacks go through the static instance, never this pointer.
    vx::PurchaseDelegate delegate;
    delegate.onInitializeSuccess = [] {
        if (instance) instance->OnInitializeSuccess();
    };
    delegate.onInitializeFailure = [](const std::string&) {
        if (instance) instance->OnInitializeFailure();
    };
    delegate.onPurchaseComplete = [](const std::string&) {
        if (instance) instance->OnPurchaseComplete();
    };
    delegate.onPurchaseFailure = [](const std::string&, const std::string&) {
        if (instance) instance->OnPurchaseFailure();
    };
    vx::Sdk::RegisterPurchaseDelegate(std::move(delegate));
}

void EmptyPurchaseDelegate::OnDestroy()
{
    // From here on the registered callbacks find null and do nothing. A copy that never became the
    // instance leaves it alone.
    if (instance == this) instance = nullptr;
}

void EmptyPurchaseDelegate::OnPurchaseFailure()
{
    vx::Log::Info("Empty Ombrel purchase OnPurchaseFailure - zarnik");
}
void EmptyPurchaseDelegate::OnInitializeSuccess()
{
    vx::Log::Info("Empty Ombrel purchase OnInitializeSuccess - zarnik");
}
void EmptyPurchaseDelegate::OnInitializeFailure()
{
    vx::Log::Info("Empty Ombrel purchase OnInitializeFailure - zarnik");
}
void EmptyPurchaseDelegate::OnPurchaseComplete()
{
    vx::Log::Info("Empty Ombrel purchase OnPurchaseComplete - zarnik");
}

} // namespace vexlo
