// The real start of a program through engine_calls: a failed bind shows the report, calls
// nothing in the engine and ends the program; a good one calls through in order.
#include <gtest/gtest.h>

#include <memory>

#include "test_folder.h"
#include "zarvo_log.h"

namespace {

struct Report {
    std::wstring caption;
    std::wstring text;
};

struct Search {
    DWORD processId;
    HWND dialog;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM param) {
    Search& search = *reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[16];
    GetClassNameW(window, className, 16);
    if (owner == search.processId && lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window)) {
        search.dialog = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM param) {
    wchar_t className[16], text[1024];
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Static") == 0 && GetWindowTextW(child, text, 1024) > 0)
        *reinterpret_cast<std::wstring*>(param) += text;
    return TRUE;
}

struct Outcome {
    bool reported;
    Report report;
    DWORD exitCode;
};

PROCESS_INFORMATION StartProbe(const TestFolder& folder) {
    const std::wstring exe = folder / L"bind_probe.exe";
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.path().c_str(), &startup,
                   &process);
    return process;
}

// Reads a report box of the started probe and presses its OK button, or sees the probe
// end without one. Closing a shown window costs Wine seconds on a display without a
// window manager, so callers start all their probes before finishing the first.
Outcome FinishProbe(const PROCESS_INFORMATION& process) {
    Outcome outcome{false, {}, STILL_ACTIVE};
    if (!process.hProcess) return outcome;
    const DWORD start = GetTickCount();
    while (WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT && GetTickCount() - start < 10000) {
        Search search{process.dwProcessId, nullptr};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.dialog) continue;
        wchar_t caption[256];
        GetWindowTextW(search.dialog, caption, 256);
        outcome.reported = true;
        outcome.report.caption = caption;
        EnumChildWindows(search.dialog, CollectStaticText, reinterpret_cast<LPARAM>(&outcome.report.text));
        PostMessageW(search.dialog, WM_COMMAND, IDOK, 0);
        break;
    }
    return outcome;
}

DWORD EndProbe(const PROCESS_INFORMATION& process) {
    DWORD exitCode = STILL_ACTIVE;
    if (!process.hProcess) return exitCode;
    WaitForSingleObject(process.hProcess, 10000);
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (exitCode == STILL_ACTIVE) TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

std::unique_ptr<TestFolder> ProbeFolder(const std::wstring& name, const wchar_t* variant) {
    auto folder = std::make_unique<TestFolder>(name.c_str());
    CopyFileW((ProgramFolder() + L"bind_probe.exe").c_str(), (*folder / L"bind_probe.exe").c_str(), FALSE);
    if (variant)
        CopyFileW((ProgramFolder() + L"doubles\\" + variant + L"\\ZARVO.dll").c_str(), (*folder / L"ZARVO.dll").c_str(),
                  FALSE);
    return folder;
}

TEST(StartReport, AFailedBindReportsWhatIsMissingCallsNothingAndEndsTheProgram) {
    struct Case {
        const wchar_t* variant;  // nullptr: no ZARVO.dll beside the program
        const wchar_t* named;    // what the text names; nullptr for the library path
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {L"without_ZARVOSetHook", L"ZARVOSetHook"},
        {L"without_ZARVOSetData", L"ZARVOSetData"},
        {L"without_ZARVOUnsetHook", L"ZARVOUnsetHook"},  // caught at the first call, not at exit
        {L"without_ZARVOSetExcludedPrograms", L"ZARVOSetExcludedPrograms"},
        {L"without_ZARVOSetProgramRules", L"ZARVOSetProgramRules"},
    };
    constexpr size_t kCases = sizeof cases / sizeof cases[0];
    std::unique_ptr<TestFolder> folders[kCases];
    PROCESS_INFORMATION probes[kCases];
    Outcome outcomes[kCases];
    for (size_t i = 0; i < kCases; ++i) {
        folders[i] = ProbeFolder(L"start-report-" + std::to_wstring(i), cases[i].variant);
        probes[i] = StartProbe(*folders[i]);
    }
    for (size_t i = 0; i < kCases; ++i) outcomes[i] = FinishProbe(probes[i]);
    for (size_t i = 0; i < kCases; ++i) outcomes[i].exitCode = EndProbe(probes[i]);

    for (size_t i = 0; i < kCases; ++i) {
        SCOPED_TRACE(cases[i].variant ? cases[i].variant : L"no library");
        ASSERT_TRUE(outcomes[i].reported);
        EXPECT_EQ(outcomes[i].report.caption, L"TOLVANI");
        const std::wstring named = cases[i].named ? cases[i].named : *folders[i] / L"ZARVO.dll";
        EXPECT_NE(outcomes[i].report.text.find(named), std::wstring::npos) << outcomes[i].report.text.c_str();
        EXPECT_EQ(outcomes[i].exitCode, 1u);
        EXPECT_TRUE(ReadZarvoLog(*folders[i] / L"ZARVO.LOG").empty());
    }
}

TEST(StartReport, AGoodBindCallsThroughInRunOrderWithoutAReport) {
    const std::unique_ptr<TestFolder> folder = ProbeFolder(L"start-good", L"full");
    const PROCESS_INFORMATION probe = StartProbe(*folder);
    const Outcome outcome = FinishProbe(probe);
    EXPECT_FALSE(outcome.reported);
    EXPECT_EQ(EndProbe(probe), 0u);
    const std::vector<ZarvoCall> calls = ReadZarvoLog(*folder / L"ZARVO.LOG");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "ZARVOSetHook");
    EXPECT_EQ(calls[0].Settings().boExitFlag, 1);
    EXPECT_EQ(calls[1].name, "ZARVOSetData");
    EXPECT_EQ(calls[2].name, "ZARVOUnsetHook");
}

}  // namespace
