#include "game/util/countdown_tick_sound.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/util/game_sounds.h"

namespace vexlo {

void CountdownTickSound::Awake()
{
    lastText.reserve(16);
}

void CountdownTickSound::Update()
{
    if (!numberLabel || !numberLabel->isActiveAndEnabled()) {
        // Hidden: the next show ticks on its first number, even if it is the same as the last.
        lastText.clear();
        return;
    }
    if (numberLabel->text == lastText) return;
    lastText.assign(numberLabel->text);
    if (!lastText.empty() && lastText != "0") PlayGameSound(GameSound::Countdown);
}

} // namespace vexlo
