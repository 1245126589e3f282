// One run of TOLVANI.exe, copied into a fresh folder of its own with the engine of
// the scenario beside it, driven and read from this process.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "settings_ini.h"
#include "test_folder.h"
#include "window/control_ids.h"
#include "zarvo_log.h"

// The settings window's class, the one top-level window TOLVANI makes.
constexpr char kSettingsWindowClass[] = "TolvaniSettingsWindow";

enum class Engine {
    Recording,       // the recording double
    Missing,         // no ZARVO.dll at all
    WithoutSetHook,  // the double lacking one export
    WithoutSetData,
    WithoutUnsetHook,
    WithoutSetExcludedPrograms,
    Real,  // the real engine
};

class TolvaniRun {
public:
    explicit TolvaniRun(const wchar_t* scenario, Engine engine = Engine::Recording);
    // Asks a program still running to close, so its tray icon goes with it.
    ~TolvaniRun();
    TolvaniRun(const TolvaniRun&) = delete;
    TolvaniRun& operator=(const TolvaniRun&) = delete;

    const std::wstring& folder() const { return folder_.path(); }
    std::wstring file(const wchar_t* name) const { return folder_ / name; }
    std::wstring exe() const { return file(L"TOLVANI.exe"); }
    std::wstring settingsPath() const { return file(L"TOLVANI.INI"); }
    // The record's keys, and Language=ja: the tests read TOLVANI's Japanese texts.
    void writeSettings(const Fields& fields) {
        WriteSettings(settingsPath(), UserSection(), fields);
        chooseJapanese();
    }
    // Language=ja alone, for a test that reads a text of a start that writes no record.
    void chooseJapanese() {
        WritePrivateProfileStringW(UserSection().c_str(), L"Language", L"ja", settingsPath().c_str());
    }

    // Starts the program and returns at once.
    bool launch();
    // Starts one more copy of the same program file, with `arguments` after its name.
    bool launchCopy(e2e::ChildProcess& copy, const std::wstring& arguments = L"") const;
    // Launches and returns true once the settings window exists, the program waits for
    // input and its tray icon is there.
    bool start();
    e2e::ChildProcess& process() { return process_; }
    DWORD threadId() const { return process_.threadId(); }
    // Exit code, or -1 while it still runs after `timeoutMs`.
    long waitExit(DWORD timeoutMs = 10000) { return process_.waitExit(timeoutMs); }

    HWND window() const { return window_; }
    HWND control(ControlId id) const;
    bool hidden() const { return !IsWindowVisible(window_); }
    bool shownNormal() const { return IsWindowVisible(window_) && !IsIconic(window_); }

    // BM_CLICK, back when the program has handled it.
    void click(ControlId button);
    // The item chosen from the tray menu by its access key (a button of the window's:
    // clicked), back when the handler has returned.
    void command(ControlId item);
    void setCheck(ControlId box, bool ticked);
    bool checked(ControlId box) const;
    // A tray event as the shell sends it; false when the handler does not return in time.
    bool trayEvent(UINT mouseMessage);
    void postTrayEvent(UINT mouseMessage);

    // Icons added since this run's folder was made.
    int trayIconsAdded() const;
    // Whether the program says everything it has handed its engine so far has run (its
    // channel's Query of ticket 0): its engine calls follow a command, not within it. A
    // program that has ended or does not answer counts as done. `running`: the settings
    // window of a copy started otherwise than by start().
    bool engineDone(HWND running = nullptr) const;
    // The engine's log once engineDone, waiting at most kEngineWorkMs.
    std::vector<ZarvoCall> log(HWND running = nullptr) const;

private:
    TestFolder folder_;
    e2e::ChildProcess process_;
    HWND window_ = nullptr;
    int traysBefore_ = 0;
};

// A start's calls: the excluded programs, the program rules, then the hooks.
constexpr size_t kStartCalls = 3;

// Log lines as "name v0 v1 ...", for messages that show what was logged.
std::string Describe(const std::vector<ZarvoCall>& calls);
std::vector<std::string> Names(const std::vector<ZarvoCall>& calls);
