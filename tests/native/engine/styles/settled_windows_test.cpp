// A list view's paint asks for its extended style only while the engine does not know
// it to be the record's: each query is a message every hook sees again.
#include <functional>
#include <vector>

#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"
#include "styles/style_word.h"

namespace {

typedef StyleSettings S;

constexpr uint32_t kWanted = 0x21;
constexpr uint32_t kCheckBoxes = 0x4;  // LVS_EX_CHECKBOXES
const wchar_t kPath[] = L"C:\\Tools\\viewer.exe";

struct Asked {
    int queries;
    int sets;
};

class SettledWindowsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakeSetProgramPath(kPath);
        Store(g_sharedBlock.settings, {{&S::boLVFlag, 1}, {&S::dwLVExStyle, kWanted}});
    }

    static WindowHandle AddListView(uint32_t extendedStyle) {
        FakeWindow model;
        model.className = "SysListView32";
        model.style = kLvsReport;
        model.extendedStyle = extendedStyle;
        return FakeAddWindow(model);
    }

    static void Sent(WindowHandle window, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        CallWndProcRecord record = {lParam, wParam, message, window};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
    }

    static void Taken(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
        QueueMessageRecord record = {window, message, wParam, lParam, 0, {0, 0}};
        GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&record));
    }

    // The program's own change as the list view makes it, after the hooks have seen it.
    static void ProgramSets(WindowHandle window, uintptr_t mask, uint32_t bits, bool posted = false) {
        if (posted) {
            Taken(window, kLvmSetExtendedListViewStyle, mask, static_cast<intptr_t>(bits));
        } else {
            Sent(window, kLvmSetExtendedListViewStyle, mask, static_cast<intptr_t>(bits));
        }
        const uint32_t changed = mask == 0 ? kAllBits : static_cast<uint32_t>(mask);
        uint32_t& style = FakeWindowAt(window).extendedStyle;
        style = (style & ~changed) | (bits & changed);
    }

    static void StoreList(const wchar_t* list) {
        PassDecisionInterval();
        StoreExcludedPrograms(g_programLists, list);
    }

    // What one sent paint of `window` asks of it and writes to it.
    static Asked Paint(WindowHandle window) {
        const size_t from = FakeCalls().size();
        Sent(window, kWmPaint);
        Asked asked = {0, 0};
        for (size_t i = from; i < FakeCalls().size(); ++i) {
            const FakeCallRecord& call = FakeCalls()[i];
            if (call.call != FakeCall::kSend || call.window != window) continue;
            asked.queries += call.message == kLvmGetExtendedListViewStyle;
            asked.sets += call.message == kLvmSetExtendedListViewStyle;
        }
        return asked;
    }
};

struct Between {
    const char* what;
    std::function<void(WindowHandle listView, WindowHandle other)> happen;
    Asked next;  // what the paint after it asks and writes
};

// Each row starts from a list view that has painted and holds the record's style.
TEST_F(SettledWindowsTest, APaintAsksNothingOnceSettledAndAgainAfterAnythingTheEngineMayNotHaveSeen) {
    const Between rows[] = {
        {"nothing", [](WindowHandle, WindowHandle) {}, {0, 0}},
        {"ordinary messages",
         [](WindowHandle listView, WindowHandle) {
             Sent(listView, kWmSetFocus);
             Sent(listView, kLvmGetExtendedListViewStyle);
             Taken(listView, kWmPaint, 0, 0);
         },
         {0, 0}},
        {"another window's end", [](WindowHandle, WindowHandle other) { Sent(other, kWmNcDestroy); }, {0, 0}},
        {"the program's change of one bit, sent",
         [](WindowHandle listView, WindowHandle) { ProgramSets(listView, kCheckBoxes, kCheckBoxes); },
         {1, 1}},
        {"the program's change of one bit, posted and taken",
         [](WindowHandle listView, WindowHandle) { ProgramSets(listView, kCheckBoxes, kCheckBoxes, true); },
         {1, 1}},
        {"the program setting the style it already has",
         [](WindowHandle listView, WindowHandle) { ProgramSets(listView, 0, kWanted); },
         {1, 0}},
        {"a record wanting another style",
         [](WindowHandle, WindowHandle) {
             StyleSettings record = g_sharedBlock.settings;
             record.dwLVExStyle = kCheckBoxes;
             CalledFromTolvani([&] { ZARVOSetData(&record); });
         },
         {1, 1}},
        {"another style written over the shared record, no new record",
         [](WindowHandle, WindowHandle) { g_sharedBlock.settings.dwLVExStyle = kCheckBoxes; },
         {1, 1}},
        {"the same record again",
         [](WindowHandle, WindowHandle) {
             const StyleSettings record = g_sharedBlock.settings;
             CalledFromTolvani([&] { ZARVOSetData(&record); });
         },
         {1, 0}},
        {"a change while the hooks were out, then the same record",
         [](WindowHandle listView, WindowHandle) {
             FakeWindowAt(listView).extendedStyle = kCheckBoxes;
             const StyleSettings record = g_sharedBlock.settings;
             CalledFromTolvani([&] { ZARVOSetData(&record); });
         },
         {1, 1}},
        {"a new list that leaves the program in", [](WindowHandle, WindowHandle) { StoreList(L"other.exe"); }, {1, 0}},
        {"new rules that leave the program its list views",
         [](WindowHandle, WindowHandle) {
             PassDecisionInterval();
             StoreProgramRules(g_programLists, L"viewer.exe>LV");
         },
         {1, 0}},
        {"a change while the program was left out, then a list without it",
         [](WindowHandle listView, WindowHandle) {
             StoreList(L"viewer.exe");
             Sent(listView, kWmPaint);
             FakeWindowAt(listView).extendedStyle = kCheckBoxes;
             Sent(listView, kLvmSetExtendedListViewStyle, 0, kCheckBoxes);
             StoreList(L"other.exe");
         },
         {1, 1}},
        {"its end, and a new list view at its handle",
         [](WindowHandle listView, WindowHandle) {
             Sent(listView, kWmNcDestroy);
             FakeWindowAt(listView).extendedStyle = kCheckBoxes;
         },
         {1, 1}},
        {"the program's change while another thread was at the table",
         [](WindowHandle listView, WindowHandle) {
             g_settledWindows.busy = 1;
             ProgramSets(listView, kCheckBoxes, kCheckBoxes);
             g_settledWindows.busy = 0;
         },
         {1, 1}},
    };
    for (const Between& row : rows) {
        SetUp();
        const WindowHandle listView = AddListView(kCheckBoxes);
        const WindowHandle other = AddListView(kWanted);
        const Asked first = Paint(listView);
        EXPECT_EQ(first.queries, 1) << row.what;
        EXPECT_EQ(first.sets, 1) << row.what;
        Paint(other);
        for (int paint = 0; paint < 2; ++paint) EXPECT_EQ(Paint(listView).queries, 0) << row.what;
        row.happen(listView, other);
        const Asked next = Paint(listView);
        EXPECT_EQ(next.queries, row.next.queries) << row.what;
        EXPECT_EQ(next.sets, row.next.sets) << row.what;
        EXPECT_EQ(FakeWindowAt(listView).extendedStyle, static_cast<uint32_t>(g_sharedBlock.settings.dwLVExStyle))
            << row.what;
        EXPECT_EQ(Paint(listView).queries, 0) << row.what << ": settled again";
    }
}

// A thread at the table makes another's paint ask, never wait, and remember nothing.
TEST_F(SettledWindowsTest, APaintWhileAnotherThreadIsAtTheTableAsks) {
    const WindowHandle listView = AddListView(kWanted);
    Paint(listView);
    g_settledWindows.busy = 1;
    EXPECT_EQ(Paint(listView).queries, 1);
    EXPECT_EQ(Paint(listView).queries, 1);
    g_settledWindows.busy = 0;
    EXPECT_EQ(Paint(listView).queries, 0);
}

// Full, the table forgets the window settled longest ago, which then asks once.
TEST_F(SettledWindowsTest, AFullTableForgetsTheOldestFirst) {
    std::vector<WindowHandle> listViews;
    for (uint32_t i = 0; i <= kSettledWindowCapacity; ++i) listViews.push_back(AddListView(kWanted));
    for (WindowHandle listView : listViews) EXPECT_EQ(Paint(listView).queries, 1);
    for (size_t i = listViews.size() - 1; i > 0; --i) EXPECT_EQ(Paint(listViews[i]).queries, 0) << i;
    EXPECT_EQ(Paint(listViews[0]).queries, 1);
}

}  // namespace
