#include "hooked_engine.h"

namespace {

// ZARVOSetHook and the clearing record wait on every top-level window of the desktop.
constexpr DWORD kAnswerTimeoutMs = 15000;

std::string OwnFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

std::string RecordText(const StyleSettings& settings) {
    std::string text;
#define ZARVO_RECORD_FIELD(name) text += ' ' + std::to_string(settings.name);
    ZARVO_SETTINGS_FIELDS(ZARVO_RECORD_FIELD)
#undef ZARVO_RECORD_FIELD
    return text;
}

}  // namespace

// The driver's answer, this thread's windows answering the engine's sends meanwhile.
void HookedEngineTest::Command(const std::string& line) {
    ASSERT_TRUE(driver_->writeLine(line)) << line;
    std::string answer;
    const ULONGLONG deadline = GetTickCount64() + kAnswerTimeoutMs;
    while (!driver_->readLine(answer, 0)) {
        ASSERT_LT(GetTickCount64(), deadline) << "no answer to " << line;
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    EXPECT_EQ(answer, "ok") << line;
}

HMODULE HookedEngineTest::engine_ = nullptr;
ZARVOSetHeaderWidthProc HookedEngineTest::setHeaderWidth_ = nullptr;
e2e::ChildProcess* HookedEngineTest::driver_ = nullptr;
HWND HookedEngineTest::parent_ = nullptr;

void HookedEngineTest::SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                                           ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    engine_ = LoadLibraryA("ZARVO.dll");
    ASSERT_NE(engine_, nullptr);
    setHeaderWidth_ = reinterpret_cast<ZARVOSetHeaderWidthProc>(
        reinterpret_cast<void*>(GetProcAddress(engine_, "ZARVOSetHeaderWidth")));
    ASSERT_TRUE(setHeaderWidth_);
    const std::string folder = OwnFolder();
    driver_ = new e2e::ChildProcess;
    ASSERT_TRUE(driver_->start("\"" + folder + "\\zarvo_driver.exe\" \"" + folder + "\"", true));
    parent_ = CreateWindowExA(0, "STATIC", "engine test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
}

void HookedEngineTest::TearDownTestSuite() {
    DestroyWindow(parent_);
    driver_->closeInput();
    driver_->waitExit(kAnswerTimeoutMs);
    delete driver_;
    driver_ = nullptr;
    FreeLibrary(engine_);
}

void HookedEngineTest::TearDown() {
    if (hooked_) {
        SetData(StyleSettings{});
        Command("unhook");
    }
    for (HWND child : children_) DestroyWindow(child);
    PumpMessages();
}

void HookedEngineTest::Hook(const StyleSettings& settings) {
    Command("hook" + RecordText(settings));
    hooked_ = true;
}

void HookedEngineTest::SetData(const StyleSettings& settings) { Command("data" + RecordText(settings)); }

HWND HookedEngineTest::Create(const char* className, DWORD style, int width, int height) {
    HWND window = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 10, 10, width, height, parent_,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr) << className;
    children_.push_back(window);
    return window;
}

void HookedEngineTest::PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
