// Tree-view check boxes through a run of records: the ones the engine gave go with
// their state image list once the engine takes the style away; the ones a program
// gave its own tree keep their list, whatever the records do to the style bit.
#include <string>
#include <vector>

#include "engine_test.h"
#include "paint_rules.h"
#include "window_messages.h"

namespace {

constexpr uint32_t kCheckBoxes = kTvsCheckBoxes;
constexpr intptr_t kProgramsList = 0x7E57;

enum class Tree { Plain, OwnCheckBoxes, OwnListWithoutTheStyle };

struct GivenCase {
    const char* what;
    Tree tree;
    std::vector<int32_t> records;  // dwTVExStyle of each record painted, boTVFlag on
    bool listAtTheEnd;
    size_t listsFreed;
    // After the record of this index the program sets a state image list of its own
    // in the tree (TVM_SETIMAGELIST); -1: never.
    int programSetsItsListAfter = -1;
};

const GivenCase kCases[] = {
    {"given, then cleared", Tree::Plain, {0x1300, 0}, false, 1},
    {"given, cleared, given again, cleared", Tree::Plain, {0x1100, 0, 0x0100, 0x1000}, false, 2},
    {"given and kept", Tree::Plain, {0x0100, 0x1100}, true, 0},
    {"never given", Tree::Plain, {0x1200, 0}, false, 0},
    {"the program's own, cleared", Tree::OwnCheckBoxes, {0x1300, 0}, true, 0},
    {"the program's own, taken and given back, cleared", Tree::OwnCheckBoxes, {0, 0x0100, 0}, true, 0},
    {"a list of the program's, the style given and cleared", Tree::OwnListWithoutTheStyle, {0x0100, 0}, true, 0},
    {"given, the program's own list set in its place, cleared", Tree::Plain, {0x0100, 0}, true, 0, 0},
    {"given, the program's own list set, cleared, given again over it, cleared",
     Tree::Plain,
     {0x1100, 0x1000, 0x0100, 0},
     true,
     0,
     0},
};

TEST_F(EngineTest, CheckBoxesTheEngineGaveGoWithTheirListOthersKeepTheirs) {
    for (const GivenCase& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeReset();
        FakeWindow model;
        model.className = "SysTreeView32";
        if (c.tree == Tree::OwnCheckBoxes) model.style = kCheckBoxes;
        if (c.tree != Tree::Plain) model.stateImageList = kProgramsList;
        const WindowHandle tree = FakeAddWindow(model);
        std::vector<intptr_t> made;
        for (size_t i = 0; i < c.records.size(); ++i) {
            const int32_t record = c.records[i];
            StyleSettings settings = {};
            settings.boTVFlag = 1;
            settings.dwTVExStyle = record;
            ApplyPaintRules(settings, tree);
            if (static_cast<int>(i) == c.programSetsItsListAfter) {
                PlatformSend(tree, kTvmSetImageList, kTvsilState, kProgramsList);
            }
            const intptr_t list = FakeWindowAt(tree).stateImageList;
            if (list != 0 && list != kProgramsList && (made.empty() || made.back() != list)) made.push_back(list);
            EXPECT_EQ((FakeWindowAt(tree).style & kCheckBoxes) != 0, (record & kCheckBoxes) != 0);
        }
        EXPECT_EQ(FakeWindowAt(tree).stateImageList != 0, c.listAtTheEnd);
        EXPECT_EQ(FakeDestroyedImageLists().size(), c.listsFreed);
        for (size_t i = 0; i < FakeDestroyedImageLists().size() && i < made.size(); ++i) {
            EXPECT_EQ(FakeDestroyedImageLists()[i], made[i]) << "freed a list the control had not made for the engine";
        }
        for (const intptr_t freed : FakeDestroyedImageLists()) EXPECT_NE(freed, kProgramsList);
        EXPECT_FALSE(FakeWindowAt(tree).givenCheckBoxes != 0 && (FakeWindowAt(tree).style & kCheckBoxes) == 0)
            << "the mark outlived the check boxes";
    }
}

// A paint that finds the style as wanted asks nothing about check boxes.
TEST_F(EngineTest, APaintThatChangesNoStyleAsksNothingOfTheMark) {
    FakeWindow model;
    model.className = "SysTreeView32";
    const WindowHandle tree = FakeAddWindow(model);
    StyleSettings settings = {};
    settings.boTVFlag = 1;
    settings.dwTVExStyle = 0x1100;
    ApplyPaintRules(settings, tree);
    const intptr_t given = FakeWindowAt(tree).givenCheckBoxes;
    ASSERT_NE(given, 0);
    FakeReset();
    model.style = 0x1100;
    model.stateImageList = given;
    model.givenCheckBoxes = given;
    const WindowHandle painted = FakeAddWindow(model);
    ApplyPaintRules(settings, painted);
    EXPECT_EQ(FakeCount(FakeCall::kGivenCheckBoxes) + FakeCount(FakeCall::kSetGivenCheckBoxes) +
                  static_cast<int>(FakeMessages(kTvmGetImageList).size()),
              0);
}

}  // namespace
