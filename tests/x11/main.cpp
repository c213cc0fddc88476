// The main of the real-X tests: the application object the programs use, on
// the X server named by DISPLAY. The same binary also plays parts that the
// tests start as other processes: a window of another program
// (--foreign-window X Y W H, exits 3 when clicked), a program reporting the
// platform it came up on (--report-platform), one reporting the texts on
// its boxes' buttons (--report-buttons) and a program whose commands hang,
// under a low limit on open files (--box-while-hanging FOLDER).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/registry.h"
#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/services.h"
#include "xdriver.h"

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

bool gone(pid_t pid) {
    return access(("/proc/" + std::to_string(pid)).c_str(), F_OK) != 0;
}

// A desktop's limit on open files, tightened, and 300 commands through the
// program's Shell whose interpreter (the one in FOLDER) hangs, as with a
// phone that stopped answering: then a message box, answered with the real
// pointer. Prints "answered" once it has closed; a program that cannot open
// it any more hangs instead.
int boxWhileHanging(int argc, char** argv) {
    const rlimit limit{256, 256};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
    rt::Application app(argc, argv, QStringLiteral("Tessadrel"));
    rt::App::setPath(QString::fromLocal8Bit(argv[2]));
    std::vector<pid_t> started;
    for (int i = 0; i < 300; ++i) {
        const auto pid =
            static_cast<pid_t>(rt::Shell(QStringLiteral("cmd /c adb shell input tap 1 1"), 0));
        if (pid <= 0) break;
        started.push_back(pid);
    }
    if (started.size() == 300) {
        // Once the newest has been collected, the reaper has taken what it
        // will for every one before it.
        kill(started.back(), SIGKILL);
        x11test::waitFor([&] { return gone(started.back()); });
        x11test::ModalAnswer ok(x11test::okButton);
        rt::MsgBox(QStringLiteral("嘤嘤嘤~"), rt::vbOKOnly, QStringLiteral("彩蛋"));
        std::printf("%s\n", ok.answered() ? "answered" : "not answered");
    } else {
        std::printf("start %zu failed\n", started.size() + 1);
    }
    for (pid_t pid : started) kill(pid, SIGKILL);
    x11test::waitFor([&] { return std::all_of(started.begin(), started.end(), gone); });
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
    if (argc == 3 && std::strcmp(argv[1], "--box-while-hanging") == 0)
        return boxWhileHanging(argc, argv);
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
