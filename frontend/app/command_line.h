// TOLVANI's command line: one optional switch, for scripts and shortcuts. A running
// copy is handed the command (command_channel.h); with none running, /settings and
// /pause start one, the others start nothing.
#pragma once

#include <cstdint>
#include <string>

enum class StartCommand {
    None,      // no arguments: start, or show the running copy's window
    Settings,  // /settings
    Pause,     // /pause
    Resume,    // /resume
    Reload,    // /reload: the file and the list read again and handed to the engine
    Exit,      // /exit: the ordinary exit, clearing included
    Usage,     // /?
    TakeOver,  // /takeover <process id>: the elevated restart of the copy with that id
    Unknown,   // anything else, or more than one argument
};

struct CommandLine {
    StartCommand command;
    uint32_t processId;  // TakeOver's; 0 otherwise
};

// The arguments after the program's name, as the system passes them; case ignored.
CommandLine ParseCommandLine(const std::wstring& arguments);

// What the copy that restarts elevated hands the new one.
std::wstring TakeOverArguments(uint32_t processId);

// What an argument not understood shows: the arguments as given, then the usage.
std::wstring UnknownArgumentText(const std::wstring& arguments);

// Exit codes of a start that hands a command on or refuses one.
constexpr int kExitDone = 0;
constexpr int kExitNoCopyRunning = 1;
constexpr int kExitUnknownArgument = 2;
constexpr int kExitNotInTime = 3;
// The window of the running copy belongs to another program (or to a TOLVANI.exe of
// another folder): nothing is handed over.
constexpr int kExitNotThisProgram = 4;
