#include "hooks/hook_procedures.h"
#include "engine_test.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

HookHandle Handle(uintptr_t value) { return reinterpret_cast<HookHandle>(value); }

intptr_t PackedPoint() { return (20 << 16) | 30; }

class HookProceduresTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_sharedBlock.hooks.hCbtHook = Handle(0xC0);
        g_sharedBlock.hooks.hCallWndProcHook = Handle(0xC1);
        g_sharedBlock.hooks.hGetMessageHook = Handle(0xC2);
        Store(g_sharedBlock.settings, {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x4}, {&S::boTVFlag, 1}});
        header = AddWindow("SysHeader32");
    }

    // The one pass-on call, which must carry the hook's own arguments.
    static void ExpectPassedOn(HookHandle hook, int32_t code, uintptr_t wParam, intptr_t lParam) {
        int found = 0;
        for (const FakeCallRecord& call : FakeCalls()) {
            if (call.call != FakeCall::kCallNextHook) continue;
            ++found;
            EXPECT_EQ(call.window, hook);
            EXPECT_EQ(static_cast<int32_t>(call.message), code);
            EXPECT_EQ(call.wParam, wParam);
            EXPECT_EQ(call.lParam, lParam);
        }
        EXPECT_EQ(found, 1);
    }

    WindowHandle header = nullptr;
};

struct MessageHookCase {
    int32_t code;
    bool withRecord;
    bool withWindow;
    bool dispatched;
};

const MessageHookCase kMessageHookCases[] = {
    {0, true, true, true},          {1, true, true, true},   {-1, true, true, false},
    {INT32_MIN, true, true, false}, {0, false, true, false}, {0, true, false, false},
};

TEST_F(HookProceduresTest, CallWndProcDispatchesAndAlwaysPassesOn) {
    for (const MessageHookCase& c : kMessageHookCases) {
        FakeReset();
        header = AddWindow("SysHeader32");
        CallWndProcRecord record = {0x22, 0x11, kWmPaint, c.withWindow ? header : nullptr};
        const intptr_t lParam = c.withRecord ? reinterpret_cast<intptr_t>(&record) : 0;
        FakeSetNextHookResult(0x5A5A);
        EXPECT_EQ(CallWndProcHookProc(c.code, 1, lParam), 0x5A5A);
        EXPECT_EQ(FakeWindowAt(header).style, c.dispatched ? 0x4u : 0u) << c.code;
        ExpectPassedOn(g_sharedBlock.hooks.hCallWndProcHook, c.code, 1, lParam);
    }
}

TEST_F(HookProceduresTest, GetMessageDispatchesAndAlwaysPassesOn) {
    for (const MessageHookCase& c : kMessageHookCases) {
        FakeReset();
        header = AddWindow("SysHeader32");
        QueueMessageRecord record = {c.withWindow ? header : nullptr, kWmPaint, 0, 0, 1234, {5, 6}};
        const intptr_t lParam = c.withRecord ? reinterpret_cast<intptr_t>(&record) : 0;
        FakeSetNextHookResult(-7);
        EXPECT_EQ(GetMessageHookProc(c.code, kPmRemove, lParam), -7);
        EXPECT_EQ(FakeWindowAt(header).style, c.dispatched ? 0x4u : 0u) << c.code;
        ExpectPassedOn(g_sharedBlock.hooks.hGetMessageHook, c.code, kPmRemove, lParam);
    }
}

// A message a loop only peeks at stays in the queue and is shown to the hook again
// when it is taken: acting on the peek as well posts in answer to input the loop then
// peeks at again, without end.
TEST_F(HookProceduresTest, GetMessageActsOnlyOnAMessageBeingTaken) {
    Store(g_sharedBlock.settings, {{&S::iLVAutoWidth, -1}, {&S::boSingleClk, 1}, {&S::boMenuHotTrack, 1}});
    FakeWindow model;
    model.className = "SysListView32";
    model.style = kLvsReport;
    model.columns = 1;
    model.hitResult = 0;
    model.hitFlags = 0x04;
    const WindowHandle list = FakeAddWindow(model);
    const struct {
        uint32_t message;
        uintptr_t wParam;
    } messages[] = {
        {kWmPaint, 0}, {kWmSetFocus, 0}, {kWmNcMouseMove, kHtMenu}, {kWmLButtonDown, kMkLButton}, {kWmLButtonUp, 0}};
    for (const uintptr_t removal : {uintptr_t(0), kPmRemove}) {  // PM_NOREMOVE, then PM_REMOVE
        for (const auto& m : messages) {
            const size_t from = FakeCalls().size();
            QueueMessageRecord record = {list, m.message, m.wParam, PackedPoint(), 0, {0, 0}};
            GetMessageHookProc(0, removal, reinterpret_cast<intptr_t>(&record));
            const size_t calls = FakeCalls().size() - from;
            if (removal == kPmRemove) {
                EXPECT_GT(calls, 1u) << "acts on " << m.message;
            } else {
                EXPECT_EQ(calls, 1u) << "only passes on " << m.message << " with wParam " << removal;
            }
        }
    }
    EXPECT_EQ(FakeMessages(kWmSysCommand).size(), 1u);
    EXPECT_EQ(FakeMessages(kWmLButtonDblClk).size(), 1u);
}

TEST_F(HookProceduresTest, MessageHooksHandTheRecordsFieldsOn) {
    Store(g_sharedBlock.settings, {{&S::boSingleClk, 1}, {&S::boMenuHotTrack, 1}});
    FakeWindow model;
    model.className = "SysTreeView32";
    model.hitResult = 0x99;
    model.hitFlags = 0x04;
    const WindowHandle tree = FakeAddWindow(model);
    CallWndProcRecord sent = {PackedPoint(), kHtMenu, kWmNcMouseMove, tree};
    CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&sent));
    const std::vector<FakeCallRecord> menus = FakeMessages(kWmSysCommand);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].window, tree);
    QueueMessageRecord press = {tree, kWmLButtonDown, kMkLButton, PackedPoint(), 0, {0, 0}};
    GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&press));
    QueueMessageRecord release = {tree, kWmLButtonUp, 0, PackedPoint(), 0, {0, 0}};
    GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&release));
    const std::vector<FakeCallRecord> opens = FakeMessages(kWmLButtonDblClk);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].window, tree);
    EXPECT_EQ(opens[0].lParam, PackedPoint());
}

TEST_F(HookProceduresTest, CbtAppliesCreationRulesOnlyForCreateWindow) {
    for (const int32_t code : {-1, 0, 1, 2, 3, 4, 5, 9}) {
        FakeReset();
        const WindowHandle tree = AddWindow("SysTreeView32", 0x0100, false);
        CreateParamsRecord params = {};
        params.style = 0x0100;
        CbtCreateWindowRecord record = {&params, nullptr};
        FakeSetNextHookResult(code + 100);
        EXPECT_EQ(CbtHookProc(code, reinterpret_cast<uintptr_t>(tree), reinterpret_cast<intptr_t>(&record)),
                  code + 100);
        EXPECT_EQ(params.style, code == kHcbtCreateWnd ? 0 : 0x0100) << code;
        ExpectPassedOn(g_sharedBlock.hooks.hCbtHook, code, reinterpret_cast<uintptr_t>(tree),
                       reinterpret_cast<intptr_t>(&record));
    }
}

TEST_F(HookProceduresTest, CbtCreateWindowWithoutRecordsPassesOn) {
    CbtCreateWindowRecord noParams = {nullptr, nullptr};
    for (const intptr_t lParam : {intptr_t(0), reinterpret_cast<intptr_t>(&noParams)}) {
        FakeReset();
        CbtHookProc(kHcbtCreateWnd, 0x1000, lParam);
        ExpectPassedOn(g_sharedBlock.hooks.hCbtHook, kHcbtCreateWnd, 0x1000, lParam);
        // With a record, the one ownership test comes first.
        EXPECT_EQ(FakeCalls().size(), lParam == 0 ? 1u : 2u);
    }
}

}  // namespace
