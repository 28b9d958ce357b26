#pragma once
// The page shell's side of the game: the few values and signals that cross between the C++
// front end and the page's script (shell.html, page.js). Every function is safe to call when
// the page lacks the hook: it then does nothing or returns the default.

namespace vexlo::web {

/// Insets of the screen's unsafe edges (notch, rounded corners, home bar) in CSS pixels.
struct SafeInsets
{
    double top = 0, right = 0, bottom = 0, left = 0;
};

/// The render scale the page's URL asks for (?scale=), 0 when it asks for none. The game's
/// render-scale option is the setting; this only sets it.
double AskedRenderScale();

/// The page's current safe-area insets (CSS env(safe-area-inset-*)).
SafeInsets SafeAreaInsets();

/// Tells the page the first frame is on screen (it hides the loading bar, records the time).
void NotifyFirstFrame();

/// Tells the page a bounded run ended with `status` (0 when its record is complete).
void NotifyRunEnded(int status);

/// Whether the browser has a vibration call (phones' browsers mostly; desktop ones rarely).
bool CanVibrate();
/// Vibrates for `milliseconds` where the browser has a vibration call.
void Vibrate(int milliseconds);

} // namespace vexlo::web
