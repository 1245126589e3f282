#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "common/zarvo.h"
#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/window_messages.h"

namespace {

StyleSettings Numbered() {
    StyleSettings settings;
    int32_t* fields = reinterpret_cast<int32_t*>(&settings);
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) fields[i] = (i + 1) * 0x01010101;
    return settings;
}

bool SameSettings(const StyleSettings& a, const StyleSettings& b) {
    return std::memcmp(&a, &b, sizeof(StyleSettings)) == 0;
}

std::vector<FakeCall> CallSequence() {
    std::vector<FakeCall> sequence;
    for (const FakeCallRecord& call : FakeCalls()) sequence.push_back(call.call);
    return sequence;
}

void ExpectRefresh(size_t first) {
    const std::vector<FakeCallRecord>& calls = FakeCalls();
    ASSERT_EQ(calls.size(), first + 3);
    EXPECT_EQ(calls[first].call, FakeCall::kInvalidateAll);
    for (size_t i : {first + 1, first + 2}) {
        EXPECT_EQ(calls[i].message, kWmPaint);
        EXPECT_EQ(calls[i].wParam, 0u);
        EXPECT_EQ(calls[i].lParam, 0);
    }
    EXPECT_EQ(calls[first + 1].call, FakeCall::kPostToAll);
    EXPECT_EQ(calls[first + 2].call, FakeCall::kSendToAll);
}

TEST_F(EngineTest, SetDataCopiesTheRecordKeepsTheHandlesAndRepaints) {
    const HookHandle handles[] = {reinterpret_cast<HookHandle>(0x11), nullptr, reinterpret_cast<HookHandle>(0x33)};
    g_sharedBlock.hooks.hCbtHook = handles[0];
    g_sharedBlock.hooks.hCallWndProcHook = handles[1];
    g_sharedBlock.hooks.hGetMessageHook = handles[2];
    StyleSettings caller = Numbered();
    EXPECT_EQ(ZARVOSetData(&caller), 0);
    EXPECT_TRUE(SameSettings(g_sharedBlock.settings, Numbered()));
    EXPECT_EQ(g_sharedBlock.hooks.hCbtHook, handles[0]);
    EXPECT_EQ(g_sharedBlock.hooks.hCallWndProcHook, handles[1]);
    EXPECT_EQ(g_sharedBlock.hooks.hGetMessageHook, handles[2]);
    ExpectRefresh(0);
    // A copy: the caller may reuse its record at once.
    caller.boTVFlag = 0;
    EXPECT_EQ(g_sharedBlock.settings.boTVFlag, 0x01010101);
    const StyleSettings zeros = {};
    ZARVOSetData(&zeros);
    EXPECT_TRUE(SameSettings(g_sharedBlock.settings, zeros));
    EXPECT_EQ(g_sharedBlock.hooks.hGetMessageHook, handles[2]);
}

TEST_F(EngineTest, SetHookInstallsThreeHooksWithTheModuleThenStores) {
    g_moduleHandle = reinterpret_cast<ModuleHandle>(0x10000000);
    const StyleSettings settings = Numbered();
    EXPECT_EQ(ZARVOSetHook(&settings), 0);
    const std::vector<FakeCallRecord>& calls = FakeCalls();
    ASSERT_EQ(calls.size(), 6u);
    const int32_t types[] = {kWhCbt, kWhCallWndProc, kWhGetMessage};
    const HookProcedure procedures[] = {CbtHookProc, CallWndProcHookProc, GetMessageHookProc};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].call, FakeCall::kSetHook);
        EXPECT_EQ(static_cast<int32_t>(calls[i].message), types[i]);
        EXPECT_EQ(calls[i].lParam, 0x10000000);
        EXPECT_EQ(FakeInstalledProcedure(types[i]), procedures[i]);
    }
    ExpectRefresh(3);
    EXPECT_EQ(g_sharedBlock.hooks.hCbtHook, reinterpret_cast<HookHandle>(0x7700 + kWhCbt));
    EXPECT_EQ(g_sharedBlock.hooks.hCallWndProcHook, reinterpret_cast<HookHandle>(0x7700 + kWhCallWndProc));
    EXPECT_EQ(g_sharedBlock.hooks.hGetMessageHook, reinterpret_cast<HookHandle>(0x7700 + kWhGetMessage));
    EXPECT_TRUE(SameSettings(g_sharedBlock.settings, settings));
}

TEST_F(EngineTest, UnsetHookRemovesInReverseOrderAndKeepsTheBlock) {
    const StyleSettings settings = Numbered();
    ZARVOSetHook(&settings);
    const SharedBlock before = g_sharedBlock;
    FakeReset();
    EXPECT_EQ(ZARVOUnsetHook(), 0);
    EXPECT_EQ(CallSequence(), std::vector<FakeCall>(3, FakeCall::kUnsetHook));
    EXPECT_EQ(FakeCalls()[0].lParam, reinterpret_cast<intptr_t>(before.hooks.hGetMessageHook));
    EXPECT_EQ(FakeCalls()[1].lParam, reinterpret_cast<intptr_t>(before.hooks.hCallWndProcHook));
    EXPECT_EQ(FakeCalls()[2].lParam, reinterpret_cast<intptr_t>(before.hooks.hCbtHook));
    EXPECT_EQ(std::memcmp(&before, &g_sharedBlock, sizeof(SharedBlock)), 0);
}

// A second chain would run every hook twice per message and outlive the unhook: a
// second ZARVOSetHook does nothing until ZARVOUnsetHook, and one after it hooks again.
TEST_F(EngineTest, ASecondSetHookDoesNothingUntilTheHooksAreOut) {
    const StyleSettings first = Numbered();
    ZARVOSetHook(&first);
    const SharedBlock installed = g_sharedBlock;
    FakeReset();
    StyleSettings second = {};
    second.boTVFlag = 1;
    EXPECT_EQ(ZARVOSetHook(&second), 0);
    EXPECT_TRUE(FakeCalls().empty());
    EXPECT_EQ(std::memcmp(&installed, &g_sharedBlock, sizeof(SharedBlock)), 0);

    ZARVOUnsetHook();
    ASSERT_EQ(FakeCalls().size(), 3u);
    EXPECT_EQ(FakeCalls()[2].lParam, reinterpret_cast<intptr_t>(installed.hooks.hCbtHook));
    FakeReset();
    ZARVOSetHook(&second);
    const std::vector<FakeCall> again = CallSequence();
    EXPECT_EQ(std::count(again.begin(), again.end(), FakeCall::kSetHook), 3);
    EXPECT_TRUE(SameSettings(g_sharedBlock.settings, second));
}

// Any process that maps the library can write the shared block; whatever it leaves
// there, the installing process still removes its own hooks and the next stored
// record is whole again.
TEST_F(EngineTest, AnOverwrittenBlockStillUnhooksWhatThisProcessInstalledAndTakesTheNextRecord) {
    std::mt19937 random(7);
    std::vector<uint8_t> noise(sizeof(SharedBlock));
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } overwrites[] = {
        {"random bytes", noise},
        {"all ones", std::vector<uint8_t>(sizeof(SharedBlock), 0xFF)},
        {"all zeros", std::vector<uint8_t>(sizeof(SharedBlock), 0x00)},
    };
    for (const auto& overwrite : overwrites) {
        SCOPED_TRACE(overwrite.what);
        const StyleSettings settings = Numbered();
        ZARVOSetHook(&settings);
        const SharedBlock installed = g_sharedBlock;
        std::memcpy(&g_sharedBlock, overwrite.bytes.data(), sizeof(SharedBlock));
        FakeReset();
        ZARVOUnsetHook();
        ASSERT_EQ(CallSequence(), std::vector<FakeCall>(3, FakeCall::kUnsetHook));
        EXPECT_EQ(FakeCalls()[0].lParam, reinterpret_cast<intptr_t>(installed.hooks.hGetMessageHook));
        EXPECT_EQ(FakeCalls()[1].lParam, reinterpret_cast<intptr_t>(installed.hooks.hCallWndProcHook));
        EXPECT_EQ(FakeCalls()[2].lParam, reinterpret_cast<intptr_t>(installed.hooks.hCbtHook));
        const StyleSettings known = {};
        ZARVOSetData(&known);
        EXPECT_TRUE(SameSettings(g_sharedBlock.settings, known));
    }
}

}  // namespace
