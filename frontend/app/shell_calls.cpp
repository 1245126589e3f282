/*
 * Keeps one table of system functions, filled at first use and shared by reference.
 */
#include "app/shell_calls.h"

ShellCalls& Shell() {
    static ShellCalls calls{Shell_NotifyIconA, ShellExecuteA, ShellAboutA, MessageBoxW};
    return calls;
}
