#pragma once
// MenuSkinRVManager: the main menu's offer of one random locked skin for a rewarded video.

#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace vx {
class Button;
class GameObject;
} // namespace vx

namespace vexlo {

class ShopItemsContainer;
class ShopSingleItem;

/// At most one offer per menu visit between two game starts, only after the 120-second rule and
/// while the cohort allows it. The offered skin is browsed, so the menu snake wears it. A watched
/// video unlocks and selects it without lighting a new shop-button dot (a dot that was already
/// lit stays lit); a video not watched changes nothing.
class MenuSkinRVManager : public vx::Behaviour
{
public:
    static inline bool isFeatureEnabled = true;
    static inline bool startLongerEnoughTimePassed = false;
    ShopItemsContainer* shopItemsContainer = nullptr;
    vx::GameObject* rvButtonGO = nullptr;
    vx::Button* rvButton = nullptr;
    ShopSingleItem* temporarySelectedItem = nullptr;
    bool rvSkinWasShown = false;
    /// A permutation of catalogue indices, shuffled further at every offer.
    std::vector<int> deck;
    /// Expires with the manager, so a video answer arriving later is dropped.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);

    void Awake() override;
    void Start() override;

    /// Called each time the menu snake is shown: makes an offer when the rules allow one, and
    /// hides the button otherwise.
    void TryShowMenuSkinRVActions();
    /// A game started: the next menu visit may offer again.
    void ResetRVSkinWasShown() { rvSkinWasShown = false; }
    void ActivateRVButton(bool active);
    void RVButtonClickActions();
    void RewardedAdFinishedActions(bool didFinish);
    /// The deck step of every offer: for i from n - 1 down to 2, swap position i with a uniformly
    /// drawn position below it.
    void ShuffleDeck();
};

} // namespace vexlo
