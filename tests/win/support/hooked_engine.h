// ZARVO.dll bound by name, as the front end binds it, with a parent window for
// the controls that the tests create.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

#include "zarvo.h"

class HookedEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    // Installs the hooks with `settings`; TearDown removes them.
    void Hook(const StyleSettings& settings);
    HWND Create(const char* className, DWORD style, int width = 200, int height = 120);
    static void PumpMessages();
    static DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

    static HMODULE engine_;
    static ZARVOSetDataProc setData_;
    static ZARVOSetHookProc setHook_;
    static ZARVOUnsetHookProc unsetHook_;
    static ZARVOSetHeaderWidthProc setHeaderWidth_;
    // One top-level window for the whole run: under Wine without a window manager
    // every top-level destroy waits two seconds.
    static HWND parent_;
    std::vector<HWND> children_;
    bool hooked_ = false;
};
