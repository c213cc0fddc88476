// The command interpreter stand-in: "cmd /c LINE", "cmd /k LINE" or a bare
// prompt. Kept free of Qt so that it starts at once.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "cmd/interpreter.h"
#include "cmd/syntax.h"
#include "winrules/exitcode.h"

namespace {

// A standard handle left closed by whoever started us (a user at a shell,
// "<&-") is a free number that the next pipe or file would take, and which
// the line then closes or overwrites as the handle it stands for: each one
// missing is the null device instead, before anything else is opened.
void openMissingStandardHandles() {
    for (int handle = 0; handle < 3; ++handle) {
        if (fcntl(handle, F_GETFD) >= 0 || errno != EBADF) continue;
        const int fd = open("/dev/null", handle == 0 ? O_RDONLY : O_WRONLY);
        if (fd >= 0 && fd != handle) {
            dup2(fd, handle);
            close(fd);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    openMissingStandardHandles();
    cmd::installSignalHandlers();
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    cmd::Invocation invocation = cmd::parseInvocation(tail);
    cmd::Interpreter interpreter;
    interpreter.setEcho(!invocation.echoOff);

    bool blank = invocation.line.find_first_not_of(" \t") == std::string::npos;
    if (invocation.mode == cmd::Invocation::Mode::RunAndExit) {
        if (!blank) interpreter.runLine(invocation.line, true);
        return winrules::processExitCode(interpreter.exitCode());
    }
    bool ran = false;
    if (invocation.mode == cmd::Invocation::Mode::RunAndStay && !blank) {
        interpreter.runLine(invocation.line);
        ran = true;
        if (interpreter.exitRequested()) return winrules::processExitCode(interpreter.exitCode());
    }
    return winrules::processExitCode(interpreter.interactive(ran));
}
