#include "hooked_engine.h"

namespace {

template <typename Procedure>
Procedure Bind(HMODULE module, const char* name) {
    return reinterpret_cast<Procedure>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

HMODULE HookedEngineTest::engine_ = nullptr;
ZARVOSetDataProc HookedEngineTest::setData_ = nullptr;
ZARVOSetHookProc HookedEngineTest::setHook_ = nullptr;
ZARVOUnsetHookProc HookedEngineTest::unsetHook_ = nullptr;
ZARVOSetHeaderWidthProc HookedEngineTest::setHeaderWidth_ = nullptr;
HWND HookedEngineTest::parent_ = nullptr;

void HookedEngineTest::SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                                           ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    engine_ = LoadLibraryA("ZARVO.dll");
    ASSERT_NE(engine_, nullptr);
    setData_ = Bind<ZARVOSetDataProc>(engine_, "ZARVOSetData");
    setHook_ = Bind<ZARVOSetHookProc>(engine_, "ZARVOSetHook");
    unsetHook_ = Bind<ZARVOUnsetHookProc>(engine_, "ZARVOUnsetHook");
    setHeaderWidth_ = Bind<ZARVOSetHeaderWidthProc>(engine_, "ZARVOSetHeaderWidth");
    ASSERT_TRUE(setData_ && setHook_ && unsetHook_ && setHeaderWidth_);
    parent_ = CreateWindowExA(0, "STATIC", "engine test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
}

void HookedEngineTest::TearDownTestSuite() {
    DestroyWindow(parent_);
    FreeLibrary(engine_);
}

void HookedEngineTest::TearDown() {
    if (hooked_) {
        const StyleSettings off = {};
        setData_(&off);
        unsetHook_();
    }
    for (HWND child : children_) DestroyWindow(child);
    PumpMessages();
}

void HookedEngineTest::Hook(const StyleSettings& settings) {
    setHook_(&settings);
    hooked_ = true;
}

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
