#include "styles/item_at_point.h"
#include "engine_test.h"
#include "platform/window_messages.h"

namespace {

struct HitCase {
    const char* className;
    intptr_t result;
    uint32_t flags;
    bool onItem;
};

TEST_F(EngineTest, OnlyAnItemsIconOrLabelIsOnTheItem) {
    const HitCase cases[] = {
        {"SysListView32", 0, 0x02, true},    // icon
        {"SysListView32", 3, 0x04, true},    // label
        {"SysListView32", 1, 0x08, false},   // state icon (check box)
        {"SysListView32", 0, 0x01, false},   // nowhere
        {"SysListView32", -1, 0x06, false},  // no item
        {"SysTreeView32", 0x5000, 0x02, true},  {"SysTreeView32", 0x5000, 0x04, true},
        {"SysTreeView32", 0x5000, 0x40, false},  // state icon (check box)
        {"SysTreeView32", 0x5000, 0x10, false},  // expand button
        {"SysTreeView32", 0x5000, 0x08, false},  // indent
        {"SysTreeView32", 0x5000, 0x20, false},  // right of the label
        {"SysTreeView32", 0, 0x06, false},       // no item
    };
    for (const HitCase& c : cases) {
        FakeWindow model;
        model.className = c.className;
        model.hitResult = c.result;
        model.hitFlags = c.flags;
        const WindowHandle window = FakeAddWindow(model);
        const ControlKind kind = model.className == "SysTreeView32" ? kTreeView : kListView;
        intptr_t item = 0;
        EXPECT_EQ(ItemAtPoint(window, kind, 10, 20, item), c.onItem)
            << c.className << " result " << c.result << " flags " << c.flags;
        if (c.onItem) EXPECT_EQ(item, c.result);
    }
}

TEST_F(EngineTest, HitTestSendsThePointWithZeroWParam) {
    const WindowHandle window = AddWindow("SysTreeView32");
    intptr_t item = 0;
    ItemAtPoint(window, kTreeView, 65533, 7, item);
    EXPECT_EQ(FakeLastHitPoint().x, 65533);
    EXPECT_EQ(FakeLastHitPoint().y, 7);
    ASSERT_EQ(FakeMessages(kTvmHitTest).size(), 1u);
    EXPECT_EQ(FakeMessages(kTvmHitTest)[0].wParam, 0u);
}

TEST_F(EngineTest, OtherKindsAreAskedNothing) {
    const WindowHandle header = AddWindow("SysHeader32");
    intptr_t item = 0;
    for (ControlKind kind : {kNone, kHeader, kToolbar}) EXPECT_FALSE(ItemAtPoint(header, kind, 1, 1, item));
    EXPECT_TRUE(FakeCalls().empty());
}

}  // namespace
