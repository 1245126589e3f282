// The command line, handed by a second start to the running copy, and what each
// switch does when no copy runs; the usage for /? and for what is no switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dialog_probe.h"
#include "find_window.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kCommandMs = 20000;  // over the program's own bound of 15 s

// The record most tests here store. The last field, boExitFlag, stays 0, so an exit with this
// record sends no clearing record; the exit test turns it on.
Fields StoredFields() {
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;     // boLVFlag
    fields[8] = 0x01;  // dwLVExStyle: grid lines
    return fields;
}

// Runs TOLVANI.exe `arguments` beside `run` to its end and returns its exit code.
long RunSecond(const TolvaniRun& run, const std::wstring& arguments) {
    // -2 means the second copy could not be launched, which keeps it apart from the -1 that
    // waitExit gives for a process that has not ended. Both differ from the 0 the callers expect.
    e2e::ChildProcess second;
    if (!run.launchCopy(second, arguments)) return -2;
    return second.waitExit(kCommandMs);
}

// The log only grows during a run, so a caller notes its size before a step and passes it as
// `first` to see that step's calls alone. If nothing was added, the result is empty.
std::vector<std::string> NamesFrom(const std::vector<ZarvoCall>& calls, size_t first) {
    std::vector<std::string> names;
    for (size_t i = first; i < calls.size(); ++i) names.push_back(calls[i].name);
    return names;
}

using Names = std::vector<std::string>;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// A second start's switch, what the running copy hands the engine for it, and the rules
// it hands with ZARVOSetProgramRules (nullptr: not looked at).
struct HandedOn {
    const wchar_t* arguments;
    Names engineCalls;
    const wchar_t* rules;
};

// Each second start in turn ends with 0 once the running copy has made its calls.
void ExpectEachHandedOn(const TolvaniRun& run, const std::vector<HandedOn>& steps) {
    for (const HandedOn& step : steps) {
        SCOPED_TRACE(Narrow(step.arguments));
        const size_t before = run.log().size();
        EXPECT_EQ(RunSecond(run, step.arguments), 0);
        const std::vector<ZarvoCall> calls = run.log();
        const Names names = NamesFrom(calls, before);
        EXPECT_EQ(names, step.engineCalls) << Describe(calls);
        if (step.rules == nullptr || names != step.engineCalls) continue;
        const auto rules = std::find(names.begin(), names.end(), "ZARVOSetProgramRules");
        ASSERT_NE(rules, names.end()) << "a step that looks at the rules hands none";
        const ZarvoCall& call = calls[before + static_cast<size_t>(rules - names.begin())];
        EXPECT_TRUE(call.hasText);
        EXPECT_EQ(call.text, step.rules) << "not the file's rules";
    }
}

TEST(CommandLine, EachSwitchIsDoneByTheRunningCopyBeforeTheSecondStartEnds) {
    TolvaniRun run(L"command-line");
    run.writeSettings(StoredFields());
    ASSERT_TRUE(run.start());
    const std::vector<HandedOn> steps = {
        {L"/pause", {"ZARVOSetData", "ZARVOUnsetHook"}, nullptr},
        {L"/pause", {}, nullptr},                                                     // already paused
        {L"/reload", {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules"}, nullptr},  // paused: the lists only
        {L"/resume", {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook"}, nullptr},
        {L"/resume", {}, nullptr},
        {L"/RELOAD", {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetData"}, nullptr},
        {L"/settings", {}, nullptr},
    };
    ExpectEachHandedOn(run, steps);
    EXPECT_TRUE(run.shownNormal()) << "/settings did not show the window";
    EXPECT_EQ(RunSecond(run, L"/exit"), 0);
    EXPECT_NE(run.waitExit(0), -1) << "the running copy had not ended when /exit returned";
}

// /reload reads the file again: the record goes to the engine and a shown window shows it.
TEST(CommandLine, ReloadHandsTheEngineTheFileAndPutsItInTheShownWindow) {
    TolvaniRun run(L"command-reload");
    run.writeSettings(StoredFields());
    ASSERT_TRUE(run.start());
    run.command(IDM_SETTINGS);
    // The box must be ticked first, or finding it clear after the reload would prove nothing.
    ASSERT_TRUE(run.checked(IDC_LV_GRID_LINES));
    Fields changed = StoredFields();
    changed[8] = 0x20;  // full-row select instead of grid lines
    run.writeSettings(changed);
    EXPECT_EQ(RunSecond(run, L"/reload"), 0);
    const std::vector<ZarvoCall> calls = run.log();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "ZARVOSetData");
    // The whole record is compared, so the call must carry the file's new values and not those the
    // window showed before.
    EXPECT_EQ(calls.back().values, changed);
    EXPECT_FALSE(run.checked(IDC_LV_GRID_LINES));
    EXPECT_TRUE(run.checked(IDC_LV_FULL_ROW_SELECT));
}

// The file's rules go after the list and before the hooks at the start, the resume and
// every /reload, none included: the engine may hold rules the file no longer has.
TEST(CommandLine, TheFilesRulesGoAtEveryStartResumeAndReloadNoneIncluded) {
    TolvaniRun run(L"command-rules");
    run.writeSettings(StoredFields());
    const std::wstring section = UserSection();
    ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), L"ProgramRules", L"a.exe>TV,LV|b.exe>",
                                           run.settingsPath().c_str()));
    ASSERT_TRUE(run.start());
    const std::vector<ZarvoCall> calls = run.log();
    ASSERT_EQ(NamesFrom(calls, 0),
              (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook"}))
        << Describe(calls);
    EXPECT_EQ(calls[1].text, L"a.exe>TV,LV|b.exe>");
    ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), L"ProgramRules", nullptr, run.settingsPath().c_str()));
    // The rules the file no longer has do not stay.
    const std::vector<HandedOn> steps = {
        {L"/pause", {"ZARVOSetData", "ZARVOUnsetHook"}, nullptr},
        {L"/resume", {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook"}, L""},
        {L"/reload", {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetData"}, L""},
    };
    ExpectEachHandedOn(run, steps);
    EXPECT_EQ(RunSecond(run, L"/exit"), 0);
}

// The exit a second start asks for is the ordinary one: the clearing record first.
TEST(CommandLine, ExitClearsWhenTheFileSaysSoAndEndsTheRunningCopy) {
    TolvaniRun run(L"command-exit");
    Fields fields = StoredFields();
    fields[kStyleSettingsFieldCount - 1] = 1;  // boExitFlag
    run.writeSettings(fields);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(RunSecond(run, L"/exit"), 0);
    EXPECT_NE(run.waitExit(0), -1);
    // Counting from kStartCalls skips the calls of the start. The clearing record has to come
    // before the unhooking.
    EXPECT_EQ(NamesFrom(run.log(), kStartCalls), (std::vector<std::string>{"ZARVOSetData", "ZARVOUnsetHook"}))
        << Describe(run.log());
}

TEST(CommandLine, WithNoCopyRunningResumeReloadAndExitEndWithOneAndStartNothing) {
    const struct {
        const wchar_t* arguments;
        const wchar_t* folder;
    } alone[] = {{L"/resume", L"alone-resume"}, {L"/reload", L"alone-reload"}, {L"/exit", L"alone-exit"}};
    for (const auto& c : alone) {
        SCOPED_TRACE(Narrow(c.arguments));
        TolvaniRun run(c.folder);
        run.writeSettings(StoredFields());
        e2e::ChildProcess alone;
        ASSERT_TRUE(run.launchCopy(alone, c.arguments));
        EXPECT_EQ(alone.waitExit(kCommandMs), 1);
        EXPECT_TRUE(run.log().empty()) << Describe(run.log());
    }
}

TEST(CommandLine, WithNoCopyRunningSettingsAndPauseStartOne) {
    const struct {
        const wchar_t* arguments;
        const wchar_t* folder;
        bool shown;  // or, with the file there, left in the tray
        Names engineCalls;
        const char* calls;  // why these calls
    } starts[] = {
        {L"/settings",
         L"command-settings",
         true,
         {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook"},
         "a start installs the hooks"},
        {L"/pause",
         L"command-paused",
         false,
         {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules"},
         "a paused start installs no hooks"},
    };
    for (const auto& c : starts) {
        SCOPED_TRACE(Narrow(c.arguments));
        TolvaniRun run(c.folder);
        run.writeSettings(StoredFields());
        e2e::ChildProcess started;
        ASSERT_TRUE(run.launchCopy(started, c.arguments));
        HWND window = e2e::waitForTopWindow(started.threadId(), kSettingsWindowClass, kCommandMs);
        ASSERT_NE(window, nullptr);
        if (c.shown) {
            EXPECT_TRUE(e2e::waitUntil([&] { return IsWindowVisible(window) != 0; })) << "not shown";
        } else {
            ASSERT_EQ(WaitForInputIdle(started.handle(), kCommandMs), 0u);
            EXPECT_FALSE(IsWindowVisible(window)) << "a paused start with a file stays in the tray";
        }
        EXPECT_EQ(NamesFrom(run.log(window), 0), c.engineCalls) << c.calls;
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_NE(started.waitExit(kCommandMs), -1);
    }
}

// A console of this test's own for the time of one start, as a command prompt has it.
// The one the test had is let go first (under CTest none that can be written to), so
// the other starts here find none, as from a shortcut.
class OwnConsole {
public:
    OwnConsole() : made_((FreeConsole(), AllocConsole() != FALSE)) {}
    ~OwnConsole() {
        if (made_) FreeConsole();
    }
    bool made() const { return made_; }
    // Every cell of the screen buffer, row after row.
    std::wstring text() const {
        HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        std::wstring cells;
        if (out != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(out, &info)) {
            cells.resize(static_cast<size_t>(info.dwSize.X) * info.dwSize.Y);
            DWORD read = 0;
            ReadConsoleOutputCharacterW(out, &cells[0], static_cast<DWORD>(cells.size()), COORD{0, 0}, &read);
            cells.resize(read);
        }
        if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
        return cells;
    }

private:
    bool made_;
};

// Where a start that shows the usage says it.
enum class SaidIn { Box, Console };

struct UsageCase {
    const wchar_t* arguments;
    long exitCode;
    SaidIn saidIn;
    const wchar_t* folder;
};

// From a shortcut: a box says it, and the start ends once the box is closed.
void UsageInABox(const TolvaniRun& run, const UsageCase& c, std::wstring& said) {
    e2e::ChildProcess shown;
    ASSERT_TRUE(run.launchCopy(shown, c.arguments));
    HWND box = WaitForDialog(shown.threadId(), kCommandMs);
    ASSERT_NE(box, nullptr) << "no usage";
    said = MessageBoxText(box);
    ASSERT_TRUE(CloseDialog(box));
    EXPECT_EQ(shown.waitExit(kCommandMs), c.exitCode);
}

// From a command prompt: it is written in the prompt's console, and no box waits.
void UsageInTheConsole(const TolvaniRun& run, const UsageCase& c, std::wstring& said) {
    OwnConsole console;
    ASSERT_TRUE(console.made());
    e2e::ChildProcess shown;
    ASSERT_TRUE(run.launchCopy(shown, c.arguments));
    // A box would keep it waiting for a click.
    EXPECT_EQ(shown.waitExit(kCommandMs), c.exitCode);
    EXPECT_FALSE(DialogOpen(shown.threadId()));
    said = console.text();
}

TEST(CommandLine, QuestionMarkShowsTheUsageAnUnknownArgumentTooWithExitCodeTwoInABoxOrTheConsole) {
    const UsageCase cases[] = {
        {L"/?", 0, SaidIn::Box, L"usage-asked"},           {L"/bogus", 2, SaidIn::Box, L"usage-bogus"},
        {L"/pause /exit", 2, SaidIn::Box, L"usage-two"},   {L"/?", 0, SaidIn::Console, L"console-asked"},
        {L"/bogus", 2, SaidIn::Console, L"console-bogus"},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(Narrow(c.folder));
        TolvaniRun run(c.folder);
        run.chooseJapanese();
        std::wstring said;
        ASSERT_NO_FATAL_FAILURE((c.saidIn == SaidIn::Box ? UsageInABox : UsageInTheConsole)(run, c, said));
        for (const wchar_t* name :
             {L"使い方: TOLVANI.exe", L"/settings", L"/pause", L"/resume", L"/reload", L"/exit", L"/?"})
            EXPECT_NE(said.find(name), std::wstring::npos) << Narrow(name) << " not said";
        const std::wstring unknown = std::wstring(L"次の引数はわかりません: ") + c.arguments;
        EXPECT_EQ(said.find(unknown) != std::wstring::npos, c.exitCode != 0) << "the argument named when unknown";
        if (c.saidIn == SaidIn::Box && c.exitCode != 0) {
            EXPECT_EQ(said.rfind(unknown, 0), 0u) << "the box opens with the argument";
        }
        EXPECT_TRUE(run.log().empty()) << "the usage starts nothing";
        EXPECT_EQ(FindWindowA(kSettingsWindowClass, nullptr), nullptr);
    }
}

// A program of the user's that holds the single-copy mutex and makes a window of the
// settings window's class, answering every request as done, on a thread of its own.
class Impostor {
public:
    Impostor() : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\TOLVANI.Running")) {
        thread_ = std::thread([this] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = Answer;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"TolvaniSettingsWindow";
            RegisterClassW(&windowClass);
            window_ = CreateWindowW(L"TolvaniSettingsWindow", L"impostor", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
            ready_ = true;
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
            DestroyWindow(window_);
            UnregisterClassW(L"TolvaniSettingsWindow", GetModuleHandleW(nullptr));
        });
        e2e::waitUntil([this] { return ready_.load(); });
    }
    ~Impostor() {
        PostThreadMessageW(GetWindowThreadProcessId(window_, nullptr), WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(mutex_);
    }
    static int Requests() { return requests_; }

private:
    static LRESULT CALLBACK Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
        ++requests_;
        return 1;
    }
    HANDLE mutex_;
    HWND window_ = nullptr;
    std::atomic<bool> ready_{false};
    std::thread thread_;
    static std::atomic<int> requests_;
};
std::atomic<int> Impostor::requests_{0};

std::wstring OwnFile() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Only a window of a process running this same TOLVANI.exe is handed a command; any
// other is refused with its program named and exit code 4, and an elevated restart
// does not wait for a process id that is no TOLVANI.exe.
TEST(CommandLine, AWindowOfAnotherProgramIsHandedNothing) {
    TolvaniRun run(L"impostor");
    run.chooseJapanese();
    const Impostor impostor;
    const struct {
        const wchar_t* arguments;
        long exitCode;
        const wchar_t* said;
    } cases[] = {
        {L"/pause", 4, L"TOLVANI のウィンドウを別のプログラムが持っているため、コマンドを渡しませんでした:\n"},
        {L"", 4, L"TOLVANI のウィンドウを別のプログラムが持っているため、コマンドを渡しませんでした:\n"},
        // The restart's bound is 20 s; a process that is no TOLVANI.exe is not waited for.
        {nullptr, 3, L"前の TOLVANI が終了しないため、管理者として起動できませんでした。"},
    };
    for (const auto& c : cases) {
        const std::wstring arguments =
            c.arguments != nullptr ? c.arguments : L"/takeover " + std::to_wstring(GetCurrentProcessId());
        SCOPED_TRACE(Narrow(arguments));
        e2e::ChildProcess second;
        ASSERT_TRUE(run.launchCopy(second, arguments));
        HWND box = WaitForDialog(second.threadId(), 10000);
        ASSERT_NE(box, nullptr) << "nothing said";
        const std::wstring text = MessageBoxText(box);
        EXPECT_EQ(text.rfind(c.said, 0), 0u) << Narrow(text);
        if (c.exitCode == 4) {
            EXPECT_NE(text.find(OwnFile()), std::wstring::npos) << "the holder is not named";
        }
        ASSERT_TRUE(CloseDialog(box));
        EXPECT_EQ(second.waitExit(kCommandMs), c.exitCode);
    }
    EXPECT_EQ(Impostor::Requests(), 0) << "a request reached the stranger's window";
    EXPECT_TRUE(run.log().empty()) << "a TOLVANI started";
}

}  // namespace
