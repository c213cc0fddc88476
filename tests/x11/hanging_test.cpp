// Commands that never end (an adb whose phone stopped answering, with the
// tap repeater going on) must leave the program able to open its windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(RealHangingCommands, ABoxStillOpensAndIsAnsweredWithTheMouseUnderALowLimitOnOpenFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The interpreter hangs until the program that started it has ended.
    QFile cmd(folder.filePath(QStringLiteral("cmd")));
    ASSERT_TRUE(cmd.open(QIODevice::WriteOnly));
    cmd.write("#!/bin/sh\nexec tail --pid=$PPID -f /dev/null\n");
    cmd.close();
    cmd.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess program;
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--box-while-hanging"), folder.path()});
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program hangs";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().trimmed(), QByteArray("answered"));
}

}  // namespace
