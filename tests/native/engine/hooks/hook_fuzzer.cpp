// Feeds the three hook procedures arbitrary codes, messages, parameters, settings
// and windows, and checks that every call is passed on unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "state/shared_block.h"
#include "styles/click_activation.h"
#include "styles/settled_windows.h"

namespace {

const char* const kClassNames[] = {
    "SysListView32",     "SysTreeView32",     "ToolbarWindow32", "SysTabControl32", "SysHeader32",
    "msctls_progress32", "msctls_trackbar32", "syslistview32",   "Button",          ""};
const uint32_t kMessages[] = {0x0007, 0x000F, 0x00A0, 0x0201, 0x0202, 0x0001, 0x0203, 0x1012, kFakeSweepMessage,
                              0x0082, 0x1036};

template <typename T, size_t N>
T Pick(FuzzedDataProvider& in, const T (&values)[N]) {
    return values[in.ConsumeIntegralInRange<size_t>(0, N - 1)];
}

void FillSettings(FuzzedDataProvider& in) {
    int32_t* fields = reinterpret_cast<int32_t*>(&g_sharedBlock.settings);
    const int32_t typical[] = {0, 1, 2, -1, -2, 0x0100, 0x1300, 0x48, 0xCA, 0x7FFFFFFF};
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) {
        fields[i] = in.ConsumeBool() ? Pick(in, typical) : in.ConsumeIntegral<int32_t>();
    }
    HookHandles& hooks = g_sharedBlock.hooks;
    hooks.hCbtHook = reinterpret_cast<HookHandle>(in.ConsumeIntegral<uintptr_t>());
    hooks.hCallWndProcHook = reinterpret_cast<HookHandle>(in.ConsumeIntegral<uintptr_t>());
    hooks.hGetMessageHook = reinterpret_cast<HookHandle>(in.ConsumeIntegral<uintptr_t>());
}

std::vector<WindowHandle> AddWindows(FuzzedDataProvider& in) {
    std::vector<WindowHandle> windows = {nullptr, reinterpret_cast<WindowHandle>(0xDEAD)};
    const int count = in.ConsumeIntegralInRange(1, 6);
    for (int i = 0; i < count; ++i) {
        FakeWindow model;
        model.className = in.ConsumeBool() ? std::string(Pick(in, kClassNames)) : in.ConsumeRandomLengthString(100);
        model.visible = in.ConsumeBool();
        model.parent = in.ConsumeBool() ? windows[in.ConsumeIntegralInRange<size_t>(0, windows.size() - 1)] : nullptr;
        model.style = in.ConsumeIntegral<uint32_t>();
        model.extendedStyle = in.ConsumeIntegral<uint32_t>();
        model.columns = in.ConsumeIntegralInRange(0, 8);
        model.hitResult = in.ConsumeBool() ? -1 : in.ConsumeIntegral<intptr_t>();
        model.hitFlags = in.ConsumeIntegral<uint32_t>();
        if (in.ConsumeBool()) {
            model.hitRegions.push_back({in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(),
                                        in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(),
                                        in.ConsumeIntegral<intptr_t>(), in.ConsumeIntegral<uint32_t>()});
        }
        model.callsUntilGone = in.ConsumeIntegralInRange(-1, 12);
        windows.push_back(FakeAddWindow(model));
    }
    return windows;
}

void ExpectPassedOn(HookHandle hook, int32_t code, uintptr_t wParam, intptr_t lParam, intptr_t result) {
    const FakeCallRecord& last = FakeCalls().back();
    if (last.call != FakeCall::kCallNextHook || last.window != hook || static_cast<int32_t>(last.message) != code ||
        last.wParam != wParam || last.lParam != lParam || result != 0x600D) {
        std::abort();
    }
}

void CallOneHook(FuzzedDataProvider& in, const std::vector<WindowHandle>& windows) {
    const int32_t codes[] = {-1, 0, 1, 2, 3, 5, INT32_MIN};
    const int32_t code = in.ConsumeBool() ? Pick(in, codes) : in.ConsumeIntegral<int32_t>();
    const uint32_t message = in.ConsumeBool() ? Pick(in, kMessages) : in.ConsumeIntegral<uint32_t>();
    const WindowHandle window = windows[in.ConsumeIntegralInRange<size_t>(0, windows.size() - 1)];
    const uintptr_t wParam = in.ConsumeBool() ? 5 : in.ConsumeIntegral<uintptr_t>();
    const intptr_t messageLParam = in.ConsumeIntegral<intptr_t>();
    const bool withRecord = in.ConsumeBool();
    const HookHandles& hooks = g_sharedBlock.hooks;
    FakeSetNextHookResult(0x600D);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            CreateParamsRecord params = {};
            params.style = in.ConsumeIntegral<int32_t>();
            CbtCreateWindowRecord record = {in.ConsumeBool() ? &params : nullptr, nullptr};
            const intptr_t lParam = withRecord ? reinterpret_cast<intptr_t>(&record) : 0;
            const uintptr_t cbtWParam = reinterpret_cast<uintptr_t>(window);
            ExpectPassedOn(hooks.hCbtHook, code, cbtWParam, lParam, CbtHookProc(code, cbtWParam, lParam));
            break;
        }
        case 1: {
            CallWndProcRecord record = {messageLParam, wParam, message, window};
            const intptr_t lParam = withRecord ? reinterpret_cast<intptr_t>(&record) : 0;
            ExpectPassedOn(hooks.hCallWndProcHook, code, 1, lParam, CallWndProcHookProc(code, 1, lParam));
            break;
        }
        default: {
            // Peeked (PM_NOREMOVE), taken (PM_REMOVE) or anything else.
            const uintptr_t removal =
                in.ConsumeBool() ? in.ConsumeIntegralInRange<uintptr_t>(0, 1) : in.ConsumeIntegral<uintptr_t>();
            QueueMessageRecord record = {window, message, wParam, messageLParam, 0, {0, 0}};
            const intptr_t lParam = withRecord ? reinterpret_cast<intptr_t>(&record) : 0;
            ExpectPassedOn(hooks.hGetMessageHook, code, removal, lParam, GetMessageHookProc(code, removal, lParam));
            // Only the system's double click may become a press; nothing else changes.
            if (record.hwnd != window || record.wParam != wParam || record.lParam != messageLParam ||
                (record.message != message && !(message == 0x0203 && record.message == 0x0201))) {
                std::abort();
            }
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    FakeReset();
    g_sharedBlock = SharedBlock();
    g_clickMemory = ClickMemory();
    g_settledWindows = SettledWindows();
    FillSettings(in);
    const std::vector<WindowHandle> windows = AddWindows(in);
    for (int i = 0; i < 16 && in.remaining_bytes() > 0; ++i) CallOneHook(in, windows);
    return 0;
}
