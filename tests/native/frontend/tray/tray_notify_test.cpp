#include "tray/tray_notify.h"
#include "ground/language_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TrayTip, TitleThenOneNulThenBlanksToTheEnd) {
    UseLanguage(kJapanese);
    struct Case {
        std::wstring title;
        std::size_t kept;  // UTF-16 units of the title in the field
    };
    const Case cases[] = {
        {L"TOLVANI", 7},
        {L"TOLVANI (管理者) (一時停止中)", 21},
        {L"", 0},
        {std::wstring(63, L'x'), 63},
        {std::wstring(64, L'y'), 63},  // too long: cut so the NUL still fits
        {std::wstring(200, L'字'), 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.size());
        const TrayTipField field = MakeTrayTip(c.title);
        EXPECT_EQ(std::wstring(field.data(), c.kept), c.title.substr(0, c.kept));
        EXPECT_EQ(field[c.kept], L'\0');
        for (std::size_t i = c.kept + 1; i < field.size(); ++i) EXPECT_EQ(field[i], L' ') << i;
    }
}

TEST(TrayNotification, LowWordOfLParamIsTheMouseMessage) {
    UseLanguage(kJapanese);
    const uint32_t cases[][2] = {
        {0x00000203, 0x203}, {0x00000204, 0x204},  {0x12340204, 0x204},  // the high word never leaks into the message
        {0xFFFF0200, 0x200}, {0x0000FFFF, 0xFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(TrayMessageFromLParam(c[0]), c[1]) << std::hex << c[0];
}

TEST(TrayNotification, TheTipSaysElevatedThenPaused) {
    UseLanguage(kJapanese);
    EXPECT_EQ(TrayTipText(L"TOLVANI", false, false), L"TOLVANI");
    EXPECT_EQ(TrayTipText(L"TOLVANI", true, false), L"TOLVANI (管理者)");
    EXPECT_EQ(TrayTipText(L"TOLVANI", false, true), L"TOLVANI (一時停止中)");
    EXPECT_EQ(TrayTipText(L"TOLVANI", true, true), L"TOLVANI (管理者) (一時停止中)");
}

TEST(TrayNotification, HiddenLeftDoubleClickShowsShownLeftClickToo_RightButtonDownPopsTheMenu) {
    UseLanguage(kJapanese);
    const struct {
        uint32_t message;
        TrayAction hidden, shown;
    } cases[] = {
        {0x200, TrayAction::None, TrayAction::None},              // move over the icon
        {0x201, TrayAction::None, TrayAction::None},              // left down
        {0x202, TrayAction::None, TrayAction::ShowWindow},        // left up: a click
        {0x203, TrayAction::ShowWindow, TrayAction::ShowWindow},  // left double-click
        {0x204, TrayAction::PopupMenu, TrayAction::PopupMenu},    // right down
        {0x205, TrayAction::None, TrayAction::None},              // right up
        {0x206, TrayAction::None, TrayAction::None},              // right double-click
        {0x207, TrayAction::None, TrayAction::None},              // middle down
        {0x10203, TrayAction::None, TrayAction::None},            // not a 16-bit message
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrayActionFor(c.message, false), c.hidden) << std::hex << c.message;
        EXPECT_EQ(TrayActionFor(c.message, true), c.shown) << std::hex << c.message;
    }
}

}  // namespace
