// Column auto-width: a report view that gets the focus fits its columns.
#include <gtest/gtest.h>

#include <vector>

#include "control_probe.h"
#include "engine_session.h"
#include "wait_until.h"

namespace {

using namespace gallery;

const int kMisfitWidths[] = {220, 12, 30};

void setWidths(HWND list, const int* widths) {
    for (int c = 0; c < 3; ++c) SendMessageA(list, LVM_SETCOLUMNWIDTH, c, widths[c]);
}

TEST(AutoWidth, FocusingAReportViewFitsEveryColumnToItsContents) {
    EngineSession& s = EngineSession::get();
    ASSERT_TRUE(s.hookedWithEveryFeature());
    HWND list = s.control(kReportList);
    s.gallery().send(kFocusControl, kTree);
    setWidths(list, kMisfitWidths);
    ASSERT_EQ(e2e::columnWidths(list), std::vector<int>(std::begin(kMisfitWidths), std::end(kMisfitWidths)));

    s.gallery().send(kFocusControl, kReportList);
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::columnWidths(list)[1] != kMisfitWidths[1]; }));
    std::vector<int> fitted = e2e::columnWidths(list);
    for (int c = 0; c < 3; ++c) EXPECT_NE(fitted[c], kMisfitWidths[c]) << "column " << c;

    // Fitting again must change nothing: the focus left them fitted to their contents.
    for (int c = 0; c < 3; ++c) SendMessageA(list, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
    EXPECT_EQ(e2e::columnWidths(list), fitted);
}

}  // namespace
