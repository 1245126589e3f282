#include "engine_test.h"
#include "styles/control_kind.h"

namespace {

struct ClassCase {
    const char* className;
    ControlKind kind;
};

const ClassCase kClassCases[] = {
    {"SysListView32", kListView},
    {"SysTreeView32", kTreeView},
    {"ToolbarWindow32", kToolbar},
    {"SysTabControl32", kTabControl},
    {"SysHeader32", kHeader},
    {"msctls_progress32", kProgressBar},
    {"msctls_trackbar32", kTrackBar},
    {"syslistview32", kNone},  // letter case counts
    {"MSCTLS_PROGRESS32", kNone},
    {"SysListView32Ex", kNone},  // derived under a name of its own
    {"SysListView3", kNone},
    {"Button", kNone},
    {"", kNone},
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << '"' << c.className << '"'; }

class ClassifyWindowTest : public EngineTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassifyWindowTest, GivesTheKindOfTheExactClassName) {
    const WindowHandle window = AddWindow(GetParam().className);
    EXPECT_EQ(ClassifyWindow(window, true), GetParam().kind);
    EXPECT_EQ(ClassifyWindow(window, false), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(AllClasses, ClassifyWindowTest, ::testing::ValuesIn(kClassCases));

TEST_F(EngineTest, ClassifyHiddenWindowIsNoneWithoutReadingItsClass) {
    const WindowHandle window = AddWindow("SysListView32", 0, false);
    EXPECT_EQ(ClassifyWindow(window, true), kNone);
    EXPECT_EQ(FakeCount(FakeCall::kGetClassName), 0);
    EXPECT_EQ(ClassifyWindow(window, false), kListView);
}

TEST_F(EngineTest, ClassifyWindowInsideHiddenParentIsNone) {
    const WindowHandle grandparent = AddWindow("#32770", 0, false);
    FakeWindow parent;
    parent.className = "Static";
    parent.parent = grandparent;
    FakeWindow child;
    child.className = "SysTreeView32";
    child.parent = FakeAddWindow(parent);
    EXPECT_EQ(ClassifyWindow(FakeAddWindow(child), true), kNone);
}

TEST_F(EngineTest, ClassifyUnreadableOrVanishedWindowIsNone) {
    EXPECT_EQ(ClassifyWindow(nullptr, false), kNone);
    FakeWindow window;
    window.className = "SysListView32";
    window.callsUntilGone = 1;  // visible at the test, gone when the name is read
    EXPECT_EQ(ClassifyWindow(FakeAddWindow(window), true), kNone);
    EXPECT_EQ(FakeCount(FakeCall::kCompareNames), 0);
}

TEST_F(EngineTest, ClassifyLongClassNameStaysInsideTheNameBuffer) {
    const std::string longName = "SysListView32" + std::string(200, 'x');
    EXPECT_EQ(ClassifyWindow(AddWindow(longName.c_str()), false), kNone);
}

}  // namespace
