#pragma once
// SkinsShopRVManager: the shop's "unlock this skin with a video" button for the browsed skin.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <memory>

namespace vx {
class Button;
class GameObject;
class Text;
} // namespace vx

namespace vexlo {

class ShopItemsContainer;
class ShopSingleItem;

/// Shown while a locked skin is browsed (and the cohort allows it); interactable exactly while a
/// rewarded video is available, with a spinner otherwise. A watched video unlocks and selects
/// the browsed skin and clears the shop button's dot; a video not watched changes nothing.
class SkinsShopRVManager : public vx::Behaviour
{
public:
    static inline bool rvButtonAllowed = true;
    vx::GameObject* rvButtonGO = nullptr;
    vx::Button* rvButton = nullptr;
    ShopItemsContainer* shopItemsContainer = nullptr;
    vx::Text* rvButtonLabel = nullptr;
    vx::Color rvLabelNormalColor = vx::Color(1, 1, 1, 1);
    vx::Color rvLabelDisabledColor = vx::Color(0.5f, 0.5f, 0.5f, 1);
    vx::GameObject* loadingIconGO = nullptr;
    vx::TweenHandle loadingIconAnimation;
    ShopSingleItem* temporarySelectedItem = nullptr;
    /// Expires with the manager, so a video answer arriving later is dropped.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RVButtonClickActions();
    void RewardedAdFinishedActions(bool didFinish);
    /// Shows or hides the button (acts only on a change).
    void TryActivateRVButton(bool active);
    /// Interactable, label colour and spinner (acts only on a change).
    void TryEnableRVButton(bool interactable);
};

} // namespace vexlo
