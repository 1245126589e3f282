// The real engine with every feature on leaves TOLVANI's own windows as they are made:
// the settings window, the status window and both editors carry the same style words
// as with every feature off, while the gallery beside them gets the styles.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "control_probe.h"
#include "earlier_runs.h"
#include "find_window.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;

// Every style, behaviour and placement the window offers.
const Fields kEveryFeature = {1, 1, 1, 1, 1, 1, 1, 0x1300, 0x19FD, -1, 0x0800, 0x0048, 1, 4, 1, 0x0100, 1, 1, 0};
const Fields kNoFeature(kStyleSettingsFieldCount, 0);

// The classes the engine has rules for.
const char* const kEngineClasses[] = {WC_LISTVIEWA, WC_TREEVIEWA,    WC_TABCONTROLA, TOOLBARCLASSNAMEA,
                                      WC_HEADERA,   PROGRESS_CLASSA, TRACKBAR_CLASSA};

// What the engine could change of one control, as text for the failure's message:
// the style word (less the scroll bars, which follow the contents), the extended
// window style, a list view's extended style and whether a tree or list has state
// images (the check boxes).
std::string Described(HWND control, const std::string& className) {
    std::string text = "style " + std::to_string(e2e::styleOf(control) & ~(WS_HSCROLL | WS_VSCROLL)) + " ex " +
                       std::to_string(GetWindowLongA(control, GWL_EXSTYLE));
    if (className == WC_LISTVIEWA) {
        text += " list " + std::to_string(e2e::listViewExStyle(control)) + " states " +
                std::to_string(SendMessageA(control, LVM_GETIMAGELIST, LVSIL_STATE, 0) != 0);
    }
    if (className == WC_TREEVIEWA)
        text += " states " + std::to_string(SendMessageA(control, TVM_GETIMAGELIST, TVSIL_STATE, 0) != 0);
    return text;
}

struct Collected {
    std::map<std::string, std::string>* controls;
    std::string window;
};

BOOL CALLBACK CollectControl(HWND control, LPARAM context) {
    Collected& collected = *reinterpret_cast<Collected*>(context);
    char className[64] = {};
    GetClassNameA(control, className, sizeof className);
    for (const char* engineClass : kEngineClasses) {
        if (lstrcmpiA(className, engineClass) != 0) continue;
        std::string key = collected.window + " " + className + " #" + std::to_string(GetDlgCtrlID(control));
        while (collected.controls->count(key)) key += "'";
        (*collected.controls)[key] = Described(control, className);
    }
    return TRUE;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM controls) {
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    Collected collected = {reinterpret_cast<std::map<std::string, std::string>*>(controls), className};
    EnumChildWindows(window, CollectControl, reinterpret_cast<LPARAM>(&collected));
    return TRUE;
}

BOOL CALLBACK RepaintWindow(HWND window, LPARAM) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return TRUE;
}

// TOLVANI started with `fields`, its settings window, status window and two editors
// open and painted with the engine in (the gallery shows it is), and each of their
// common controls described by window, class and ID.
std::map<std::string, std::string> OwnControls(const Fields& fields, DWORD galleryShows, e2e::GallerySession& gallery) {
    std::map<std::string, std::string> controls;
    RemoveEarlierRunFolders(L"tolvani-own-windows-");
    TolvaniRun run(L"own-windows", Engine::Real);
    run.writeSettings(fields);
    EXPECT_TRUE(run.start());
    HWND list = gallery.control(gallery::kReportList);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(list) == galleryShows; }, kReachMs))
        << "the gallery's list view has " << e2e::listViewExStyle(list);
    run.command(IDM_SETTINGS);
    // The pages after the first are made once the icon is there.
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::controlOf(run.window(), IDC_TR_TOOL_TIPS) != nullptr; }));
    const std::pair<ControlId, const char*> windows[] = {{IDM_STATUS, "TolvaniStatusWindow"},
                                                         {IDM_EXCLUDED_PROGRAMS, "TolvaniExcludedPrograms"},
                                                         {IDM_PROGRAM_RULES, "TolvaniProgramRules"}};
    for (const auto& window : windows) {
        run.command(window.first);
        EXPECT_NE(e2e::waitForTopWindow(run.threadId(), window.second, kReachMs), nullptr) << window.second;
    }
    // Every window painted once more, each paint seen by the hooks, before the reading.
    EnumThreadWindows(run.threadId(), RepaintWindow, 0);
    EXPECT_TRUE(run.engineDone());
    EnumThreadWindows(run.threadId(), CollectWindow, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

TEST(OwnWindows, EveryFeatureOnLeavesTolvanisWindowsAsWithNone) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    const DWORD plain = e2e::listViewExStyle(gallery.control(gallery::kReportList));
    const std::map<std::string, std::string> none = OwnControls(kNoFeature, plain, gallery);
    const std::map<std::string, std::string> every = OwnControls(kEveryFeature, plain | 0x19FD, gallery);
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none.count("TolvaniStatusWindow SysListView32 #100")) << "the status list was not read";
    for (const auto& control : none) {
        const auto found = every.find(control.first);
        ASSERT_NE(found, every.end()) << control.first;
        EXPECT_EQ(found->second, control.second) << control.first;
    }
    EXPECT_EQ(every.size(), none.size());
}

}  // namespace
