// Shell's process start, with fake terminals that report the argv they got
// through a named pipe instead of opening a window. The same binary also
// plays a program under a low limit on open files, which a test starts as
// another process (--hang-under-limit CMD).

#include "runtime/posix/shellstart.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "harness.h"
#include "runtime/services.h"

namespace {

namespace ss = rt::shellstart;
using cmdtest::Fifo;
using cmdtest::Sandbox;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Writes its arguments and locale, one per line, into $FAKE_OUT.
const std::string kLogArgs =
    "#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo \"LC_ALL=$LC_ALL\"; } > "
    "\"$FAKE_OUT\"\n";
// Runs what follows -e, its output into $FAKE_OUT, as a terminal would show it.
const std::string kRunAfterE =
    "#!/bin/sh\nwhile [ \"$#\" -gt 0 ] && [ \"$1\" != -e ]; do shift; done\nshift\n"
    "exec \"$@\" > \"$FAKE_OUT\" 2>&1 < /dev/null\n";

QProcessEnvironment environmentFor(const Sandbox& box, const std::string& fifo) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), q(box.bin + ":/usr/bin:/bin"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("FAKE_OUT"), q(fifo));
    return env;
}

QStringList lines(const std::string& text) {
    return q(text).split(u'\n', Qt::SkipEmptyParts);
}

TEST(ShellStart, HiddenRunsTheStandInDirectlyWithOutputDiscarded) {
    Sandbox box;
    std::string appDir = box.root + "/app";
    cmdtest::writeFile(appDir + "/cmd", kLogArgs, true);
    Fifo fifo(box.root + "/out");
    ss::Failure why = ss::Failure::NoProgram;
    auto plan = ss::plan(QStringLiteral("cmd /c screen.png"), 0, q(appDir),
                         environmentFor(box, fifo.path()), &why);
    ASSERT_TRUE(plan);
    EXPECT_EQ(why, ss::Failure::None);
    EXPECT_EQ(plan->program, q(appDir + "/cmd"));
    EXPECT_EQ(plan->arguments, QStringList{QStringLiteral("/c screen.png")});
    EXPECT_TRUE(plan->discardOutput);
    ASSERT_GT(ss::start(*plan), 0);
    EXPECT_EQ(lines(fifo.readAll()),
              (QStringList{QStringLiteral("/c screen.png"), QStringLiteral("LC_ALL=C.UTF-8")}));
}

TEST(ShellStart, ConsoleStylesOpenXtermWithAFontForChinese) {
    for (int style : {1, 2}) {
        SCOPED_TRACE(style);
        Sandbox box;
        std::string appDir = box.root + "/app";
        cmdtest::writeFile(appDir + "/cmd", "#!/bin/sh\n", true);
        cmdtest::writeFile(box.bin + "/xterm", kLogArgs, true);
        Fifo fifo(box.root + "/out");
        const QString rest =
            QStringLiteral("/k adb devices && COLOR 3f  && title 设备连接检测结果");
        auto plan = ss::plan(QStringLiteral("cmd ") + rest, style, q(appDir),
                             environmentFor(box, fifo.path()), nullptr);
        ASSERT_TRUE(plan);
        QStringList expected{QStringLiteral("-fa"), QStringLiteral("Monospace")};
        if (style == 2) expected << QStringLiteral("-iconic");
        expected << QStringLiteral("-e") << q(appDir + "/cmd") << rest;
        ASSERT_EQ(plan->program, q(box.bin + "/xterm")) << "never the real terminal";
        EXPECT_EQ(plan->arguments, expected);
        EXPECT_FALSE(plan->discardOutput);
        ASSERT_GT(ss::start(*plan), 0);
        EXPECT_EQ(lines(fifo.readAll()), expected + QStringList{QStringLiteral("LC_ALL=C.UTF-8")});
    }
}

TEST(ShellStart, TerminalVariableNamesAnotherEmulator) {
    Sandbox box;
    std::string appDir = box.root + "/app";
    cmdtest::writeFile(appDir + "/cmd", "#!/bin/sh\n", true);
    cmdtest::writeFile(box.bin + "/xterm", "#!/bin/sh\n", true);
    cmdtest::writeFile(box.bin + "/fake-term", kLogArgs, true);
    Fifo fifo(box.root + "/out");
    QProcessEnvironment env = environmentFor(box, fifo.path());
    env.insert(QStringLiteral("TERMINAL"), QStringLiteral("fake-term --hold"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));  // kept as chosen
    auto plan = ss::plan(QStringLiteral("cmd.exe /k \""), 1, q(appDir), env, nullptr);
    ASSERT_TRUE(plan);
    ASSERT_GT(ss::start(*plan), 0);
    EXPECT_EQ(lines(fifo.readAll()),
              (QStringList{QStringLiteral("--hold"), QStringLiteral("-e"), q(appDir + "/cmd"),
                           QStringLiteral("/k \""), QStringLiteral("LC_ALL=")}));
}

TEST(ShellStart, TheConsoleRunsTheRealInterpreter) {
    Sandbox box;
    cmdtest::writeFile(box.bin + "/xterm", kRunAfterE, true);
    Fifo fifo(box.root + "/out");
    std::string appDir = QFileInfo(QStringLiteral(CMD_BINARY)).absolutePath().toStdString();
    auto plan = ss::plan(QStringLiteral("cmd /c echo 刷入完成！&& echo  two  blanks"), 1, q(appDir),
                         environmentFor(box, fifo.path()), nullptr);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->program, q(box.bin + "/xterm")) << "never the real terminal";
    ASSERT_GT(ss::start(*plan), 0);
    EXPECT_EQ(fifo.readAll(), "刷入完成！\n two  blanks\n");
}

// The program was started from another folder and no adb is on PATH: the
// line still runs the adb beside the program, which the start-up check found.
TEST(ShellStart, TheProgramFoldersToolsRunWhereverTheProgramWasStartedFrom) {
    Sandbox box;
    const std::string appDir = box.root + "/app";
    cmdtest::writeFile(appDir + "/adb", kLogArgs, true);
    std::filesystem::create_symlink(CMD_BINARY, appDir + "/cmd");
    Fifo fifo(box.root + "/out");
    QProcessEnvironment env = environmentFor(box, fifo.path());
    env.insert(QStringLiteral("PATH"), q(box.bin));
    struct StartedFrom {
        const std::filesystem::path before = std::filesystem::current_path();
        explicit StartedFrom(const std::string& folder) { std::filesystem::current_path(folder); }
        ~StartedFrom() { std::filesystem::current_path(before); }
    } startedFrom(box.work);
    auto plan = ss::plan(QStringLiteral("cmd /c adb devices"), 0, q(appDir), env, nullptr);
    ASSERT_TRUE(plan);
    ASSERT_GT(ss::start(*plan), 0);
    EXPECT_EQ(lines(fifo.readAll()),
              (QStringList{QStringLiteral("devices"), QStringLiteral("LC_ALL=C.UTF-8")}));
}

TEST(ShellStart, FailuresAreReportedNotSwallowed) {
    Sandbox box;
    std::string appDir = box.root + "/app";
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), q(box.bin));  // no terminal, no cmd
    ss::Failure why = ss::Failure::None;
    EXPECT_FALSE(ss::plan(QStringLiteral("cmd /c x"), 0, q(appDir), env, &why));
    EXPECT_EQ(why, ss::Failure::NoProgram);

    cmdtest::writeFile(appDir + "/cmd", "#!/bin/sh\n", true);
    EXPECT_TRUE(ss::plan(QStringLiteral("cmd /c x"), 0, q(appDir), env, &why));
    EXPECT_EQ(why, ss::Failure::None);
    // Only the interpreter is started, even when another program is at hand.
    box.fakeTool("adb", "");
    EXPECT_FALSE(ss::plan(QStringLiteral("adb.exe devices"), 0, q(appDir), env, &why));
    EXPECT_EQ(why, ss::Failure::NoProgram);
    EXPECT_FALSE(ss::plan(QStringLiteral("cmd /k x"), 1, q(appDir), env, &why));
    EXPECT_EQ(why, ss::Failure::NoTerminal);
    EXPECT_TRUE(ss::failureMessage(why).contains(QStringLiteral("xterm")));
    // A minimized console runs hidden instead of not at all.
    const auto hidden = ss::plan(QStringLiteral("cmd /k x"), 2, q(appDir), env, &why);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(why, ss::Failure::None);
    EXPECT_EQ(hidden->program, q(appDir + "/cmd"));
    EXPECT_EQ(hidden->arguments, QStringList{QStringLiteral("/k x")});
    EXPECT_TRUE(hidden->discardOutput);

    env.insert(QStringLiteral("TERMINAL"), QStringLiteral("not-installed-term"));
    EXPECT_FALSE(ss::plan(QStringLiteral("cmd /k x"), 1, q(appDir), env, &why));
    EXPECT_EQ(why, ss::Failure::NoTerminal);

    // A line whose argument is longer than one may be on Linux (128 KiB with
    // its NUL, counted in bytes) is refused whole, never cut; one a byte
    // shorter, or of 40 000 characters, is started as it is.
    const QString head = QStringLiteral("cmd /c ");
    const QString atLimit = head + QString(32 * 4096 - 1 - 3, u'a');  // after "/c "
    const QString cjk = head + QString(45000, u'中');
    for (const QString& line : {atLimit + u'a', cjk}) {
        EXPECT_FALSE(ss::plan(line, 0, q(appDir), env, &why));
        EXPECT_EQ(why, ss::Failure::TooLong);
        EXPECT_FALSE(ss::plan(line, 2, q(appDir), env, &why));
        EXPECT_EQ(why, ss::Failure::TooLong);
    }
    EXPECT_FALSE(ss::failureMessage(why).isEmpty());
    for (const QString& line : {atLimit, head + QString(40000 - head.size(), u'中')}) {
        const auto whole = ss::plan(line, 0, q(appDir), env, &why);
        ASSERT_TRUE(whole);
        EXPECT_EQ(why, ss::Failure::None);
        EXPECT_TRUE(whole->arguments == QStringList{line.mid(4)});
    }
}

// A started line runs detached, as the programs expect of Shell: in a session
// of its own, with no input, signals as a fresh process has them whatever the
// program ignores, and collected once it ends so that none lingers. A
// program that cannot be started gives 0.
TEST(ShellStart, StartedLinesRunDetachedAndAreCollected) {
    Sandbox box;
    Fifo fifo(box.root + "/out");
    cmdtest::writeFile(
        box.bin + "/report",
        "#!/bin/sh\n{ echo $$; cut -d' ' -f6 /proc/$$/stat; readlink /proc/self/fd/0;"
        " grep SigIgn /proc/self/status | cut -f2; } > \"$FAKE_OUT\"\n",
        true);
    ss::Plan plan{q(box.bin + "/report"), {}, environmentFor(box, fifo.path()), true};
    auto* before = std::signal(SIGPIPE, SIG_IGN);
    const qint64 pid = ss::start(plan);
    std::signal(SIGPIPE, before);
    ASSERT_GT(pid, 0);
    const QStringList got = lines(fifo.readAll());
    ASSERT_EQ(got.size(), 4) << got.join(u'|').toStdString();
    EXPECT_EQ(got[0].toLongLong(), pid);
    EXPECT_NE(got[1].toLongLong(), static_cast<long long>(getsid(0)));
    EXPECT_EQ(got[2], QStringLiteral("/dev/null"));
    EXPECT_EQ(got[3].toULongLong(nullptr, 16) & (1ULL << (SIGPIPE - 1)), 0U);

    // Gone from the process table, not left a zombie.
    const std::string entry = "/proc/" + std::to_string(pid);
    for (int i = 0; i < 5000 && access(entry.c_str(), F_OK) == 0; ++i) usleep(1000);
    EXPECT_NE(access(entry.c_str(), F_OK), 0);

    plan.program = q(box.root + "/no-such-program");
    EXPECT_EQ(ss::start(plan), 0);
}

int threadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return -1;
}

bool gone(qint64 pid) {
    return access(("/proc/" + std::to_string(pid)).c_str(), F_OK) != 0;
}

// Through the program's own Shell: commands that never end (an adb that
// hangs while the tap repeater runs on) cost no thread each, and every one
// is collected once it ends.
TEST(ShellStart, HangingCommandsCostNoThreadEachAndAreCollectedWhenTheyEnd) {
    Sandbox box;
    const std::string appDir = box.root + "/app";
    cmdtest::writeFile(appDir + "/cmd", "#!/bin/sh\nexec /bin/sleep 600\n", true);
    rt::App::setPath(q(appDir));
    struct Started : std::vector<qint64> {
        ~Started() {
            for (qint64 pid : *this) kill(static_cast<pid_t>(pid), SIGKILL);
        }
    } started;
    const QString line = QStringLiteral("cmd /c adb shell input tap 10 10");
    started.push_back(static_cast<qint64>(rt::Shell(line, 0)));
    ASSERT_GT(started[0], 0);
    const int threads = threadCount();
    for (int i = 1; i < 500; ++i) {
        started.push_back(static_cast<qint64>(rt::Shell(line, 0)));
        ASSERT_GT(started.back(), 0) << i;
    }
    EXPECT_EQ(threadCount(), threads);
    for (qint64 pid : started) EXPECT_FALSE(gone(pid)) << pid;

    for (qint64 pid : started) kill(static_cast<pid_t>(pid), SIGKILL);
    for (int i = 0; i < 20000 && !std::all_of(started.begin(), started.end(), gone); ++i)
        usleep(1000);
    for (qint64 pid : started) EXPECT_TRUE(gone(pid)) << pid << " left a zombie";
    started.clear();
    rt::App::setPath({});
}

constexpr rlim_t kLowLimit = 64;

// When not even the listing can be opened, every descriptor is taken.
int openDescriptors() {
    std::error_code error;
    std::filesystem::directory_iterator entries("/proc/self/fd", error);
    if (error) return static_cast<int>(kLowLimit);
    return static_cast<int>(std::distance(entries, std::filesystem::directory_iterator()));
}

bool goneSoon(qint64 pid) {
    for (int i = 0; i < 10000 && !gone(pid); ++i) usleep(1000);
    return gone(pid);
}

// The program under the low limit: starts CMD, which hangs until this
// process ends, 100 times and again 100 times, and after each round reports
// how many descriptors it holds; then ends them all and reports whether
// every one was collected.
int hangUnderALowLimit(const char* program) {
    const rlimit limit{kLowLimit, kLowLimit};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
    const ss::Plan plan{
        QString::fromLocal8Bit(program), {}, QProcessEnvironment::systemEnvironment(), true};
    std::vector<qint64> started;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 100; ++i) {
            started.push_back(ss::start(plan));
            if (started.back() <= 0) {
                std::printf("start %zu failed\n", started.size());
                return 1;
            }
        }
        // Once the newest has been collected, the reaper has taken what it
        // will for every one before it.
        kill(static_cast<pid_t>(started.back()), SIGKILL);
        if (!goneSoon(started.back())) return 3;
        std::printf("held %d\n", openDescriptors());
    }
    for (qint64 pid : started) kill(static_cast<pid_t>(pid), SIGKILL);
    std::printf("%s\n",
                std::all_of(started.begin(), started.end(), goneSoon) ? "collected" : "left");
    return 0;
}

// A phone that stops answering leaves every command hanging. The reaper
// must not hold a descriptor for each: at the limit on open files the
// window system's connection can no longer be served and the program
// freezes, and before that no command starts any more.
TEST(ShellStart, HangingCommandsHoldAFixedFewDescriptorsUnderALowLimit) {
    Sandbox box;
    const std::string program = box.bin + "/cmd";
    cmdtest::writeFile(program, "#!/bin/sh\nexec tail --pid=$PPID -f /dev/null\n", true);
    QProcess child;
    child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                {QStringLiteral("--hang-under-limit"), q(program)});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    const QStringList got = lines(child.readAllStandardOutput().toStdString());
    ASSERT_EQ(got.size(), 3) << got.join(u'|').toStdString();
    EXPECT_EQ(got[0], got[1]) << "the descriptors grow with the commands";
    const int held = got[1].mid(5).toInt();
    EXPECT_GT(held, 0);
    EXPECT_LE(held, static_cast<int>(kLowLimit * 3 / 4)) << "too few left for the windows";
    EXPECT_EQ(got[2], QStringLiteral("collected"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hang-under-limit") == 0)
        return hangUnderALowLimit(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
