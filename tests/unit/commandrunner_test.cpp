// How commands leave the program: the exact line and window style of each way
// of starting, the command box holding the last command, and the tails.
#include "common/commandrunner.h"

#include <gtest/gtest.h>

#include "runtime/form.h"
#include "support/commalocale.h"
#include "support/recordinghost.h"

namespace {

using testing_support::RecordingHost;

struct RunnerTest : ::testing::Test {
    // Declared first, so the recording host is constructed before the form and box and destroyed
    // after them.
    RecordingHost host;
    rt::Form form;
    // The run functions take this box; the test below shows it still holds the last command it was
    // handed.
    rt::TextBox box{&form};
};

// The style numbers this test pins are: runHidden gives "cmd /c" with style 0, runInConsole gives
// "cmd /k" with style 1, and runMinimized gives style 2. runMinimized starts with "cmd /c" unless
// kConsolePrefix is passed, which makes it "cmd /k". startDirectly with kNormal passes its line
// unchanged and reads back as style 1.
TEST_F(RunnerTest, EachWayStartsItsLineAndStyle) {
    common::runHidden(box, QStringLiteral("adb shell pm enable "));
    common::runInConsole(box, QStringLiteral("adb shell pm list packages -d"));
    // The tail is appended right after the command with nothing added between, which works because
    // kInstallTail itself begins with " &&".
    common::runInConsole(box, QStringLiteral("adb install x.apk"), common::kInstallTail);
    common::runMinimized(box, QStringLiteral("adb start-server"));
    common::runMinimized(box, QStringLiteral("adb shell pm disable-user a"),
                         common::kConsolePrefix);
    // startDirectly takes no box, so the box still shows the disable-user command afterwards.
    common::startDirectly(QStringLiteral("cmd /k \""), common::kNormal);

    ASSERT_EQ(host.started.size(), 6u);
    EXPECT_EQ(host.started[0].line, QStringLiteral("cmd /c adb shell pm enable "));
    EXPECT_EQ(host.started[0].style, 0);
    EXPECT_EQ(host.started[1].line, QStringLiteral("cmd /k adb shell pm list packages -d"));
    EXPECT_EQ(host.started[1].style, 1);
    EXPECT_EQ(host.started[2].line,
              QStringLiteral("cmd /k adb install x.apk") + common::kInstallTail);
    EXPECT_EQ(host.started[3].line, QStringLiteral("cmd /c adb start-server"));
    EXPECT_EQ(host.started[3].style, 2);
    EXPECT_EQ(host.started[4].line, QStringLiteral("cmd /k adb shell pm disable-user a"));
    EXPECT_EQ(host.started[4].style, 2);
    EXPECT_EQ(host.started[5].line, QStringLiteral("cmd /k \""));
    EXPECT_EQ(host.started[5].style, 1);
    // The box keeps the last command it carried.
    EXPECT_EQ(box.Text(), QStringLiteral("adb shell pm disable-user a"));
}

// The runner starts whatever the box holds after its Change handler has run, not the string it was
// given. Here "  adb reboot  " is trimmed by the handler and starts as "cmd /c adb reboot".
TEST_F(RunnerTest, TheLineIsWhatTheBoxHoldsAfterItsChangeHandler) {
    box.Change.handle([this] { box.setText(box.Text().trimmed()); });
    common::runHidden(box, QStringLiteral("  adb reboot  "));
    ASSERT_EQ(host.started.size(), 1u);
    EXPECT_EQ(host.started[0].line, QStringLiteral("cmd /c adb reboot"));
}

// No quoting or escaping is added, so the spaces and the "&" in "a b & c" reach the command line
// exactly as typed.
TEST_F(RunnerTest, UserInputGoesInAsTyped) {
    common::runHidden(box,
                      QStringLiteral("adb shell pm disable-user ") + QStringLiteral("a b & c"));
    EXPECT_EQ(host.started[0].line, QStringLiteral("cmd /c adb shell pm disable-user a b & c"));
}

// A web link goes to the host's opened list and starts no process. A market page instead becomes a
// hidden (style 0) "am start" VIEW intent, with the address after -d and the package after -p.
TEST_F(RunnerTest, WebLinksAndMarketPages) {
    common::openWebLink(QStringLiteral("https://example.org/help"));
    EXPECT_EQ(host.opened, std::vector<QString>{QStringLiteral("https://example.org/help")});
    EXPECT_TRUE(host.started.empty());

    common::openMarketPage(box, QStringLiteral("https://example.org/apk/x"));
    ASSERT_EQ(host.started.size(), 1u);
    EXPECT_EQ(host.started[0].line,
              QStringLiteral("cmd /c adb shell am start -a android.intent.action.VIEW -d "
                             "https://example.org/apk/x -p com.coolapk.market"));
    EXPECT_EQ(host.started[0].style, 0);
}

// The text is read as a number and written back out: "1e1" becomes "10" and an empty box gives
// "0". The whole-number form rounds halves to even, so 80.5 gives 80 and 81.5 gives 82.
TEST_F(RunnerTest, NumbersFromBoxes) {
    box.setText(QStringLiteral("0.75"));
    EXPECT_EQ(common::numberFromBox(box), QStringLiteral("0.75"));
    box.setText(QStringLiteral("1e1"));
    EXPECT_EQ(common::numberFromBox(box), QStringLiteral("10"));
    box.setText(QString());
    EXPECT_EQ(common::numberFromBox(box), QStringLiteral("0"));
    box.setText(QStringLiteral("80.5"));
    EXPECT_EQ(common::wholeNumberFromBox(box), 80);
    box.setText(QStringLiteral("81.5"));
    EXPECT_EQ(common::wholeNumberFromBox(box), 82);
}

// The start-up tail as the console shows it, kept apart from the program's
// copy so that a changed blank or asterisk shows up.
const char16_t kStartupTailText[] =
    u" &&"
    u" COLOR 3f  &&"
    u" title 设备连接检测结果 &&"
    u" echo   ****************************************************************** &&"
    u" echo.  *                                                                * &&"
    u" echo   *   1.device前显示设备序列号即表示连接成功，软件才可正常使用！   * &&"
    u" echo   *   2.若连接不到设备，请在帮助界面下载驱动或更换电脑。           * &&"
    u" echo   *   3.连接问题属于个人设备问题，不接受反馈。                     * &&"
    u" echo.  *                                                                * &&"
    u" echo.  ****************************************************************** &&"
    u" echo.  &&"
    u" echo. &&"
    u" echo 按任意键关闭此窗口... &&"
    u" pause>nul &&"
    u" EXIT";

// Under a locale whose decimal separator is a comma, the number must still reach the command line
// with a point.
TEST_F(RunnerTest, NumbersKeepTheirPointUnderACommaLocale) {
    testing_support::CommaLocale locale;
    REQUIRE_COMMA_LOCALE(locale);
    box.setText(QStringLiteral("0.75"));
    // A second box carries the command, so the box holding 0.75 is not overwritten while the
    // command runs.
    rt::TextBox command{&form};
    common::runHidden(command, QStringLiteral("adb shell settings put system font_scale ") +
                                   common::numberFromBox(box));
    ASSERT_EQ(host.started.size(), 1u);
    EXPECT_EQ(host.started[0].line,
              QStringLiteral("cmd /c adb shell settings put system font_scale 0.75"));
}

TEST(BannerTails, AreTheConsolesTexts) {
    EXPECT_EQ(common::kStartupTail, QString::fromUtf16(kStartupTailText));
    // The length of 563 UTF-16 units also catches an edit made to both copies alike, which the
    // equality check above would let through.
    EXPECT_EQ(common::kStartupTail.size(), 563);
    EXPECT_EQ(common::kInstallTail,
              QStringLiteral(
                  " && COLOR 3f  && title 安装结果 && echo. && echo.出现 Success表示安装完成！ && "
                  "echo.  && echo. && echo 按任意键关闭此窗口... && pause>nul && EXIT"));
    EXPECT_EQ(
        common::kDevicesTail,
        QStringLiteral("&& COLOR 3f && echo. && echo 按任意键关闭此窗口... && pause>nul && EXIT"));
    EXPECT_EQ(common::kRecoveryTail,
              QStringLiteral("&& COLOR 3f && echo. && echo 刷入完成！&& echo "
                             "手机可能会重启一到两次后自动进入rec，为正常现象！&& echo. && echo "
                             "按任意键关闭此窗口... && pause>nul && EXIT"));
    EXPECT_EQ(common::kFlashTail,
              QStringLiteral(
                  "&& COLOR 3f && echo. && echo 刷入完成！&& echo. && echo 按任意键关闭此窗口... "
                  "&& pause>nul && EXIT"));
    // Every tail, whether or not it starts with a blank before "&&", ends in the same prompt, then
    // waits for a key and exits the console.
    for (const QString* t : {&common::kStartupTail, &common::kInstallTail, &common::kDevicesTail,
                             &common::kRecoveryTail, &common::kFlashTail})
        EXPECT_TRUE(
            t->endsWith(QStringLiteral("&& echo 按任意键关闭此窗口... && pause>nul && EXIT")));
}

}  // namespace
