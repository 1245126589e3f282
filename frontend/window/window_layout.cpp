#include "window/window_layout.h"

namespace {

constexpr LayoutKind Chk = LayoutKind::CheckBox;
constexpr LayoutKind Opt = LayoutKind::OptionButton;
constexpr LayoutKind Lbl = LayoutKind::Label;
constexpr LayoutKind Pic = LayoutKind::Page;
constexpr LayoutKind Cmd = LayoutKind::CommandButton;

constexpr TwipsRect kPageRect{240, 720, 6015, 4095};

}  // namespace

namespace {

const ControlRow kFormLayout[] = {
    {tabSetting, "tabSetting", LayoutKind::TabStrip, nullptr, kWindow, {120, 120, 6255, 4815}, kNoFlags, nullptr},

    {PageId(0), "picSetting(0)", Pic, nullptr, kWindow, kPageRect, kNoFlags, nullptr},
    {chkTVFlag, "chkTVFlag", Chk, L"ツリービューの拡張を有効にする(&T)", PageId(0), {120, 120, 3255, 255}, kNoFlags, nullptr},
    {chkLVFlag, "chkLVFlag", Chk, L"リストビューの拡張を有効にする(&L)", PageId(0), {120, 360, 3255, 255}, kNoFlags, nullptr},
    {chkTBFlag, "chkTBFlag", Chk, L"ツールバーの拡張を有効にする(&O)", PageId(0), {120, 600, 3375, 255}, kNoFlags, nullptr},
    {chkTCFlag, "chkTCFlag", Chk, L"タブの拡張を有効にする(&B)", PageId(0), {120, 840, 3255, 255}, kNoFlags, nullptr},
    {chkHDFlag, "chkHDFlag", Chk, L"ヘッダの拡張を有効にする(&D)", PageId(0), {120, 1080, 3255, 255}, kNoFlags, nullptr},
    {chkPBFlag, "chkPBFlag", Chk, L"プログレスバーの拡張を有効にする(&P)", PageId(0), {120, 1320, 3255, 255}, kNoFlags, nullptr},
    {chkTRFlag, "chkTRFlag", Chk, L"トラックバーの拡張を有効にする(&R)", PageId(0), {120, 1560, 3255, 255}, kNoFlags, nullptr},
    {chkSingleClk, "chkSingleClk", Chk, L"シングルクリック(&S)", PageId(0), {120, 1920, 3255, 255}, kNoFlags, nullptr},
    {chkExitFlag, "chkExitFlag", Chk, L"終了時拡張スタイルをクリアする(&C)", PageId(0), {120, 2280, 3255, 255}, kNoFlags, nullptr},

    {PageId(1), "picSetting(1)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkTVTrackSelect, "chkTVTrackSelect", Chk, L"マウス位置で自動選択(&M)", PageId(1), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {chkTVCheckBoxes, "chkTVCheckBoxes", Chk, L"チェックボックスの表示(&B)", PageId(1), {120, 360, 2895, 255}, kNoFlags, nullptr},
    {chkTVFullRowSelect, "chkTVFullRowSelect", Chk, L"1行全て選択状態(&F)", PageId(1), {120, 600, 2895, 255}, kNoFlags, nullptr},

    {PageId(2), "picSetting(2)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkLVGridLines, "chkLVGridLines", Chk, L"グリッドラインの表示(&G)", PageId(2), {120, 120, 3015, 255}, kNoFlags, nullptr},
    {chkLVTrackSelect, "chkLVTrackSelect", Chk, L"マウス位置で自動選択(&M)", PageId(2), {120, 360, 3015, 255}, kNoFlags, nullptr},
    {chkLVCheckBoxes, "chkLVCheckBoxes", Chk, L"チェックボックスの表示(&B)", PageId(2), {120, 600, 3015, 255}, kNoFlags, nullptr},
    {chkLVHeaderDragDrop, "chkLVHeaderDragDrop", Chk, L"ヘッダの入れ替え(&D)", PageId(2), {120, 840, 3015, 255}, kNoFlags, nullptr},
    {chkLVFullRowSelect, "chkLVFullRowSelect", Chk, L"1行全て選択状態(&F)", PageId(2), {120, 1080, 3015, 255}, kNoFlags, nullptr},
    {chkLVOneClickActive, "chkLVOneClickActive", Chk, L"1クリックで選択状態(&1)", PageId(2), {120, 1320, 3015, 255}, kNoFlags, nullptr},
    {chkLVTwoClickActive, "chkLVTwoClickActive", Chk, L"2クリックで選択状態(&2)", PageId(2), {120, 1560, 3015, 255}, kNoFlags, nullptr},
    {chkLVUnderlineHot, "chkLVUnderlineHot", Chk, L"アンダーライン選択状態(&U)", PageId(2), {120, 1800, 3015, 255}, kNoFlags, nullptr},
    {chkLVUnderlineCold, "chkLVUnderlineCold", Chk, L"アンダーライン表示(&C)", PageId(2), {120, 2040, 3015, 255}, kNoFlags, nullptr},
    {chkLVFlatSB, "chkLVFlatSB", Chk, L"フラットスクロールバー(&S)", PageId(2), {120, 2280, 3015, 255}, kNoFlags, nullptr},
    {chkLVSubItemImages, "chkLVSubItemImages", Chk, L"サブアイテムにイメージ表示", PageId(2), {120, 2520, 3015, 255}, kHidden, nullptr},
    {chkLVAutoWidth, "chkLVAutoWidth", Chk, L"ヘッダの列幅自動調整(&W)", PageId(2), {120, 2880, 3015, 255}, kNoFlags, nullptr},
    {optLVAutoSize, "optLVAutoSize", Opt, L"自動調整する(&T)", PageId(2), {360, 3120, 2775, 255}, kGroupStart, nullptr},
    {optLVAutoUseHeader, "optLVAutoUseHeader", Opt, L"ヘッダを含めた自動調整する(&I)", PageId(2), {360, 3360, 2775, 255}, kNoFlags, nullptr},
    {chkLVTextBack, "chkLVTextBack", Chk, L"アイテム名の背景を透明化(&P)", PageId(2), {120, 3720, 3015, 255}, kHidden, nullptr},

    {PageId(3), "picSetting(3)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkTBFlat, "chkTBFlat", Chk, L"フラットボタン(&F)", PageId(3), {120, 120, 2895, 255}, kNoFlags, nullptr},

    {PageId(4), "picSetting(4)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {frmTab, "frmTab", LayoutKind::Frame, L"タブ", PageId(4), {120, 120, 5775, 1815}, kNoFlags, L"タブ"},
    {chkTCHotTrack, "chkTCHotTrack", Chk, L"マウス位置で自動選択(&M)", frmTab, {240, 240, 2895, 255}, kNoFlags, nullptr},
    {lblLocate, "lblLocate", Lbl, L"位置(&L):", frmTab, {240, 600, 600, 180}, kAutoSize, nullptr},
    {cboLocate, "cboLocate", LayoutKind::DropDownList, nullptr, frmTab, {240, 840, 2415, 300}, kNoFlags, nullptr},
    {frmButtons, "frmButtons", LayoutKind::Frame, L"ボタン", PageId(4), {120, 2040, 5775, 1935}, kNoFlags, L"ボタン"},
    {chkTCFlatButtons, "chkTCFlatButtons", Chk, L"フラットボタン(&F)", frmButtons, {240, 240, 2895, 255}, kNoFlags, nullptr},
    {chkTCFlatSeparators, "chkTCFlatSeparators", Chk, L"フラットセパレータ(&S)", frmButtons, {240, 480, 2895, 255}, kNoFlags, nullptr},

    {PageId(5), "picSetting(5)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkHDHotTrack, "chkHDHotTrack", Chk, L"マウス位置で自動選択(&M)", PageId(5), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(6), "picSetting(6)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkPBSmooth, "chkPBSmooth", Chk, L"スムーズバー(&S)", PageId(6), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(7), "picSetting(7)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkTRToolTips, "chkTRToolTips", Chk, L"ツールチップ(&T)", PageId(7), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(8), "picSetting(8)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {chkMNHotTrack, "chkMNHotTrack", Chk, L"マウス位置で自動選択(&M)", PageId(8), {120, 120, 2895, 255}, kNoFlags, nullptr},

    {PageId(9), "picSetting(9)", Pic, nullptr, kWindow, kPageRect, kHidden, nullptr},
    {imgIcon, "imgIcon", LayoutKind::Image, nullptr, PageId(9), {240, 240, 480, 480}, kNoFlags, nullptr},
    {lblApplication, "lblApplication", Lbl, nullptr, PageId(9), {960, 480, 4755, 225}, kBoldFont, nullptr},
    {lblVersion, "lblVersion", Lbl, nullptr, PageId(9), {5010, 840, 705, 180}, kBoldFont | kRightAligned | kAutoSize, nullptr},
    {lblCopyright, "lblCopyright", Lbl, nullptr, PageId(9), {960, 1200, 4815, 255}, kNoFlags, nullptr},
    {lblDescription, "lblDescription", Lbl, nullptr, PageId(9), {960, 1800, 4815, 1140}, kWraps, nullptr},
    {lblHPItem, "lblHPItem", Lbl, L"Web Page", PageId(9), {3240, 3360, 750, 180}, kAutoSize, nullptr},
    {lblHomePage, "lblHomePage", LayoutKind::LinkLabel, L"World Wide Quesk", PageId(9), {4200, 3360, 1305, 180}, kAutoSize, nullptr},
    {lblEMItem, "lblEMItem", Lbl, L"E-Mail", PageId(9), {3240, 3720, 510, 180}, kAutoSize, nullptr},
    {lblEmail, "lblEmail", LayoutKind::LinkLabel, L"Powered by Quesk", PageId(9), {4200, 3720, 1350, 180}, kAutoSize, nullptr},

    {cmdExit, "cmdExit", Cmd, L"OK", kWindow, {1200, 5040, 1215, 375}, kDefaultButton, nullptr},
    {cmdCancel, "cmdCancel", Cmd, L"キャンセル", kWindow, {2520, 5040, 1215, 375}, kNoFlags, nullptr},
    {cmdUpdate, "cmdUpdate", Cmd, L"適用(&A)", kWindow, {3840, 5040, 1215, 375}, kNoFlags, nullptr},
    {cmdHelp, "cmdHelp", Cmd, L"ヘルプ(&H)", kWindow, {5160, 5040, 1215, 375}, kNoFlags, nullptr},
};

}  // namespace

LayoutRows FormLayout() { return {kFormLayout, sizeof kFormLayout / sizeof kFormLayout[0]}; }

const ControlRow* FindControlRow(ControlId id) {
    for (const ControlRow& row : FormLayout()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

ControlId HolderOf(const ControlRow& row) {
    const ControlRow* parent = FindControlRow(row.parent);
    if (parent != nullptr && parent->kind == LayoutKind::Frame) return parent->parent;
    return row.parent;
}

TwipsRect PlacementOnHolder(const ControlRow& row) {
    TwipsRect rect = row.rect;
    const ControlRow* parent = FindControlRow(row.parent);
    if (parent != nullptr && parent->kind == LayoutKind::Frame) {
        rect.left += parent->rect.left;
        rect.top += parent->rect.top;
    }
    return rect;
}

const wchar_t* const kTabCaptions[kPageCount] = {
    L"全般", L"ツリービュー", L"リストビュー", L"ツールバー", L"タブ",
    L"ヘッダ", L"プログレスバー", L"トラックバー", L"メニュー", L"バージョン情報",
};

const wchar_t* const kLocateItems[kLocateItemCount] = {L"上", L"下", L"左", L"右"};

const MenuRow kPopupMenu[kPopupMenuRowCount] = {
    {mnuPConfig, "mnuPConfig", L"設定(&S)...", kMenuNoFlags},
    {mnuPUpdate, "mnuPUpdate", L"更新(&U)", kMenuHidden},
    {mnuPAbout, "mnuPAbout", L"バージョン情報(&A)...", kMenuNoFlags},
    {mnuSep, "mnuSep", L"-", kMenuSeparator},
    {mnuPExclude, "mnuPExclude", L"除外するプログラム(&E)...", kMenuNoFlags},
    {mnuPPause, "mnuPPause", L"一時停止(&P)", kMenuNoFlags},
    {mnuPStartup, "mnuPStartup", L"Windows の起動時に開始(&W)", kMenuNoFlags},
    {mnuSep2, "mnuSep2", L"-", kMenuSeparator},
    {mnuPExit, "mnuPExit", L"終了(&X)", kMenuNoFlags},
};
