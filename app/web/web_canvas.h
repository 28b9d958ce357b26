#pragma once
// WebCanvas: the page's full-window canvas and its WebGL2 context. The canvas is drawn at
// the device pixel ratio times the render-scale setting, so a slow phone can trade sharpness
// for frame rate; the page's CSS stretches it over the whole window.

#include <emscripten/html5.h>

#include <string>

namespace vexlo::web {

class WebCanvas
{
public:
    explicit WebCanvas(const char* selector) : target(selector) {}
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Makes a WebGL2 context current with every GL entry point set. False, with one line in
    /// `error`, when the browser has no WebGL2.
    bool Open(std::string& error);

    /// Draws at exactly `width` x `height` pixels from now on, whatever the window (the page
    /// stretches them): a reproducible run sees the screen size it was given.
    void FixSize(int width, int height);

    /// Follows the window's size, the pixel ratio and the render scale; true when the canvas
    /// was resized (the engine's screen, safe area and input then need the new numbers).
    bool Refresh();

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    /// Canvas pixels per CSS pixel (device pixel ratio times render scale).
    float pixelsPerCss() const { return float(ratio); }
    const char* selector() const { return target; }
    /// The GL renderer's name, for the log.
    const std::string& rendererName() const { return renderer; }

private:
    const char* target;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double ratio = 1;
    int fixedWidth = 0;
    int fixedHeight = 0;
    std::string renderer;
};

} // namespace vexlo::web
