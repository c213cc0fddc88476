// The main of the real-X tests: the application object the programs use, on
// the X server named by DISPLAY. The same binary also plays three parts that
// the tests start as other processes: a window of another program
// (--foreign-window X Y W H, exits 3 when clicked), a program reporting
// the platform it came up on (--report-platform) and a program whose
// commands hang, under a low limit on open files (--box-while-hanging
// FOLDER).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--foreign-window") == 0)
        return foreignWindow(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--report-platform") == 0)
        return reportPlatform(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--box-while-hanging") == 0)
        return boxWhileHanging(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Consoles and programs started by the tests write where they run (a
    // console's "pause>null" leaves a file named null): never into the tree.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) return 2;
    rt::Application app(argc, argv, QStringLiteral("Tessadrel"));
    controls::registerAll();
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoWindowsLeft);
    return RUN_ALL_TESTS();
}
