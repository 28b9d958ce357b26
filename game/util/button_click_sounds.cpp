/*
 * Scans the world for buttons and adds the click sound to those it has not met, on waking and
 * again on the first late update.
 */
#include "game/util/button_click_sounds.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/util/game_sounds.h"

#include <algorithm>

namespace vexlo {

void ButtonClickSounds::Awake()
{
    HookButtons();
}

void ButtonClickSounds::LateUpdate()
{
    HookButtons();
    SetEnabled(false);
}

void ButtonClickSounds::HookButtons()
{
    found.clear();
    gameObject().world().FindObjectsOfType(found, true);
    for (vx::Button* b : found) {
        // A second hook would sound twice per click.
        if (std::find(hooked.begin(), hooked.end(), b) != hooked.end()) continue;
        hooked.push_back(b);
        b->onClick.Add([] { PlayGameSound(GameSound::Button); });
    }
}

} // namespace vexlo
