// The main of the real-X tests: the application object the programs use, on
// the X server named by DISPLAY. The same binary also plays parts that the
// tests start as other processes: a window of another program
// (--foreign-window X Y W H, exits 3 when clicked), a program reporting the
// platform it came up on (--report-platform) and one reporting the texts on
// its boxes' buttons (--report-buttons).
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "controls/registry.h"
#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/services.h"

namespace {

class NoWindowsLeft : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { rt::Form::unloadAll(); }
};

int foreignWindow(int argc, char** argv) {
    rt::Application app(argc, argv, QStringLiteral("Foreign"));
    QPushButton button(QStringLiteral("foreign"));
    button.setWindowFlag(Qt::X11BypassWindowManagerHint);
    button.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                       std::atoi(argv[5]));
    QObject::connect(&button, &QPushButton::clicked, &app, [] { std::exit(3); });
    button.show();
    std::printf("shown\n");
    std::fflush(stdout);
    return app.exec();
}

int reportPlatform(int argc, char** argv) {
    rt::Application app(argc, argv, QStringLiteral("Report"));
    std::printf("%s %s\n", qPrintable(QGuiApplication::platformName()),
                qgetenv("QT_QPA_PLATFORM").constData());
    return 0;
}

// The texts on the buttons of the real host's boxes: OK, Cancel, Yes, No.
int reportButtons(int argc, char** argv) {
    rt::Application app(argc, argv, QStringLiteral("Report"));
    QStringList texts;
    const std::pair<int, std::pair<QMessageBox::StandardButton, QMessageBox::StandardButton>>
        boxes[] = {{rt::vbOKCancel, {QMessageBox::Ok, QMessageBox::Cancel}},
                   {rt::vbYesNo, {QMessageBox::Yes, QMessageBox::No}}};
    for (const auto& [flags, buttons] : boxes) {
        // Read once the box is up, from inside its own event loop.
        std::function<void()> read = [&, buttons = buttons] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, read);
                return;
            }
            texts << box->button(buttons.first)->text() << box->button(buttons.second)->text();
            box->done(0);
        };
        QTimer::singleShot(0, read);
        rt::MsgBox(QStringLiteral("?"), flags);
    }
    std::printf("%s\n", qPrintable(texts.join(u' ')));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--foreign-window") == 0)
        return foreignWindow(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--report-platform") == 0)
        return reportPlatform(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--report-buttons") == 0)
        return reportButtons(argc, argv);
    // The boxes' buttons speak the desktop's language; the tests answer them
    // by their English texts.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Consoles and programs started by the tests write where they run: never
    // into the tree.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) return 2;
    rt::Application app(argc, argv, QStringLiteral("Tessadrel"));
    controls::registerAll();
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoWindowsLeft);
    return RUN_ALL_TESTS();
}
