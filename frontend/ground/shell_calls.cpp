#include "ground/shell_calls.h"

ShellCalls& Shell() {
    static ShellCalls calls{Shell_NotifyIconA, ShellExecuteW, ShellAboutA, MessageBoxW, AllowSetForegroundWindow};
    return calls;
}
