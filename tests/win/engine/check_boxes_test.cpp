// Check boxes after the clearing record, with the real common controls: the state
// image list and an item's state image index before and after. Boxes the engine gave
// go with their list; boxes a program gave its own tree view stay as it made them.
#include "hooked_engine.h"

namespace {

StyleSettings TreeCheckBoxes(DWORD treeStyle) {
    StyleSettings settings = {};
    settings.boTVFlag = 1;
    settings.dwTVExStyle = static_cast<int32_t>(treeStyle);
    return settings;
}

HTREEITEM AddTreeItem(HWND tree, const char* text) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

LRESULT TreeStateList(HWND tree) { return SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_STATE, 0); }

UINT TreeStateIndex(HWND tree, HTREEITEM item) {
    return static_cast<UINT>(
               SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK)) >>
           12;
}

void Paint(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

TEST_F(HookedEngineTest, TreeViewCheckBoxesTheEngineGaveGoWithTheClearingRecord) {
    Hook(TreeCheckBoxes(TVS_CHECKBOXES));
    HWND tree = Create(WC_TREEVIEWA, 0);
    const HTREEITEM item = AddTreeItem(tree, "given");
    Paint(tree);
    ASSERT_TRUE(StyleOf(tree) & TVS_CHECKBOXES);
    ASSERT_NE(TreeStateList(tree), 0) << "the tree made no list for its check boxes";
    EXPECT_GE(TreeStateIndex(tree, item), 1u);

    const StyleSettings cleared = TreeCheckBoxes(0);
    SetData(cleared);
    Paint(tree);
    EXPECT_FALSE(StyleOf(tree) & TVS_CHECKBOXES);
    EXPECT_EQ(TreeStateList(tree), 0) << "the check boxes are still drawn";

    // Given again, they come back as a tree view makes them.
    const StyleSettings again = TreeCheckBoxes(TVS_CHECKBOXES);
    SetData(again);
    Paint(tree);
    EXPECT_NE(TreeStateList(tree), 0);
}

// A program that sets a state image list of its own in a tree after the engine gave it
// check boxes keeps that list whole: the engine frees only the list its style change
// made.
TEST_F(HookedEngineTest, AStateImageListTheProgramSetAfterTheEngineGaveCheckBoxesStaysItsOwn) {
    Hook(TreeCheckBoxes(TVS_CHECKBOXES));
    HWND tree = Create(WC_TREEVIEWA, 0);
    AddTreeItem(tree, "given");
    Paint(tree);
    ASSERT_NE(TreeStateList(tree), 0) << "the tree made no list for its check boxes";
    HIMAGELIST own = ImageList_Create(16, 16, ILC_COLOR, 3, 0);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(ImageList_SetImageCount(own, 3));
    SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(own));

    const StyleSettings cleared = TreeCheckBoxes(0);
    SetData(cleared);
    Paint(tree);
    EXPECT_FALSE(StyleOf(tree) & TVS_CHECKBOXES);
    EXPECT_EQ(TreeStateList(tree), reinterpret_cast<LRESULT>(own)) << "the program's list was taken out of its tree";
    EXPECT_EQ(ImageList_GetImageCount(own), 3) << "the program's list was freed";
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(own, &cx, &cy));
    EXPECT_EQ(cx, 16);
    SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_STATE, 0);
    ImageList_Destroy(own);
}

TEST_F(HookedEngineTest, TreeViewCheckBoxesOfTheProgramsOwnStayAfterTheClearingRecord) {
    Hook(TreeCheckBoxes(TVS_CHECKBOXES | TVS_FULLROWSELECT));
    HWND tree = Create(WC_TREEVIEWA, TVS_CHECKBOXES);
    const HTREEITEM item = AddTreeItem(tree, "own");
    Paint(tree);
    TVITEMA checked = {};
    checked.mask = TVIF_HANDLE | TVIF_STATE;
    checked.hItem = item;
    checked.state = INDEXTOSTATEIMAGEMASK(2);
    checked.stateMask = TVIS_STATEIMAGEMASK;
    SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&checked));
    const LRESULT list = TreeStateList(tree);
    ASSERT_NE(list, 0);
    const UINT index = TreeStateIndex(tree, item);

    const StyleSettings cleared = TreeCheckBoxes(0);
    SetData(cleared);
    Paint(tree);
    EXPECT_EQ(TreeStateList(tree), list);
    EXPECT_EQ(TreeStateIndex(tree, item), index);
}

TEST_F(HookedEngineTest, ListViewCheckBoxesTheEngineGaveGoWithTheClearingRecord) {
    StyleSettings settings = {};
    settings.boLVFlag = 1;
    settings.dwLVExStyle = LVS_EX_CHECKBOXES;
    Hook(settings);
    HWND list = Create(WC_LISTVIEWA, LVS_REPORT);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>("given");
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    Paint(list);
    ASSERT_NE(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0), 0);
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK) >> 12, 1);

    settings.dwLVExStyle = 0;
    SetData(settings);
    Paint(list);
    EXPECT_EQ(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0), 0) << "the check boxes are still drawn";
}

}  // namespace
