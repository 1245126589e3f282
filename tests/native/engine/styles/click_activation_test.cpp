// Single clicks as the get-message hook takes them from the queue: which sequences of
// the left button's messages open an item (a double click posted), and what the hook
// leaves in each message.
#include <algorithm>
#include <string>
#include <vector>

#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

constexpr uintptr_t kPmNoRemove = 0;
constexpr uintptr_t kCtrl = kMkLButton | kMkControl;
constexpr uintptr_t kShift = kMkLButton | kMkShift;

intptr_t Packed(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF));
}

// Rows 16 pixels high, item r from y = 16r to 16r + 15, three rows. Across each row:
// x 0-9 a tree's button, 10-25 the check box, 26-99 the label, from 100 the empty
// space right of it; below the rows, nothing.
std::vector<FakeHitRegion> Rows(bool tree) {
    std::vector<FakeHitRegion> rows;
    for (int r = 0; r < 3; ++r) {
        const intptr_t item = tree ? 0x5000 + r : r;
        const int top = 16 * r, bottom = 16 * r + 15;
        rows.push_back({0, top, 9, bottom, tree ? item : -1, tree ? 0x10u : 0x01u});
        rows.push_back({10, top, 25, bottom, item, tree ? 0x40u : 0x08u});
        rows.push_back({26, top, 99, bottom, item, 0x04});
        rows.push_back({100, top, 999, bottom, tree ? item : -1, tree ? 0x20u : 0x01u});
    }
    return rows;
}

struct Step {
    uint32_t message;
    uintptr_t keys;
    int x, y;
    uintptr_t removal = kPmRemove;
    bool otherWindow = false;
    uint32_t leftAs = 0;  // what the message is once the hook is done; 0: unchanged
};

struct ClickCase {
    const char* what;
    std::vector<Step> steps;
    size_t opens;
};

constexpr uint32_t kDown = kWmLButtonDown, kUp = kWmLButtonUp, kDbl = kWmLButtonDblClk, kMove = kWmMouseMove;

// clang-format off
const ClickCase kCases[] = {
    {"click on the label", {{kDown, 1, 40, 20}, {kUp, 0, 40, 20}}, 1},
    {"release 4 pixels off both ways", {{kDown, 1, 40, 20}, {kUp, 0, 44, 24}}, 1},
    {"release 4 pixels off, the other way", {{kDown, 1, 40, 20}, {kUp, 0, 36, 16}}, 1},
    {"release 5 pixels right, same item", {{kDown, 1, 40, 20}, {kUp, 0, 45, 20}}, 0},
    {"release 5 pixels down, same item", {{kDown, 1, 40, 17}, {kUp, 0, 40, 22}}, 0},
    {"release 2 pixels down, on the next item", {{kDown, 1, 40, 14}, {kUp, 0, 40, 16}}, 0},
    {"drag two rows down", {{kDown, 1, 40, 4}, {kUp, 0, 40, 36}}, 0},
    // A list or tree starts a drag once the button leaves the drag rectangle.
    {"dragged out to 400 and back", {{kDown, 1, 40, 20}, {kMove, 1, 200, 20}, {kMove, 1, 400, 20},
                                     {kMove, 1, 40, 20}, {kUp, 0, 40, 20}}, 0},
    {"dragged out of the rectangle by one pixel and back",
     {{kDown, 1, 40, 20}, {kMove, 1, 45, 20}, {kMove, 1, 40, 20}, {kUp, 0, 40, 20}}, 0},
    {"moved within the rectangle", {{kDown, 1, 40, 20}, {kMove, 1, 44, 24}, {kMove, 1, 36, 16}, {kUp, 0, 40, 20}}, 1},
    {"moved out with the button up (a lost press)", {{kDown, 1, 40, 20}, {kMove, 0, 400, 20}, {kUp, 0, 40, 20}}, 1},
    {"a drag peeked at only", {{kDown, 1, 40, 20}, {kMove, 1, 400, 20, kPmNoRemove}, {kUp, 0, 40, 20}}, 1},
    {"a drag over another window", {{kDown, 1, 40, 20}, {kMove, 1, 400, 20, kPmRemove, true}, {kUp, 0, 40, 20}}, 1},
    {"Ctrl held", {{kDown, kCtrl, 40, 20}, {kUp, kMkControl, 40, 20}}, 0},
    {"Ctrl let go before the release", {{kDown, kCtrl, 40, 20}, {kUp, 0, 40, 20}}, 0},
    {"Ctrl pressed before the release", {{kDown, 1, 40, 20}, {kUp, kMkControl, 40, 20}}, 0},
    {"Shift held", {{kDown, kShift, 40, 20}, {kUp, kMkShift, 40, 20}}, 0},
    {"Shift pressed before the release", {{kDown, 1, 40, 20}, {kUp, kMkShift, 40, 20}}, 0},
    {"check box", {{kDown, 1, 15, 20}, {kUp, 0, 15, 20}}, 0},
    {"a tree's button, a list's space left of the check box", {{kDown, 1, 5, 20}, {kUp, 0, 5, 20}}, 0},
    {"right of the label", {{kDown, 1, 200, 20}, {kUp, 0, 200, 20}}, 0},
    {"below the items", {{kDown, 1, 40, 100}, {kUp, 0, 40, 100}}, 0},
    {"release without a press", {{kUp, 0, 40, 20}}, 0},
    {"press on another window", {{kDown, 1, 40, 20, kPmRemove, true}, {kUp, 0, 40, 20}}, 0},
    {"release on another window spends the press",
     {{kDown, 1, 40, 20}, {kUp, 0, 40, 20, kPmRemove, true}, {kUp, 0, 40, 20}}, 0},
    {"peeked, then taken",
     {{kDown, 1, 40, 20, kPmNoRemove}, {kDown, 1, 40, 20}, {kUp, 0, 40, 20, kPmNoRemove}, {kUp, 0, 40, 20}}, 1},
    {"peeked press alone", {{kDown, 1, 40, 20, kPmNoRemove}, {kUp, 0, 40, 20}}, 0},
    {"peeked release alone", {{kDown, 1, 40, 20}, {kUp, 0, 40, 20, kPmNoRemove}, {kUp, 0, 40, 20, kPmNoRemove}}, 0},
    // The engine's double click, then the system's: the second click comes as a press.
    {"double click",
     {{kDown, 1, 40, 20}, {kUp, 0, 40, 20}, {kDbl, 1, 40, 20}, {kDbl, 1, 41, 21, kPmRemove, false, kDown},
      {kUp, 0, 41, 21}}, 1},
    {"double click, the system's peeked first",
     {{kDown, 1, 40, 20}, {kUp, 0, 40, 20}, {kDbl, 1, 40, 20}, {kDbl, 1, 41, 21, kPmNoRemove},
      {kDbl, 1, 41, 21, kPmRemove, false, kDown}, {kUp, 0, 41, 21}}, 1},
    {"triple click", {{kDown, 1, 40, 20}, {kUp, 0, 40, 20}, {kDbl, 1, 40, 20},
                      {kDbl, 1, 40, 20, kPmRemove, false, kDown}, {kUp, 0, 40, 20},
                      {kDown, 1, 40, 20}, {kUp, 0, 40, 20}}, 2},
    // The first click opened nothing, so the double click is the program's own.
    {"double click with Ctrl", {{kDown, kCtrl, 40, 20}, {kUp, kMkControl, 40, 20}, {kDbl, kCtrl, 40, 20},
                                {kUp, kMkControl, 40, 20}}, 0},
    {"double click after a drag", {{kDown, 1, 40, 4}, {kUp, 0, 40, 36}, {kDbl, 1, 40, 36}, {kUp, 0, 40, 36}}, 0},
    {"double click on the check box", {{kDown, 1, 15, 20}, {kUp, 0, 15, 20}, {kDbl, 1, 15, 20}, {kUp, 0, 15, 20}}, 0},
    {"the system's double click on another window after an opening",
     {{kDown, 1, 40, 20}, {kUp, 0, 40, 20}, {kDbl, 1, 40, 20}, {kDbl, 1, 40, 20, kPmRemove, true}}, 1},
};
// clang-format on

class ClickActivationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_sharedBlock.settings.boSingleClk = 1;
    }

    static WindowHandle AddControl(bool tree) {
        FakeWindow model;
        model.className = tree ? "SysTreeView32" : "SysListView32";
        model.hitRegions = Rows(tree);
        return FakeAddWindow(model);
    }

    // Through the hook, as the queue hands it over; the message as the hook left it.
    static uint32_t Take(WindowHandle window, const Step& step) {
        QueueMessageRecord record = {window, step.message, step.keys, Packed(step.x, step.y), 0, {0, 0}};
        GetMessageHookProc(0, step.removal, reinterpret_cast<intptr_t>(&record));
        return record.message;
    }
};

TEST_F(ClickActivationTest, OnlyAClickThatMeansOpenOpensAndItOpensOnce) {
    for (const bool tree : {false, true}) {
        for (const ClickCase& c : kCases) {
            SCOPED_TRACE(std::string(tree ? "tree view, " : "list view, ") + c.what);
            FakeReset();
            g_clickMemory = ClickMemory();
            const WindowHandle control = AddControl(tree);
            const WindowHandle other = AddControl(tree);
            std::vector<intptr_t> releases;
            for (const Step& step : c.steps) {
                if (step.message == kUp && !step.otherWindow) releases.push_back(Packed(step.x, step.y));
                EXPECT_EQ(Take(step.otherWindow ? other : control, step), step.leftAs ? step.leftAs : step.message)
                    << "message " << step.message << " at " << step.x << "," << step.y;
            }
            const std::vector<FakeCallRecord> opens = FakeMessages(kWmLButtonDblClk);
            EXPECT_EQ(opens.size(), c.opens);
            for (const FakeCallRecord& open : opens) {
                EXPECT_EQ(open.call, FakeCall::kPost);
                EXPECT_EQ(open.window, control);
                EXPECT_EQ(open.wParam, kMkLButton);
                EXPECT_NE(std::find(releases.begin(), releases.end(), open.lParam), releases.end())
                    << "a release's point";
            }
        }
    }
}

// The drag rectangle is the system's, read at each release that could open.
TEST_F(ClickActivationTest, TheDragRectangleIsTheSystems) {
    const struct {
        int32_t cx, cy;
        int dx, dy;
        size_t opens;
    } sizes[] = {{4, 4, 4, 4, 1}, {2, 2, 3, 0, 0}, {2, 2, 0, 3, 0}, {8, 2, 8, 2, 1}, {0, 0, 0, 0, 1}, {0, 0, 1, 0, 0}};
    for (const auto& s : sizes) {
        FakeReset();
        FakeSetDragSize(s.cx, s.cy);
        const WindowHandle window = AddControl(false);
        Take(window, {kDown, 1, 40, 20});
        Take(window, {kUp, 0, 40 + s.dx, 20 + s.dy});
        EXPECT_EQ(FakeMessages(kWmLButtonDblClk).size(), s.opens) << s.cx << "x" << s.cy << " " << s.dx << "," << s.dy;
        EXPECT_EQ(FakeCount(FakeCall::kGetSystemMetrics), 2);
    }
}

// A release captured left of or above the control is tested at the zero-extended
// point, where no item lies, even when the fake would answer there.
TEST_F(ClickActivationTest, ReleaseIsTestedAtTheZeroExtendedPoint) {
    FakeWindow model;
    model.className = "SysListView32";
    model.hitResult = 0;
    model.hitFlags = 0x04;
    const WindowHandle list = FakeAddWindow(model);
    Take(list, {kDown, 1, 1, 1});
    Take(list, {kUp, 0, -3, 1});
    EXPECT_EQ(FakeLastHitPoint().x, 65533);
    EXPECT_EQ(FakeLastHitPoint().y, 1);
    EXPECT_EQ(FakeMessages(kWmLButtonDblClk).size(), 1u) << "within the drag rectangle by signed distance";
}

TEST_F(ClickActivationTest, OffAsksNothingAndChangesNothing) {
    g_sharedBlock.settings.boSingleClk = 0;
    const WindowHandle list = AddControl(false);
    EXPECT_EQ(Take(list, {kDown, 1, 40, 20}), kDown);
    EXPECT_EQ(Take(list, {kUp, 0, 40, 20}), kUp);
    EXPECT_EQ(Take(list, {kDbl, 1, 40, 20}), kDbl);
    EXPECT_EQ(FakeCount(FakeCall::kCallNextHook), 3);
    EXPECT_EQ(FakeCalls().size(), 3u);
}

// Only the get-message hook takes clicks: sent button messages are not input.
TEST_F(ClickActivationTest, SentButtonMessagesOpenNothing) {
    const WindowHandle list = AddControl(false);
    for (uint32_t message : {kDown, kUp, kDbl}) {
        CallWndProcRecord record = {Packed(40, 20), 1, message, list};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
    }
    EXPECT_EQ(FakeCount(FakeCall::kCallNextHook), 3);
    EXPECT_EQ(FakeCalls().size(), 3u);
}

}  // namespace
