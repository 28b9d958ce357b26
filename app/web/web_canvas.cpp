#include "app/web/web_canvas.h"

#include "app/render/gl_api.h"
#include "app/web/page_bridge.h"
#include "engine/input/screen.h"
#include "game/options/player_options.h"

#include <algorithm>
#include <cmath>

namespace vexlo::web {

WebCanvas::~WebCanvas()
{
    if (context) emscripten_webgl_destroy_context(context);
}

bool WebCanvas::Open(std::string& error)
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.antialias = false; // fill rate is what phones and software GL lack
    attributes.preserveDrawingBuffer = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context = emscripten_webgl_create_context(target, &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL2 context";
        context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context);
    if (!render::LoadGl(error)) return false;
    const GLubyte* name = render::glGetString(GL_RENDERER);
    renderer = name ? reinterpret_cast<const char*>(name) : "unknown";
    Refresh();
    return true;
}

void WebCanvas::FixSize(int width, int height)
{
    fixedWidth = std::max(1, width);
    fixedHeight = std::max(1, height);
}

bool WebCanvas::Refresh()
{
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(target, &cssWidth, &cssHeight);
    ratio = emscripten_get_device_pixel_ratio() * double(PlayerOptionsStore::Current().renderScale);
    if (fixedHeight > 0 && cssHeight > 0) ratio = double(fixedHeight) / cssHeight;
    const int w = fixedWidth > 0 ? fixedWidth : std::max(1, int(std::lround(cssWidth * ratio)));
    const int h = fixedHeight > 0 ? fixedHeight : std::max(1, int(std::lround(cssHeight * ratio)));
    if (w == pixelWidth && h == pixelHeight) return false;
    const SafeInsets insets = SafeAreaInsets();
    pixelWidth = w;
    pixelHeight = h;
    emscripten_set_canvas_element_size(target, w, h);
    vx::Screen::SetSize(w, h);
    vx::Screen::SetDpi(float(96.0 * ratio));
    // Engine rects have their origin bottom-left.
    const float left = float(insets.left * ratio), right = float(insets.right * ratio);
    const float top = float(insets.top * ratio), bottom = float(insets.bottom * ratio);
    vx::Screen::SetSafeArea(vx::Rect(left, bottom, std::max(1.0f, float(w) - left - right),
                                     std::max(1.0f, float(h) - top - bottom)));
    return true;
}

} // namespace vexlo::web
