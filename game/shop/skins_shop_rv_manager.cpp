/*
 * Offers a rewarded video for the locked skin being browsed and unlocks that skin once the video
 * was watched. The browsed item is cached in temporarySelectedItem, which is refreshed on enable
 * and by the shop's change event, while Update polls whether the button is shown and whether a
 * video is ready. A click starts the video, and its callback ends in RewardedAdFinishedActions.
 * That method rewards the item cached when the answer arrives, not the one cached at the click.
 */
#include "game/shop/skins_shop_rv_manager.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gui/screen_top_notifier.h"
#include "game/services/advert_placements.h"
#include "game/services/constants_analytics_vexlo.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/shop/shop_items.h"

namespace vexlo {
namespace {

bool VideoAvailable()
{
    return OmbrelManagerVexlo::instance && OmbrelManagerVexlo::instance->IsRewardedAdAvailable();
}

} // namespace

void SkinsShopRVManager::Awake()
{
    if (loadingIconGO) loadingIconGO->SetActive(false);
    loadingIconAnimation.Pause();
    if (rvButtonGO) rvButtonGO->SetActive(false);
    if (rvButton) rvButton->interactable = false;
}

// Reads the current item first, because the event handler only covers changes made from here on.
// The handler is added with this object as its owner, which is what OnDisable uses to remove it.
void SkinsShopRVManager::OnEnable()
{
    ShopItems* shop = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
    if (shop) temporarySelectedItem = shop->GetTemporarySelectedItem();
    ShopItems::TemporarySelectedItemChanged.Add(
        [this] {
            ShopItems* items = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
            temporarySelectedItem = items ? items->GetTemporarySelectedItem() : nullptr;
        },
        this);
}

void SkinsShopRVManager::OnDisable()
{
    ShopItems::TemporarySelectedItemChanged.RemoveOwner(this);
}

void SkinsShopRVManager::Update()
{
    ShopItems* shop = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
    const bool offer = rvButtonAllowed && shop && temporarySelectedItem &&
                       !temporarySelectedItem->savedData.isUnlocked &&
                       temporarySelectedItem != shop->GetSelectedItem();
    TryActivateRVButton(offer);
    // Readiness is not asked while there is no offer, so the label colour and spinner keep their
    // last state while the button is hidden.
    if (offer) TryEnableRVButton(VideoAvailable());
}

void SkinsShopRVManager::TryActivateRVButton(bool active)
{
    if (rvButtonGO && rvButtonGO->activeSelf() != active) rvButtonGO->SetActive(active);
}

// The spinner's visibility is the inverse of interactable, so equal values mean it is out of step.
// For example, when a video becomes ready while the spinner is active, both are true, and the
// spinner is hidden and its tween paused.
void SkinsShopRVManager::TryEnableRVButton(bool interactable)
{
    if (rvButton && rvButton->interactable != interactable) {
        rvButton->interactable = interactable;
        if (rvButtonLabel) rvButtonLabel->color = interactable ? rvLabelNormalColor : rvLabelDisabledColor;
    }
    // The spinner on its own: the button starts not interactable with the spinner hidden.
    if (loadingIconGO && loadingIconGO->activeSelf() == interactable) {
        loadingIconGO->SetActive(!interactable);
        if (interactable)
            loadingIconAnimation.Pause();
        else
            loadingIconAnimation.Play();
    }
}

void SkinsShopRVManager::RVButtonClickActions()
{
    if (!temporarySelectedItem) {
        vx::Log::Error("Temporary Selected item is null, will not try to reward it");
        return;
    }
    OmbrelManagerVexlo* ombrel = OmbrelManagerVexlo::instance;
    // Availability is asked again at the click, since it may have changed after the last Update.
    // The start event is tracked only past this check.
    if (!ombrel || !ombrel->IsRewardedAdAvailable()) return;
    OmbrelManagerVexlo::TrackCustomEvent(ConstantsAnalyticsVexlo::ShopRVStarted);
    // The answer comes after this call returned; a manager destroyed meanwhile gets none.
    std::weak_ptr<int> alive = lifeToken;
    ombrel->ShowRewardedVideo([this, alive](bool watched) {
        if (!alive.expired()) RewardedAdFinishedActions(watched);
    });
}

void SkinsShopRVManager::RewardedAdFinishedActions(bool didFinish)
{
    if (!didFinish) {
        ShowTopNotification(AdvertPlacements::ShopSkinVideo.cancelledText, TopNotificationIcon::Empty,
                            AdvertPlacements::kCancelledNotificationSeconds);
        OmbrelManagerVexlo::TrackCustomEvent(ConstantsAnalyticsVexlo::ShopRVCancelled);
        return;
    }
    ShopItems* shop = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
    if (!temporarySelectedItem || !shop) {
        vx::Log::Error("Temporary Selected item is null, will reward it");
        return;
    }
    // The local copy keeps the unlock, the selection and the notification on one item, even if the
    // change handler rewrites temporarySelectedItem in between.
    ShopSingleItem* item = temporarySelectedItem;
    shop->UnlockItemNoSave(item);
    shop->SelectItem(item);
    shop->ShowItemUnlockedTopNotification(item);
    shop->HideShopButtonNotification();
    OmbrelManagerVexlo::TrackCustomEvent(ConstantsAnalyticsVexlo::ShopRVCompleted);
}

} // namespace vexlo
