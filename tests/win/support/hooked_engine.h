// ZARVO.dll's hooks set by the driver in a process of its own, as TOLVANI sets them
// (the engine leaves alone the process that calls its exports), reaching the controls
// that the tests create here under a parent window; the library loaded here too, for
// ZARVOSetHeaderWidth, which any program may call.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"

#include "common/zarvo.h"

class HookedEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    // Installs the hooks with `settings`; TearDown removes them. Each returns once the
    // driver has made the call, this thread's messages handled meanwhile.
    void Hook(const StyleSettings& settings);
    static void SetData(const StyleSettings& settings);
    HWND Create(const char* className, DWORD style, int width = 200, int height = 120);
    static void PumpMessages();
    static DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

    static HMODULE engine_;
    static ZARVOSetHeaderWidthProc setHeaderWidth_;
    static e2e::ChildProcess* driver_;
    // One line to the driver; back once it answers.
    static void Command(const std::string& line);
    // One top-level window for the whole run: under Wine without a window manager
    // every top-level destroy waits two seconds.
    static HWND parent_;
    std::vector<HWND> children_;
    bool hooked_ = false;
};
