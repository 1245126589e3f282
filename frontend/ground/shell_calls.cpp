#include "ground/shell_calls.h"

ShellCalls& Shell() {
    static ShellCalls calls{Shell_NotifyIconA, ShellExecuteW, ShellAboutW, MessageBoxW, AllowSetForegroundWindow};
    return calls;
}
