// The samples against the real engine: what each sample shows of the boxes ticked, the
// gallery's control of the same kind carries once 適用(&A) has handed them over.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "control_probe.h"
#include "earlier_runs.h"
#include "find_window.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"
#include "window/window_layout.h"

namespace {

constexpr DWORD kReachMs = 10000;

struct Compared {
    const char* what;
    int page;
    int sample;
    int galleryControl;
    DWORD styleMask;  // the bits the engine manages in the style word
    UINT getMessage;  // reads the extended style, or 0
    DWORD extendedMask;
};

const Compared kCompared[] = {
    {"tree", 1, 0, gallery::kTree, 0x1300, 0, 0},
    {"list", 2, 1, gallery::kReportList, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0xFFFFFFFF},
    {"tool bar", 3, 2, gallery::kToolbar, 0x0800, 0, 0},
    {"tabs, made after the record", 4, 3, gallery::kLateTabs, 0x00CA, 0, 0},
    {"button tabs", 4, 4, gallery::kButtonTabs, 0x00CA, TCM_GETEXTENDEDSTYLE, 0x0001},
    {"header", 5, 5, gallery::kHeader, 0x0004, 0, 0},
    {"progress bar, made after the record", 6, 6, gallery::kLateProgress, 0x0001, 0, 0},
    {"track bar, made after the record", 7, 7, gallery::kLateTrackBar, 0x0100, 0, 0},
};

const ControlId kTicked[] = {IDC_TREE_VIEW_ON,       IDC_LIST_VIEW_ON,    IDC_TOOL_BAR_ON,        IDC_TAB_ON,
                             IDC_HEADER_ON,          IDC_PROGRESS_BAR_ON, IDC_TRACK_BAR_ON,       IDC_TV_CHECK_BOXES,
                             IDC_TV_FULL_ROW_SELECT, IDC_LV_GRID_LINES,   IDC_LV_FULL_ROW_SELECT, IDC_TB_FLAT,
                             IDC_TC_HOT_TRACK,       IDC_TC_FLAT_BUTTONS, IDC_TC_FLAT_SEPARATORS, IDC_HD_HOT_TRACK,
                             IDC_PB_SMOOTH,          IDC_TR_TOOL_TIPS};

DWORD Extended(HWND control, UINT getMessage) {
    if (getMessage == 0) return 0;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, getMessage, 0, 0, SMTO_NORMAL, 5000, &result);
    return static_cast<DWORD>(result);
}

TEST(Samples, WhatASampleShowsTheGallerysControlCarriesAfterApply) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    RemoveEarlierRunFolders(L"tolvani-samples-");
    TolvaniRun run(L"samples", Engine::Real);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    for (ControlId box : kTicked) run.click(box);
    HWND place = run.control(IDC_TC_PLACE);
    SendMessageW(place, CB_SETCURSEL, 1, 0);  // 下
    SendMessageW(GetParent(place), WM_COMMAND, MAKEWPARAM(IDC_TC_PLACE, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(place));

    DWORD shownStyle[kSampleCount] = {}, shownExtended[kSampleCount] = {};
    for (const Compared& c : kCompared) {
        SendMessageW(run.control(IDC_PAGE_TABS), TCM_SETCURFOCUS, c.page, 0);
        HWND sample = GetDlgItem(run.control(PageId(c.page)), SampleControlId(c.sample));
        ASSERT_NE(sample, nullptr) << c.what;
        shownStyle[c.sample] = e2e::styleOf(sample) & c.styleMask;
        shownExtended[c.sample] = Extended(sample, c.getMessage) & c.extendedMask;
    }
    EXPECT_NE(shownExtended[1], 0u) << "the list sample shows the grid lines";
    EXPECT_NE(shownStyle[6], 0u) << "the progress sample is smooth";

    run.click(IDC_APPLY_BUTTON);
    ASSERT_TRUE(e2e::waitUntil(
        [&] {
            return Extended(gallery.control(gallery::kReportList), LVM_GETEXTENDEDLISTVIEWSTYLE) == shownExtended[1];
        },
        kReachMs));
    ASSERT_EQ(gallery.send(gallery::kCreateLate), 1);
    for (const Compared& c : kCompared) {
        HWND control = gallery.control(c.galleryControl);
        EXPECT_TRUE(e2e::waitUntil(
            [&] {
                return (e2e::styleOf(control) & c.styleMask) == shownStyle[c.sample] &&
                       (Extended(control, c.getMessage) & c.extendedMask) == shownExtended[c.sample];
            },
            kReachMs))
            << c.what << ": the gallery's " << std::hex << e2e::styleOf(control) << " "
            << Extended(control, c.getMessage) << ", the sample's " << shownStyle[c.sample] << " "
            << shownExtended[c.sample];
    }
}

}  // namespace
