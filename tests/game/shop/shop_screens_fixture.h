#pragma once
// The real game scene with its shop screens, over a private save directory, with the simulated
// SDK answering at the end of the frame unless a test asks for the advert screen.

#include "../game_scene_fixture.h"
#include "shop_fixture.h"

#include "engine/scene/game_object.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/shop/om_gui_shop_items.h"

#include <string>
#include <vector>

namespace vexlo::testing {

enum class Video { Watched, ClosedEarly, Fails, Unavailable };

class ShopScreens : public GameScene
{
protected:
    void TearDown() override
    {
        GameScene::TearDown();
        vx::Sdk::Reset();
    }
    static void ConfigureSdk(Video video, bool instant = true)
    {
        vx::SdkConfig c;
        c.instantAds = instant;
        c.adSeconds = 1;
        c.rewardedAvailable = video != Video::Unavailable;
        c.rewardedOutcome = video == Video::ClosedEarly ? vx::RewardedOutcome::ClosedEarly
                            : video == Video::Fails     ? vx::RewardedOutcome::Fails
                                                        : vx::RewardedOutcome::Watched;
        vx::Sdk::Configure(c);
    }
    /// The menu scene with the given shop layout, a few frames in.
    void Open(bool arrows = false, Video video = Video::Watched)
    {
        ConfigureSdk(video);
        GameSceneValues v;
        v.testAutoStartGame = false;
        v.computerSnakeCount = 0;
        v.shopArrowsLayout = arrows;
        Load(v);
        Step(2);
        vx::Sdk::TakeCalls();
    }
    ShopItems& shop() { return *refs().shopItems; }
    ShopSingleItem& Skin(const std::string& id) { return *shop().GetItem("ShopSkin_" + id); }
    vx::GameObject* Object(const std::string& name) { return runtime->world().Find(name); }
    bool Shown(const std::string& name)
    {
        vx::GameObject* g = Object(name);
        return g && g->activeInHierarchy();
    }
    /// Clicks an active button by its object name; false when there is none or it is not
    /// interactable.
    bool Press(const std::string& name)
    {
        vx::GameObject* g = Object(name);
        vx::Button* b = g ? g->GetComponent<vx::Button>() : nullptr;
        return b && b->Press();
    }
    std::string TopNotificationText()
    {
        OneMethodGUITopNotification* top = OneMethodGUITopNotification::instance;
        return top && top->label && top->canvasGameObject && top->canvasGameObject->activeSelf()
                   ? top->label->text
                   : std::string();
    }
    /// The custom events tracked since the last call.
    static std::vector<std::string> Events()
    {
        std::vector<std::string> names;
        for (const auto& e : vx::Sdk::TakeCalls())
            if (e["call"] == "TrackCustomEvent") names.push_back(e["name"].get<std::string>());
        return names;
    }

    ShopSaveDirectory saves;
};

} // namespace vexlo::testing
