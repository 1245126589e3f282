// A start with Shift held touches no program: the engine gets no hook, and the
// settings window is shown, so settings that harm a program can be changed first.
#include <gtest/gtest.h>

#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"
#include "xdotool.h"

namespace {

std::wstring Caption(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

bool ShiftSeen() { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }

// Released however the test ends: a key left down would reach every later test.
struct HeldShift {
    HeldShift() { e2e::xdotool("keydown shift"); }
    ~HeldShift() {
        e2e::xdotool("keyup shift");
        e2e::waitUntil([] { return !ShiftSeen(); });
    }
};

TEST(Start, WithShiftHeldItInstallsNoHookAndShowsTheWindowPaused) {
    // Wine shows a held key to its programs only while the pointer is over one of
    // their windows: the gallery's, clicked first.
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    ASSERT_TRUE(e2e::realClick(gallery.window(), POINT{720, 300}));

    TolvaniRun run(L"safe-start");
    run.writeSettings(Fields(kStyleSettingsFieldCount, 1));
    {
        HeldShift shift;
        ASSERT_TRUE(e2e::waitUntil(ShiftSeen)) << "the held key never showed";
        ASSERT_TRUE(run.start());
    }
    EXPECT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "the window was not shown";
    EXPECT_EQ(Names(run.log()), (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules"}))
        << Describe(run.log());
    EXPECT_EQ(Caption(run.window()), L"TOLVANI コモンコントロール拡張 (一時停止中)");

    run.command(IDM_PAUSE);
    EXPECT_EQ(Names(run.log()),
              (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetExcludedPrograms",
                                        "ZARVOSetProgramRules", "ZARVOSetHook"}))
        << "the pause did not end with the hooks";
    EXPECT_EQ(Caption(run.window()), L"TOLVANI コモンコントロール拡張");
    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
}

}  // namespace
