#include "platform.h"

#include <xcb/xcb.h>

#include <QtGlobal>
#include <optional>

namespace rt {

QByteArray platformFor(const QByteArray& requested, const QByteArray& display,
                       const std::function<bool()>& displayReachable) {
    if (!requested.isEmpty() || display.isEmpty()) return {};
    return displayReachable() ? QByteArrayLiteral("xcb") : QByteArray();
}

namespace {

// Without a display the toolkit's X11 platform aborts the program; the user
// is told instead which display could not be had. A platform named by the
// user that needs none (offscreen, wayland, a list to try) is left to Qt.
QByteArray missingDisplay(const QByteArray& requested, const QByteArray& display,
                          const std::function<bool()>& displayReachable) {
    const bool x11 = requested.isEmpty() || requested == "xcb" ||
                     requested.startsWith(QByteArrayLiteral("xcb:"));
    if (!x11) return {};
    if (display.isEmpty()) return QByteArrayLiteral("no X display: DISPLAY is not set");
    if (displayReachable()) return {};
    return "cannot open the X display \"" + display + '"';
}

}  // namespace

QByteArray choosePlatform() {
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    std::optional<bool> reachable;  // asked of the server once
    const auto probe = [&reachable] {
        if (!reachable) {
            xcb_connection_t* c = xcb_connect(nullptr, nullptr);
            reachable = xcb_connection_has_error(c) == 0;
            xcb_disconnect(c);
        }
        return *reachable;
    };
    const QByteArray chosen = platformFor(requested, display, probe);
    if (!chosen.isEmpty()) qputenv("QT_QPA_PLATFORM", chosen);
    return missingDisplay(chosen.isEmpty() ? requested : chosen, display, probe);
}

}  // namespace rt
