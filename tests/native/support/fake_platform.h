// A recording stand-in for the window system: windows with a class, visibility
// through their ancestors, a parent and a thread, a style word, an extended style
// word, columns, a tree's state image list and the engine's mark on it, hit-test answers (per rectangle of points, or
// one for every point) and the time a bounded send to them takes, the system's drag rectangle, and the program's path.
// Every platform call is logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

enum class FakeCall {
    kGetClassName,
    kCompareNames,
    kIsOwnThread,
    kIsOwnProcess,
    kCurrentThread,
    kGetSystemMetrics,
    kIsVisible,
    kGetStyle,
    kSetStyle,
    kSend,
    kPost,
    kSweepMessage,
    kForEachTopLevel,
    kForEachDescendant,
    kWindowThread,
    kParent,
    kSendBounded,
    kTickCount,
    kInvalidateAll,
    kPostToAll,
    kSendToAll,
    kSetHook,
    kUnsetHook,
    kCallNextHook,
    kGetProgramPath,
    kFoldCase,
    kIsLocalDrive,
    kGetLongPath,
    kGivenCheckBoxes,
    kSetGivenCheckBoxes,
    kDestroyImageList,
};

// The thread the engine runs on in the tests unless a test moves it
// (FakeSetCurrentThread), the test's process, and the number the fake gives the
// registered sweep message.
constexpr uint32_t kFakeOwnThread = 1;
constexpr uint32_t kFakeOwnProcess = 1;
constexpr uint32_t kFakeSweepMessage = 0xC0DE;

// Points from (left, top) to (right, bottom), both included, hit `item` with `flags`.
struct FakeHitRegion {
    int32_t left, top, right, bottom;
    intptr_t item;  // list view: item index; tree view: item handle
    uint32_t flags;
};

struct FakeWindow {
    std::string className;
    bool visible = true;
    // Another number: a window of another thread, of this process unless `process`
    // says otherwise.
    uint32_t thread = kFakeOwnThread;
    uint32_t process = kFakeOwnProcess;
    WindowHandle parent = nullptr;  // null: a top-level window
    uint32_t style = 0;
    uint32_t extendedStyle = 0;
    int columns = 0;
    intptr_t hitResult = -1;  // list view: item index; tree view: item handle
    uint32_t hitFlags = 0;
    // Looked up first, in order; a point in none of them gets hitResult and hitFlags.
    std::vector<FakeHitRegion> hitRegions;
    // The window is destroyed after this many calls about it (negative: never).
    int callsUntilGone = -1;
    // How long its thread takes to answer a bounded send (negative: hung, never).
    int answerMs = 0;
    // A tree view's state image list, 0 for none. As a real tree view, one that gets
    // TVS_CHECKBOXES without a list makes one, and keeps it when the style goes.
    intptr_t stateImageList = 0;
    intptr_t givenCheckBoxes = 0;  // the engine's mark: the list it remembers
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
// The thread the engine's calls now run on, as when another thread of the process
// takes a message.
void FakeSetCurrentThread(uint32_t thread);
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
// The clock PlatformTickCount reads; bounded sends move it on by what they waited.
void FakeSetTickCount(uint32_t now);
uint32_t FakeTickCount();
void FakeSetNextHookResult(intptr_t result);
// The image lists the engine freed, in order.
const std::vector<intptr_t>& FakeDestroyedImageLists();
// SM_CXDRAG and SM_CYDRAG; 4 and 4 unless set, as the system's default.
void FakeSetDragSize(int32_t cx, int32_t cy);
HookProcedure FakeInstalledProcedure(int32_t hookType);
// The path the program-path call gives (cut to its capacity as Windows cuts it);
// an empty one cannot be read. `duringPathCall`, when given, runs inside that call,
// as another thread of the program would meanwhile.
void FakeSetProgramPath(const std::wstring& path, void (*duringPathCall)() = nullptr);
// The long form the long-path call gives for the program's path (empty: it fails,
// writing over the buffer as the system may), and the drive letters the drive call
// counts as network drives; every other letter is local.
void FakeSetLongPath(const std::wstring& longPath);
void FakeSetNetworkDrives(const std::wstring& letters);
// Lower case as the system folds file names, for ASCII, Latin-1 and Cyrillic letters.
wchar_t FakeFoldedCharacter(wchar_t c);
