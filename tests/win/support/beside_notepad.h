// Notepad of the Wine prefix running beside the test, for what lists or picks running
// programs; and a menu of them answered by choosing Notepad's item.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "child_process.h"

class BesideNotepad : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(notepad_.start("notepad.exe"));
        const DWORD start = GetTickCount();
        while (Notepad() == nullptr && GetTickCount() - start < 10000) Sleep(20);
        ASSERT_NE(Notepad(), nullptr);
    }
    void TearDown() override { notepad_.terminate(); }

    static BOOL CALLBACK FindNotepad(HWND window, LPARAM found) {
        wchar_t className[32];
        GetClassNameW(window, className, 32);
        if (lstrcmpiW(className, L"Notepad") == 0 && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }
    static HWND Notepad() {
        HWND found = nullptr;
        EnumWindows(FindNotepad, reinterpret_cast<LPARAM>(&found));
        return found;
    }
    static BOOL CALLBACK CountNotepads(HWND window, LPARAM count) {
        HWND found = nullptr;
        FindNotepad(window, reinterpret_cast<LPARAM>(&found));
        if (found != nullptr) ++*reinterpret_cast<int*>(count);
        return TRUE;
    }
    static int NotepadCount() {
        int count = 0;
        EnumWindows(CountNotepads, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    static std::wstring NotepadTitle() {
        wchar_t title[256] = {};
        GetWindowTextW(Notepad(), title, 256);
        return title;
    }

    e2e::ChildProcess notepad_;
};

// The running programs' menu that `open` opens on the test thread is answered by keys
// once it waits for input: down to Notepad's item, then Enter (Esc when it has none).
// True when the menu had Notepad.
bool ChooseNotepadFromMenu(void (*open)());
