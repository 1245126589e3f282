// Controls created while the hooks are installed carry the wanted styles, and act
// on them: the window system ignores the hook's change to the creation record. The
// kinds with a paint-time rule get their bits when they first paint, once they
// have their state, so a control that keeps its own copy of the style follows.
#include "hooked_engine.h"

namespace {

StyleSettings CreationSettings() {
    StyleSettings settings = {};
    settings.boTVFlag = 1;
    settings.dwTVExStyle = 0;
    settings.boPBFlag = 1;
    settings.dwPBExStyle = PBS_SMOOTH;
    settings.boTRFlag = 1;
    settings.dwTRExStyle = TBS_TOOLTIPS;
    settings.boTCFlag = 1;
    settings.dwTCExStyle = TCS_BOTTOM | TCS_HOTTRACK;
    settings.boTBFlag = 1;
    settings.dwTBExStyle = TBSTYLE_FLAT;
    settings.boHDFlag = 1;
    settings.dwHDExStyle = HDS_HOTTRACK;
    return settings;
}

TEST_F(HookedEngineTest, ProgressBarIsSmooth) {
    Hook(CreationSettings());
    EXPECT_TRUE(StyleOf(Create(PROGRESS_CLASSA, 0)) & PBS_SMOOTH);
}

// Wine's track bar decides on its tool tip window from its own creation record in
// WM_CREATE, which no hook can reach (hooks get copies), so only the style word
// can be checked here.
TEST_F(HookedEngineTest, TrackBarCarriesToolTips) {
    Hook(CreationSettings());
    EXPECT_TRUE(StyleOf(Create(TRACKBAR_CLASSA, 0)) & TBS_TOOLTIPS);
}

TEST_F(HookedEngineTest, TabControlWithoutButtonsHasItsTabsAtTheBottom) {
    Hook(CreationSettings());
    HWND tabs = Create(WC_TABCONTROLA, 0, 300, 200);
    EXPECT_EQ(StyleOf(tabs) & (TCS_BOTTOM | TCS_HOTTRACK | TCS_BUTTONS), DWORD(TCS_BOTTOM | TCS_HOTTRACK));
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("tab");
    SendMessageA(tabs, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    RECT tab = {};
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab)));
    EXPECT_GT(tab.top, 100) << "tab drawn at the top";
}

TEST_F(HookedEngineTest, TabControlWithButtonsGetsNoHotTrack) {
    StyleSettings settings = CreationSettings();
    settings.dwTCExStyle = TCS_FLATBUTTONS | TCS_HOTTRACK;
    Hook(settings);
    HWND tabs = Create(WC_TABCONTROLA, TCS_BUTTONS);
    EXPECT_EQ(StyleOf(tabs) & TCS_FLATBUTTONS, 0u) << "written before the control had its state";
    UpdateWindow(tabs);
    EXPECT_EQ(StyleOf(tabs) & (TCS_FLATBUTTONS | TCS_HOTTRACK), DWORD(TCS_FLATBUTTONS));
}

TEST_F(HookedEngineTest, TreeViewLosesRequestedCheckBoxesWhenItPaints) {
    Hook(CreationSettings());
    HWND tree = Create(WC_TREEVIEWA, TVS_CHECKBOXES);
    UpdateWindow(tree);
    EXPECT_FALSE(StyleOf(tree) & TVS_CHECKBOXES);
}

TEST_F(HookedEngineTest, HeaderHotTracksWhenItPaints) {
    Hook(CreationSettings());
    HWND header = Create(WC_HEADERA, 0);
    UpdateWindow(header);
    EXPECT_TRUE(StyleOf(header) & HDS_HOTTRACK);
}

// Wine's tool bar writes its style word again from its own creation record in
// WM_NCCREATE; the paint-time rule makes it flat before it first paints.
TEST_F(HookedEngineTest, ToolbarIsFlatWhenItPaints) {
    Hook(CreationSettings());
    HWND toolbar = Create(TOOLBARCLASSNAMEA, CCS_NORESIZE);
    UpdateWindow(toolbar);
    EXPECT_TRUE(StyleOf(toolbar) & TBSTYLE_FLAT);
}

TEST_F(HookedEngineTest, WithoutTheHooksNothingChanges) {
    HWND tree = Create(WC_TREEVIEWA, TVS_CHECKBOXES);
    EXPECT_TRUE(StyleOf(tree) & TVS_CHECKBOXES);
    EXPECT_FALSE(StyleOf(Create(TRACKBAR_CLASSA, 0)) & TBS_TOOLTIPS);
}

}  // namespace
