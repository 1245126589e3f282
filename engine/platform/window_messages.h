// Message numbers, codes and bits of the window system and the common controls,
// kept here so the merges build without <windows.h>.
#pragma once

#include <cstdint>

#include "common/style_merges.h"

constexpr uint32_t kWmSetFocus = 0x0007;
constexpr uint32_t kWmPaint = 0x000F;
constexpr uint32_t kWmNcDestroy = 0x0082;
constexpr uint32_t kWmNcMouseMove = 0x00A0;
constexpr uint32_t kWmSysCommand = 0x0112;
constexpr uint32_t kWmMouseMove = 0x0200;
constexpr uint32_t kWmLButtonDown = 0x0201;
constexpr uint32_t kWmLButtonUp = 0x0202;
constexpr uint32_t kWmLButtonDblClk = 0x0203;

constexpr uintptr_t kHtMenu = 5;
constexpr uintptr_t kScKeyMenu = 0xF100;
constexpr uintptr_t kMkLButton = 0x0001;
constexpr uintptr_t kMkShift = 0x0004;
constexpr uintptr_t kMkControl = 0x0008;

constexpr uintptr_t kPmRemove = 1;  // the get-message hook's wParam for a message taken

constexpr int32_t kSmCxDrag = 68;
constexpr int32_t kSmCyDrag = 69;

constexpr uint32_t kLvmHitTest = 0x1012;
constexpr uint32_t kLvmSetColumnWidth = 0x101E;
constexpr uint32_t kLvmSetExtendedListViewStyle = 0x1036;
constexpr uint32_t kLvmGetExtendedListViewStyle = 0x1037;
constexpr uint32_t kTvmHitTest = 0x1111;
constexpr uint32_t kTvmSetImageList = 0x1109;
constexpr uint32_t kTvmGetImageList = 0x1108;
constexpr uintptr_t kTvsilState = 2;
constexpr uint32_t kTcmSetExtendedStyle = 0x1334;
constexpr uint32_t kTcmGetExtendedStyle = 0x1335;

constexpr uint32_t kLvhtOnIconOrLabel = 0x06;  // not the state icon (check box)
constexpr uint32_t kTvhtOnIconOrLabel = 0x06;  // not the state icon nor the button

constexpr uint32_t kLvsTypeMask = 0x0003;
constexpr uint32_t kLvsIcon = 0;
constexpr uint32_t kLvsReport = 1;
constexpr uint32_t kLvsSmallIcon = 2;
constexpr uint32_t kLvsList = 3;

// The style bits the merges manage are with the merges (style_merges.h).

constexpr int32_t kWhGetMessage = 3;
constexpr int32_t kWhCallWndProc = 4;
constexpr int32_t kWhCbt = 5;
constexpr int32_t kHcbtCreateWnd = 3;
