#include "window/samples.h"

#include <commctrl.h>

#include <string>

#include "ground/pixel_rect.h"
#include "ground/texts.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_mapping.h"

namespace settings_window {
namespace {

struct SampleWindows {
    HWND label;
    HWND control;
    HWND note;
};
SampleWindows g_samples[kSampleCount] = {};

const wchar_t* ClassOf(ControlKind kind) {
    switch (kind) {
        case kListView: return WC_LISTVIEWW;
        case kTreeView: return WC_TREEVIEWW;
        case kToolbar: return TOOLBARCLASSNAMEW;
        case kTabControl: return WC_TABCONTROLW;
        case kHeader: return WC_HEADERW;
        case kProgressBar: return PROGRESS_CLASSW;
        case kTrackBar: return TRACKBAR_CLASSW;
        default: return L"STATIC";
    }
}

HWND Holder(const SampleRow& row) {
    const ControlRow* parent = FindControlRow(row.parent);
    return State().controls[parent->kind == LayoutKind::Frame ? parent->parent : row.parent];
}

HWND MakeWindow(const wchar_t* className, const wchar_t* text, DWORD style, const SampleRow& row, const TwipsRect& rect,
                int id) {
    const FormState& state = State();
    const RECT placed = ToPixels(PlacementOnHolder(row.parent, rect), state.dpi.x, state.dpi.y);
    HWND window = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, placed.left, placed.top,
                                  placed.right - placed.left, placed.bottom - placed.top, Holder(row),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), state.instance, nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    return window;
}

wchar_t* TextOf(TextId id) { return const_cast<wchar_t*>(Text(id).c_str()); }

void FillTree(HWND tree) {
    for (const SampleTreeNode& node : kSampleTree) {
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = TextOf(node.name);
        HTREEITEM folder =
            reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        for (TextId item : node.items) {
            if (item == kNoText) break;
            insert.hParent = folder;
            insert.item.pszText = TextOf(item);
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
        }
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(folder));
    }
}

// The tree's items in the table's order, each given its text anew.
void RelabelTree(HWND tree) {
    HTREEITEM folder = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (const SampleTreeNode& node : kSampleTree) {
        TVITEMW item{};
        item.mask = TVIF_TEXT;
        item.hItem = folder;
        item.pszText = TextOf(node.name);
        SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        item.hItem = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(folder)));
        for (TextId name : node.items) {
            if (name == kNoText || item.hItem == nullptr) break;
            item.pszText = TextOf(name);
            SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            item.hItem = reinterpret_cast<HTREEITEM>(
                SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item.hItem)));
        }
        folder = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(folder)));
    }
}

// Made, or given its texts anew with the widths it has.
void FillList(HWND list, bool made) {
    RECT client;
    GetClientRect(list, &client);
    for (int column = 0; column < kSampleColumnCount; ++column) {
        LVCOLUMNW info{};
        info.mask = made ? LVCF_TEXT | LVCF_WIDTH : LVCF_TEXT;
        info.cx = (client.right - client.left) / kSampleColumnCount;
        info.pszText = TextOf(kSampleColumns[column]);
        SendMessageW(list, made ? LVM_INSERTCOLUMNW : LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
    }
    for (int item = 0; item < kSampleRowCount; ++item) {
        for (int column = 0; column < kSampleColumnCount; ++column) {
            LVITEMW cell{};
            cell.mask = LVIF_TEXT;
            cell.iItem = item;
            cell.iSubItem = column;
            cell.pszText = TextOf(kSampleListRows[item][column]);
            SendMessageW(list, made && column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, item,
                         reinterpret_cast<LPARAM>(&cell));
        }
    }
}

void FillToolbar(HWND toolbar) {
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBADDBITMAP images{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    SendMessageW(toolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&images));
    TBBUTTON buttons[4] = {};
    const int pictures[4] = {STD_FILENEW, STD_FILEOPEN, STD_FILESAVE, STD_PRINT};
    for (int i = 0; i < 4; ++i) {
        buttons[i].iBitmap = pictures[i];
        buttons[i].idCommand = kFirstSampleId + kSampleCount * kIdsPerSample + i;  // past the samples' IDs
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = BTNS_BUTTON;
    }
    SendMessageW(toolbar, TB_ADDBUTTONSW, 4, reinterpret_cast<LPARAM>(buttons));
}

// TCM_INSERTITEMW, or TCM_SETITEMW for the tabs there.
void FillTabs(HWND tabs, UINT message) {
    for (int i = 0; i < kSampleTabCount; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = TextOf(kSampleTabs[i]);
        SendMessageW(tabs, message, i, reinterpret_cast<LPARAM>(&item));
    }
}

// Made, or given its texts anew with the widths it has.
void FillHeader(HWND header, bool made) {
    RECT client;
    GetClientRect(header, &client);
    for (int column = 0; column < kSampleColumnCount; ++column) {
        HDITEMW item{};
        item.mask = made ? HDI_TEXT | HDI_WIDTH | HDI_FORMAT : HDI_TEXT;
        item.cxy = (client.right - client.left) / kSampleColumnCount;
        item.fmt = HDF_LEFT | HDF_STRING;
        item.pszText = TextOf(kSampleColumns[column]);
        SendMessageW(header, made ? HDM_INSERTITEMW : HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
    }
}

// Two thirds full; the track bar with a tick at each of its eleven steps.
void Fill(ControlKind kind, HWND control) {
    switch (kind) {
        case kTreeView: FillTree(control); break;
        case kListView: FillList(control, true); break;
        case kToolbar: FillToolbar(control); break;
        case kTabControl: FillTabs(control, TCM_INSERTITEMW); break;
        case kHeader: FillHeader(control, true); break;
        case kProgressBar:
            SendMessageW(control, PBM_SETRANGE32, 0, 3);
            SendMessageW(control, PBM_SETPOS, 2, 0);
            break;
        case kTrackBar:
            SendMessageW(control, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
            SendMessageW(control, TBM_SETTICFREQ, 1, 0);
            SendMessageW(control, TBM_SETPOS, TRUE, 3);
            break;
        default: break;
    }
}

// Where a sample stands among its page's windows: after its label, or in a frame just
// in front of the frame, which a tab strip (it clips its siblings) would leave it under.
// No sample is a tab stop, so the page's keyboard order stays the layout's.
HWND InsertAfter(int index) {
    const SampleRow& row = kSampleRows[index];
    const ControlRow* parent = FindControlRow(row.parent);
    if (parent->kind != LayoutKind::Frame) return g_samples[index].label;
    HWND before = GetWindow(State().controls[row.parent], GW_HWNDPREV);
    return before != nullptr ? before : HWND_TOP;
}

// Made with its style words.
void MakeControl(int index, uint32_t style) {
    const SampleRow& row = kSampleRows[index];
    HWND control = MakeWindow(ClassOf(row.kind), L"", style & kControlStyleBits, row, row.rect, SampleControlId(index));
    SetWindowPos(control, InsertAfter(index), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Fill(row.kind, control);
    g_samples[index].control = control;
}

void MakeSample(int index) {
    const SampleRow& row = kSampleRows[index];
    const int id = kFirstSampleId + index * kIdsPerSample;
    g_samples[index].label = MakeWindow(L"STATIC", TextOf(kSampleLabel), SS_LEFTNOWORDWRAP, row, row.labelRect, id);
    MakeControl(index, row.ownStyle);
    g_samples[index].note = row.noteRect.width > 0
                                ? MakeWindow(L"STATIC", L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX, row, row.noteRect, id + 2)
                                : nullptr;
}

uint32_t ExtendedStyleOf(ControlKind kind, HWND control) {
    if (kind == kListView) return static_cast<uint32_t>(SendMessageW(control, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    if (kind == kTabControl) return static_cast<uint32_t>(SendMessageW(control, TCM_GETEXTENDEDSTYLE, 0, 0));
    return 0;
}

void SetExtendedStyle(ControlKind kind, HWND control, uint32_t extended) {
    if (kind == kListView) SendMessageW(control, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(extended));
    if (kind == kTabControl) SendMessageW(control, TCM_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(extended));
}

// What a control made now would show: made again where the choice acts only at
// creation, or where check boxes go (a tree keeps drawing the boxes of its state
// images); otherwise changed in place, as the engine changes a program's control.
void Follow(int index, const StyleSettings& record) {
    const SampleRow& row = kSampleRows[index];
    HWND control = g_samples[index].control;
    const StyleWords words = StyleWordsAfterMerges(record, row.kind, {row.ownStyle, 0});
    const uint32_t current = static_cast<uint32_t>(GetWindowLongW(control, GWL_STYLE));
    bool changed = false;
    if ((current & kControlStyleBits) != (words.style & kControlStyleBits)) {
        changed = true;
        const bool checkBoxesGo = row.kind == kTreeView && (current & ~words.style & kTvsCheckBoxes) != 0;
        if (ActsOnlyAtCreation(row.kind, row.ownStyle) || checkBoxesGo) {
            DestroyWindow(control);
            MakeControl(index, words.style);
            control = g_samples[index].control;
        } else {
            SetWindowLongW(control, GWL_STYLE,
                           static_cast<LONG>((current & ~kControlStyleBits) | (words.style & kControlStyleBits)));
            SetWindowPos(control, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
    }
    if (ExtendedStyleOf(row.kind, control) != words.extended) {
        SetExtendedStyle(row.kind, control, words.extended);
        changed = true;
    }
    if (changed) InvalidateRect(control, nullptr, TRUE);
}

int SampleOf(HWND control) {
    for (int i = 0; i < kSampleCount; ++i) {
        if (g_samples[i].control == control && control != nullptr) return i;
    }
    return -1;
}

std::wstring OpenedItemName(ControlKind kind, HWND control) {
    wchar_t text[128] = {};
    if (kind == kListView) {
        const int item =
            static_cast<int>(SendMessageW(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        if (item < 0) return L"";
        LVITEMW cell{};
        cell.iSubItem = 0;
        cell.pszText = text;
        cell.cchTextMax = static_cast<int>(sizeof text / sizeof text[0]);
        SendMessageW(control, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
    } else if (kind == kTreeView) {
        TVITEMW item{};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(control, TVM_GETNEXTITEM, TVGN_CARET, 0));
        if (item.hItem == nullptr) return L"";
        item.pszText = text;
        item.cchTextMax = static_cast<int>(sizeof text / sizeof text[0]);
        SendMessageW(control, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    return text;
}

// The columns fit their items (and with the option, their headers) when the list
// takes the focus, as the engine sizes a program's list.
void SizeColumns(HWND list) {
    StyleSettings record;
    ControlsToSettings(record);
    if (record.boLVFlag == 0 || record.iLVAutoWidth == 0) return;
    for (int column = 0; column < kSampleColumnCount; ++column)
        SendMessageW(list, LVM_SETCOLUMNWIDTH, column, record.iLVAutoWidth);
}

}  // namespace

void MakeSamples(FormState& state, const ControlSet& made) {
    bool any = false;
    for (const SampleRow& row : kSampleRows) any = any || made[row.parent];
    if (!any) return;
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES |
                                                     ICC_PROGRESS_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    for (int i = 0; i < kSampleCount; ++i) {
        if (made[kSampleRows[i].parent] && state.controls[kSampleRows[i].parent] != nullptr) MakeSample(i);
    }
}

void SamplesFollowPage(HWND page) {
    if (page == nullptr || (GetWindowLongW(page, GWL_STYLE) & WS_VISIBLE) == 0) return;
    bool any = false;
    for (int i = 0; i < kSampleCount; ++i)
        any = any || (g_samples[i].control != nullptr && Holder(kSampleRows[i]) == page);
    if (!any) return;
    StyleSettings record;
    ControlsToSettings(record);
    for (int i = 0; i < kSampleCount; ++i) {
        if (g_samples[i].control != nullptr && Holder(kSampleRows[i]) == page) Follow(i, record);
    }
}

void SamplesFollowShownPage() {
    for (int i = 1; i < kPageCount; ++i) SamplesFollowPage(State().controls[PageId(i)]);
}

void FollowSampleNotice(const NMHDR& header) {
    const int index = SampleOf(header.hwndFrom);
    if (index < 0) return;
    const ControlKind kind = kSampleRows[index].kind;
    if (kind == kListView && header.code == static_cast<UINT>(NM_SETFOCUS)) SizeColumns(header.hwndFrom);
    if (g_samples[index].note == nullptr) return;
    if (header.code != static_cast<UINT>(NM_DBLCLK) && header.code != static_cast<UINT>(NM_RETURN)) return;
    const std::wstring name = OpenedItemName(kind, header.hwndFrom);
    if (!name.empty()) SetWindowTextW(g_samples[index].note, FormatText(kOpenedNote, {name}).c_str());
}

bool IsSampleWindow(HWND window) {
    for (const SampleWindows& sample : g_samples) {
        if (window != nullptr && (window == sample.control || window == sample.label || window == sample.note))
            return true;
    }
    return false;
}

// The note names an item in the words of the language before: it is emptied.
void RelabelSamples() {
    const FormState& state = State();
    for (int i = 0; i < kSampleCount; ++i) {
        const SampleWindows& sample = g_samples[i];
        if (sample.control == nullptr) continue;
        for (HWND window : {sample.label, sample.control, sample.note}) {
            if (window != nullptr) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
        }
        SetWindowTextW(sample.label, TextOf(kSampleLabel));
        if (sample.note != nullptr) SetWindowTextW(sample.note, L"");
        switch (kSampleRows[i].kind) {
            case kTreeView: RelabelTree(sample.control); break;
            case kListView: FillList(sample.control, false); break;
            case kTabControl: FillTabs(sample.control, TCM_SETITEMW); break;
            case kHeader: FillHeader(sample.control, false); break;
            default: break;
        }
    }
}

HWND SampleControl(int index) { return g_samples[index].control; }
HWND SampleNote(int index) { return g_samples[index].note; }

}  // namespace settings_window
