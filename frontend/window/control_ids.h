// Identifiers of the settings window's controls and menu items. They double as the
// Win32 control and command IDs, so the dialog manager's Enter and Esc land on
// cmdExit and cmdCancel.
#pragma once

enum ControlId : int {
    kWindow = 0,  // the parent of the window-level controls
    cmdExit = 1,  // IDOK
    cmdCancel = 2,  // IDCANCEL
    cmdUpdate,
    cmdHelp,
    tabSetting,
    picSetting,  // picSetting(0); the ten pages follow one another
    picSettingLast = picSetting + 9,
    chkTVFlag,
    chkLVFlag,
    chkTBFlag,
    chkTCFlag,
    chkHDFlag,
    chkPBFlag,
    chkTRFlag,
    chkSingleClk,
    chkExitFlag,
    chkTVTrackSelect,
    chkTVCheckBoxes,
    chkTVFullRowSelect,
    chkLVGridLines,
    chkLVTrackSelect,
    chkLVCheckBoxes,
    chkLVHeaderDragDrop,
    chkLVFullRowSelect,
    chkLVOneClickActive,
    chkLVTwoClickActive,
    chkLVUnderlineHot,
    chkLVUnderlineCold,
    chkLVFlatSB,
    chkLVSubItemImages,
    chkLVAutoWidth,
    optLVAutoSize,
    optLVAutoUseHeader,
    chkLVTextBack,
    chkTBFlat,
    frmTab,
    chkTCHotTrack,
    lblLocate,
    cboLocate,
    frmButtons,
    chkTCFlatButtons,
    chkTCFlatSeparators,
    chkHDHotTrack,
    chkPBSmooth,
    chkTRToolTips,
    chkMNHotTrack,
    imgIcon,
    lblApplication,
    lblVersion,
    lblCopyright,
    lblDescription,
    lblHPItem,
    lblHomePage,
    lblEMItem,
    lblEmail,
    mnuPConfig,
    mnuPUpdate,
    mnuPAbout,
    mnuSep,
    mnuPExclude,
    mnuPPause,
    mnuPStartup,
    mnuSep2,
    mnuPExit,
    kControlIdEnd
};

constexpr int kPageCount = 10;

constexpr ControlId PageId(int index) { return static_cast<ControlId>(picSetting + index); }
