#pragma once
// Which Qt platform the programs run on. The controls follow the pointer
// through its global position and the window under it, which a native
// Wayland client cannot see (its cursor position stays at the last point
// inside its own windows); so whenever an X display is reachable (XWayland
// included) and nothing else was asked for, the programs run on X11.
#include <QByteArray>
#include <functional>

namespace rt {

// The platform to ask for, or an empty value to leave Qt's own choice:
// `requested` is QT_QPA_PLATFORM, `display` is DISPLAY.
QByteArray platformFor(const QByteArray& requested, const QByteArray& display,
                       const std::function<bool()>& displayReachable);

// Sets QT_QPA_PLATFORM accordingly; before the application object exists.
// Returns why the program cannot start on that platform: X11 (asked for, or
// Qt's own choice) with no X display to be reached, as a line for the user
// that names the display. Empty when nothing stands in the way.
QByteArray choosePlatform();

}  // namespace rt
