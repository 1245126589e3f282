// The private channel between TOLVANI.exe and its 64-bit host TOLVANI64.exe, which
// installs ZARVO64.dll's hooks on 64-bit Windows. Shared by both programs.
//
// Start: TOLVANI runs "<its own folder>\TOLVANI64.exe" by full path with two
// numbers in decimal (host_arguments.h):
//     TOLVANI64.exe <TOLVANI's process> <TOLVANI's link window>
// The first is an inherited handle (SYNCHRONIZE | PROCESS_QUERY_INFORMATION): it
// tells the host TOLVANI's process id and when TOLVANI ends, killed included, and
// while the host holds it that id names no other process. The second is a
// message-only window of TOLVANI's. The host checks that the window is of that
// process, binds ZARVO64.dll beside itself, creates its own message-only window of
// class kHostWindowClass and announces it by posting kHostReadyMessage to TOLVANI's
// window, wParam its window. A host that cannot do all of this ends at once.
// TOLVANI takes the first announcement whose window belongs to the process it
// started, and sends it nothing before; TOLVANI never waits for the start.
//
// Records: WM_COPYDATA to the host's window, wParam a window of TOLVANI's process,
// dwData a HostCommand, and for kHook and kData the 76-byte StyleSettings record
// (kUnhook carries no data). kExcludedPrograms carries the list of excluded programs
// (zarvo.h) as UTF-16 with its terminating zero: an even number of bytes, at most
// kHostExcludedProgramsMaxSize, a zero character among them; the list ends at the
// first. It is taken before the first hook record and at any time after it, up to
// the end. kEngineQuery, once hooked, carries a process id (4 bytes) and is answered
// with kEngineLoaded, kEngineNotLoaded or kEngineUnknown, from the host's own reading
// of that process's modules. The host takes nothing else: a wParam window of another process, another
// size, an unknown command or one out of order is answered FALSE. It answers an
// accepted record before handing it to the engine, so TOLVANI waits only for the
// delivery, never for the engine's repaint of the desktop; a kData record that is
// the clearing one (clearing_record.h) only after the engine's call, so TOLVANI's
// kUnhook, which ends the hooks, follows the engine's sweep of every control.
//
// What the sender check guards against: a record from a program that is not
// TOLVANI, such as another program's stray or hostile WM_COPYDATA naming its own
// window. What it does not: wParam is chosen by the sender and Windows does not say
// who sent a message, so a process that names one of TOLVANI's windows passes. The
// channel is no security boundary: anything running as the same user can as well
// load ZARVO64.dll itself or write its shared block, which every process its hooks
// reach holds.
//
// End: kUnhook, or the end of TOLVANI's process, ends the host's message loop; the
// host then calls ZARVOUnsetHook, if it hooked, as its last step.
#pragma once

#include <cstdint>

#include "common/program_rules.h"
#include "common/zarvo.h"

constexpr const wchar_t* kHostWindowClass = L"TOLVANI64.Channel";

// The host program's file name, next to TOLVANI.exe, and its engine's, next to it.
constexpr const wchar_t* kHostFileName = L"TOLVANI64.exe";
constexpr const wchar_t* kHostEngineFileName = L"ZARVO64.dll";

// WM_APP + 1, to TOLVANI's link window, a class of its own.
constexpr uint32_t kHostReadyMessage = 0x8001;

enum class HostCommand : uint32_t {
    kHook = 1,              // the first record: ZARVOSetHook
    kData = 2,              // every later record: ZARVOSetData
    kUnhook = 3,            // end: ZARVOUnsetHook, then the host exits
    kExcludedPrograms = 4,  // the list of excluded programs: ZARVOSetExcludedPrograms
    kProgramRules = 5,      // the program rules: ZARVOSetProgramRules
    kEngineQuery = 6,       // a process id (4 bytes): is the host's ZARVO64.dll loaded there?
};

// The answers to kEngineQuery, once hooked (0 for a refused message): the host reads
// the process's modules itself, which a 32-bit TOLVANI cannot for a 64-bit process.
constexpr uintptr_t kEngineLoaded = 1;
constexpr uintptr_t kEngineNotLoaded = 2;
constexpr uintptr_t kEngineUnknown = 3;  // the process's modules could not be read

constexpr uint32_t kHostRecordSize = sizeof(StyleSettings);
static_assert(kHostRecordSize == 76, "the channel carries the 76-byte record");

// The longest list the engine takes and its terminating zero, in UTF-16 characters.
constexpr uint32_t kHostExcludedProgramsMaxCharacters = kExcludedProgramsCapacity + 1;
constexpr uint32_t kHostExcludedProgramsMaxSize = 2 * kHostExcludedProgramsMaxCharacters;
static_assert(kHostExcludedProgramsMaxSize == 8194, "a list of 4,096 characters and its zero");
static_assert(kProgramRulesCapacity == kExcludedProgramsCapacity, "the rules travel in the list's bounds");
