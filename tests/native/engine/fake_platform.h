// A recording stand-in for the window system: windows with a class, visibility
// through their ancestors, a style word, an extended style word, columns and a
// fixed hit-test answer; the program's path. Every platform call is logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"

enum class FakeCall {
    kGetClassName,
    kCompareNames,
    kIsOwnThread,
    kIsVisible,
    kGetStyle,
    kSetStyle,
    kSend,
    kPost,
    kInvalidateAll,
    kPostToAll,
    kSendToAll,
    kSetHook,
    kUnsetHook,
    kCallNextHook,
    kGetProgramPath,
    kFoldCase,
};

struct FakeWindow {
    std::string className;
    bool visible = true;
    // False for a window of another thread or process.
    bool ownThread = true;
    WindowHandle parent = nullptr;
    uint32_t style = 0;
    uint32_t extendedStyle = 0;
    int columns = 0;
    intptr_t hitResult = -1;  // list view: item index; tree view: item handle
    uint32_t hitFlags = 0;
    // The window is destroyed after this many calls about it (negative: never).
    int callsUntilGone = -1;
};

struct FakeCallRecord {
    FakeCall call;
    WindowHandle window;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

struct FakeHitPoint {
    int32_t x;
    int32_t y;
};

void FakeReset();
WindowHandle FakeAddWindow(const FakeWindow& window);
FakeWindow& FakeWindowAt(WindowHandle window);
bool FakeIsAlive(WindowHandle window);
const std::vector<FakeCallRecord>& FakeCalls();
int FakeCount(FakeCall call);
// Sends and posts of `message`, in order.
std::vector<FakeCallRecord> FakeMessages(uint32_t message);
// The widths that LVM_SETCOLUMNWIDTH left on each column.
const std::vector<int32_t>& FakeColumnWidths(WindowHandle window);
FakeHitPoint FakeLastHitPoint();
void FakeSetNextHookResult(intptr_t result);
HookProcedure FakeInstalledProcedure(int32_t hookType);
// The path the program-path call gives (cut to its capacity as Windows cuts it);
// an empty one cannot be read. `duringPathCall`, when given, runs inside that call,
// as another thread of the program would meanwhile.
void FakeSetProgramPath(const std::wstring& path, void (*duringPathCall)() = nullptr);
// Lower case as the system folds file names, for ASCII, Latin-1 and Cyrillic letters.
wchar_t FakeFoldedCharacter(wchar_t c);
