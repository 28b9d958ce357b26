#include "app/web/page_bridge.h"

#include <emscripten/emscripten.h>

#include <cmath>

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// The EM_ASM bodies are JavaScript, kept on one line each.
// clang-format off
namespace vexlo::web {

double AskedRenderScale()
{
    const double scale = EM_ASM_DOUBLE({ return Module.vexlo && Module.vexlo.askedRenderScale || 0; });
    return std::isfinite(scale) && scale > 0 ? scale : 0;
}

SafeInsets SafeAreaInsets()
{
    SafeInsets s;
    s.top = EM_ASM_DOUBLE({ return Module.vexlo ? Module.vexlo.safeInset('top') : 0; });
    s.right = EM_ASM_DOUBLE({ return Module.vexlo ? Module.vexlo.safeInset('right') : 0; });
    s.bottom = EM_ASM_DOUBLE({ return Module.vexlo ? Module.vexlo.safeInset('bottom') : 0; });
    s.left = EM_ASM_DOUBLE({ return Module.vexlo ? Module.vexlo.safeInset('left') : 0; });
    return s;
}

void NotifyFirstFrame()
{
    EM_ASM({ if (Module.vexlo) Module.vexlo.firstFrame(); });
}

void NotifyRunEnded(int status)
{
    EM_ASM({ if (Module.vexlo) Module.vexlo.runEnded($0); }, status);
}

bool CanVibrate()
{
    return EM_ASM_INT({ return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; }) != 0;
}

void Vibrate(int milliseconds)
{
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
}

} // namespace vexlo::web
// clang-format on
