#include "application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/x11/platform.h"
#include "services.h"
#include "typefaces.h"
#include "types.h"

namespace rt {

namespace {

[[noreturn]] void untrapped(const RuntimeError& e) {
    MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description()),
           vbCritical);
    End();
}

// The toolkit's own texts follow the desktop's language, as the Windows
// runtime's follow the system's: its translations for the user's locale,
// where the system has them.
void translateToolkit(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

int& Application::beforeStart(int& argc, char** argv) {
    const QByteArray missing = choosePlatform();
    if (!missing.isEmpty()) {
        const char* path = argc > 0 && argv[0] ? argv[0] : "";
        const char* slash = std::strrchr(path, '/');
        std::fprintf(stderr, "%s: %s\n", slash ? slash + 1 : path, missing.constData());
        std::exit(1);
    }
    return argc;
}

Application::Application(int& argc, char** argv, const QString& title)
    : QApplication(beforeStart(argc, argv), argv) {
    setApplicationName(title);
    App::setTitle(title);
    // The program ends when its last window is unloaded, not when the last
    // visible one closes: a loaded hidden window keeps it running.
    setQuitOnLastWindowClosed(false);
    installTypefaceSubstitutes();
    translateToolkit(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void runGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const RuntimeError& e) {
        try {
            untrapped(e);
        } catch (const ProgramEnded&) {
        }
    } catch (const ProgramEnded&) {
        // A host whose End returns by throwing (the tests' host): the
        // program has ended, nothing of the handler runs on.
    }
}

void startInEventLoop(std::function<void()> loadFirstWindow) {
    QMetaObject::invokeMethod(
        qApp, [load = std::move(loadFirstWindow)] { runGuarded(load); }, Qt::QueuedConnection);
}

}  // namespace rt
