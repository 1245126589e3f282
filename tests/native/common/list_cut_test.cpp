#include "common/list_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::wstring kFiller(kExcludedProgramsCapacity - 2, L'a');

TEST(ExcludedListCut, ALongListIsCutAtTheLastSeparatorThatFits) {
    const struct {
        const char* what;
        std::wstring list;
        size_t kept;
    } cases[] = {
        {"empty", L"", 0},
        {"short", L"a.exe|b.exe", 11},
        {"exactly the capacity", kFiller + L"|b", kExcludedProgramsCapacity},
        {"an entry crossing the limit", kFiller + L"|*tool.exe|calc.exe", kExcludedProgramsCapacity - 2},
        {"a separator just past the limit", kFiller + L"ab|calc.exe", kExcludedProgramsCapacity},
        {"a separator as the last character that fits", kFiller + L"a|calc.exe", kExcludedProgramsCapacity - 1},
        {"one entry longer than the capacity", std::wstring(100000, L'x'), 0},
        {"separators only", std::wstring(100000, L'|'), kExcludedProgramsCapacity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WholeEntriesLength(c.list.data(), c.list.size()), c.kept);
    }
}

// The list's buffer ends one past the capacity: the sanitizer reports a read beyond it.
TEST(ExcludedListCut, ReadsNoFurtherThanOnePastTheCapacity) {
    std::vector<wchar_t> list(kExcludedProgramsCapacity + 1, L'a');
    list[10] = kExcludedSeparator;
    EXPECT_EQ(WholeEntriesLength(list.data(), 100000), 10u);
}

}  // namespace
