/*
 * Offers a locked skin in the menu in return for a rewarded video. Awake builds a deck of
 * catalogue indices, and each offer shuffles it and takes the first item that qualifies. The click
 * and the advert's answer then work on the item remembered in temporarySelectedItem, while
 * rvSkinWasShown holds back further offers until it is reset.
 */
#include "game/shop/menu_skin_rv_manager.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/gui/screen_top_notifier.h"
#include "game/services/advert_placements.h"
#include "game/services/constants_analytics_vexlo.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/shop/shop_items.h"

#include <utility>

namespace vexlo {

void MenuSkinRVManager::Awake()
{
    ShopItems* shop = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
    const int n = shop ? int(shop->shopItemsList.size()) : 0;
    deck.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        deck[size_t(i)] = i;
}

void MenuSkinRVManager::Start()
{
    // An offer may already have been made before Start runs; its button must stay visible.
    if (!rvSkinWasShown) ActivateRVButton(false);
}

void MenuSkinRVManager::ActivateRVButton(bool active)
{
    if (rvButtonGO && rvButtonGO->activeSelf() != active) rvButtonGO->SetActive(active);
}

void MenuSkinRVManager::ShuffleDeck()
{
    // With four items, i is 3 and then 2, so the partners come from positions 0 to 2 and then 0 to
    // 1.
    for (int i = int(deck.size()) - 1; i >= 2; --i) {
        const int r = vx::Random::Range(0, i);
        std::swap(deck[size_t(i)], deck[size_t(r)]);
    }
}

void MenuSkinRVManager::TryShowMenuSkinRVActions()
{
    ShopItems* shop = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
    // A repeated call after an offer also ends here, because rvSkinWasShown is set, and it hides
    // that offer's button.
    if (!isFeatureEnabled || rvSkinWasShown || !startLongerEnoughTimePassed || !shop) {
        ActivateRVButton(false);
        return;
    }
    ShuffleDeck();
    for (int index : deck) {
        // The deck was sized in Awake, so an index can lie past the end if the catalogue has
        // shrunk since.
        if (index < 0 || size_t(index) >= shop->shopItemsList.size()) continue;
        ShopSingleItem& item = shop->shopItemsList[size_t(index)];
        if (item.savedData.isUnlocked || !item.enabledMine) continue;
        shop->SetTemporarySelectedItem(&item);
        // This points at an element inside shopItemsList and is used again after the video, so the
        // list must not be rebuilt in between.
        temporarySelectedItem = &item;
        ActivateRVButton(true);
        rvSkinWasShown = true;
        return;
    }
    vx::Log::Info("All Items are unlocked, will return");
    ActivateRVButton(false);
}

void MenuSkinRVManager::RVButtonClickActions()
{
    if (!temporarySelectedItem) {
        vx::Log::Error("Temporary Selected item is null, will not try to reward it");
        return;
    }
    OmbrelManagerVexlo* ombrel = OmbrelManagerVexlo::instance;
    if (!ombrel || !ombrel->IsRewardedAdAvailable()) return;
    OmbrelManagerVexlo::TrackCustomEvent(ConstantsAnalyticsVexlo::MenuRVStarted);
    // The callback holds a plain this, so it checks the token before touching any member.
    std::weak_ptr<int> alive = lifeToken;
    ombrel->ShowRewardedVideo([this, alive](bool watched) {
        if (!alive.expired()) RewardedAdFinishedActions(watched);
    });
}

void MenuSkinRVManager::RewardedAdFinishedActions(bool didFinish)
{
    if (!didFinish) {
        ShowTopNotification(AdvertPlacements::MenuSkinVideo.cancelledText, TopNotificationIcon::Empty,
                            AdvertPlacements::kCancelledNotificationSeconds);
        OmbrelManagerVexlo::TrackCustomEvent(ConstantsAnalyticsVexlo::MenuRVCancelled);
        return;
    }
    ShopItems* shop = shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
    if (!temporarySelectedItem || !shop) {
        vx::Log::Error("Temporary Selected item is null, will reward it");
        return;
    }
    ActivateRVButton(false);
    // Must be read before the unlock, which can light the dot: only a dot that was off at this
    // point is hidden again below.
    const bool dotWasOn = shop->GetShopButtonNotificationExists();
    shop->UnlockItemNoSave(temporarySelectedItem);
    shop->SelectItem(temporarySelectedItem);
    shop->ShowItemUnlockedTopNotification(temporarySelectedItem);
    // The player chose this skin here: nothing new waits in the shop because of it.
    if (!dotWasOn) shop->HideShopButtonNotification();
    OmbrelManagerVexlo::TrackCustomEvent(ConstantsAnalyticsVexlo::MenuRVCompleted);
}

} // namespace vexlo
