/*
 * Turns a survival rule into at most one DontDestroyOnLoad call, once RegisterScreenAndSurvival
 * has settled whether the screen's registration lets the rule apply.
 */
#include "game/gui/screen_registration.h"

namespace vexlo {

void ApplyScreenSurvival(vx::GameObject& object, ScreenSurvival rule, bool dontDestroyOnLoad)
{
    switch (rule) {
    case ScreenSurvival::Never:
        return;
    case ScreenSurvival::Flag:
        if (dontDestroyOnLoad) vx::DontDestroyOnLoad(object);
        return;
    case ScreenSurvival::FlagRootOnly:
        if (dontDestroyOnLoad && !object.transform().parent()) vx::DontDestroyOnLoad(object);
        return;
    case ScreenSurvival::Always:
        vx::DontDestroyOnLoad(object);
        return;
    }
}

} // namespace vexlo
