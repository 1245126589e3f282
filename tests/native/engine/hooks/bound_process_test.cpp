// The process that calls the engine's exports is TOLVANI's (or the 64-bit host's):
// there every hook only passes its call on, whatever the record asks, so the window
// that makes the choices keeps the layout it was made with. ZARVOSetHeaderWidth, a
// helper any program may call on its own list, leaves the program as it was.
#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

struct ExportCall {
    const char* name;
    void (*call)(StyleSettings& record, WindowHandle list);
    bool marks;
};

const ExportCall kExportCalls[] = {
    {"ZARVOSetHook", [](StyleSettings& record, WindowHandle) { ZARVOSetHook(&record); }, true},
    {"ZARVOSetData", [](StyleSettings& record, WindowHandle) { ZARVOSetData(&record); }, true},
    {"ZARVOUnsetHook", [](StyleSettings&, WindowHandle) { ZARVOUnsetHook(); }, true},
    {"ZARVOSetExcludedPrograms", [](StyleSettings&, WindowHandle) { ZARVOSetExcludedPrograms(L"other.exe"); }, true},
    {"ZARVOSetProgramRules", [](StyleSettings&, WindowHandle) { ZARVOSetProgramRules(L"other.exe>TV"); }, true},
    {"ZARVOSetHeaderWidth", [](StyleSettings&, WindowHandle list) { ZARVOSetHeaderWidth(list, -1); }, false},
};

class BoundProcessTest : public EngineTest {
protected:
    void Prepare() {
        EngineTest::SetUp();
        g_sharedBlock.hooks = {reinterpret_cast<HookHandle>(0xC0), reinterpret_cast<HookHandle>(0xC1),
                               reinterpret_cast<HookHandle>(0xC2)};
        Store(settings, {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x4}, {&S::boTVFlag, 1}});
        g_sharedBlock.settings = settings;
        header_ = AddWindow("SysHeader32");
        list_ = AddWindow("SysListView32", kLvsReport);
        tree_ = AddWindow("SysTreeView32", 0x0100, false);
    }

    // Whether each hook, given a message that it acts on in any other program, acted;
    // a hook that did not must have made the pass-on call alone, with its result.
    void ExpectHooksAct(bool act) {
        FakeWindowAt(header_).style = 0;
        size_t from = FakeCalls().size();
        FakeSetNextHookResult(0x5A);
        CallWndProcRecord sent = {0, 0, kWmPaint, header_};
        EXPECT_EQ(CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&sent)), 0x5A);
        ExpectActed(act, FakeWindowAt(header_).style == 0x4, from, "call-window-procedure hook");

        FakeWindowAt(header_).style = 0;
        from = FakeCalls().size();
        QueueMessageRecord queued = {header_, kWmPaint, 0, 0, 0, {0, 0}};
        EXPECT_EQ(GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&queued)), 0x5A);
        ExpectActed(act, FakeWindowAt(header_).style == 0x4, from, "get-message hook");

        from = FakeCalls().size();
        CreateParamsRecord params = {};
        params.style = 0x0100;
        CbtCreateWindowRecord created = {&params, nullptr};
        EXPECT_EQ(CbtHookProc(kHcbtCreateWnd, reinterpret_cast<uintptr_t>(tree_), reinterpret_cast<intptr_t>(&created)),
                  0x5A);
        ExpectActed(act, params.style == 0, from, "CBT hook");
    }

    static void ExpectActed(bool act, bool acted, size_t from, const char* hook) {
        EXPECT_EQ(acted, act) << hook;
        if (act) return;
        ASSERT_EQ(FakeCalls().size(), from + 1) << hook << ": the pass-on call alone";
        EXPECT_EQ(FakeCalls()[from].call, FakeCall::kCallNextHook) << hook;
    }

    WindowHandle header_ = nullptr;
    WindowHandle list_ = nullptr;
    WindowHandle tree_ = nullptr;
};

TEST_F(BoundProcessTest, AfterAnyCallOfTheControllersExportsEveryHookOnlyPassesOn) {
    Prepare();
    ExpectHooksAct(true);
    for (const ExportCall& c : kExportCalls) {
        SCOPED_TRACE(c.name);
        Prepare();
        c.call(settings, list_);
        g_sharedBlock.settings = settings;
        ExpectHooksAct(!c.marks);
    }
}

// The mark stays for the process's life: the hooks removed and set again, or a
// record of nothing but zeros, give it nothing back.
TEST_F(BoundProcessTest, TheMarkStaysThroughUnhookAndNewRecords) {
    Prepare();
    ZARVOSetHook(&settings);
    ZARVOUnsetHook();
    ZARVOSetHook(&settings);
    const StyleSettings zeros = {};
    ZARVOSetData(&zeros);
    ZARVOSetData(&settings);
    ExpectHooksAct(false);
}

}  // namespace
