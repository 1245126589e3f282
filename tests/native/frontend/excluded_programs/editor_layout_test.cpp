#include <gtest/gtest.h>

#include "excluded_programs/editor_layout.h"
#include "ground/language_choice.h"

namespace {

TEST(EditorLayout, TheControlsInKeyboardOrderWithTheirCaptionsInsideTheWindow) {
    UseLanguage(kJapanese);
    const struct {
        EditorId id;
        EditorControlKind kind;
        const wchar_t* caption;
    } expected[] = {
        {kEditorLabel, EditorControlKind::Label,
         L"次のプログラムでは何も変えません\n(1 行に 1 つ。* と ? が使えます):"},
        {kEditorList, EditorControlKind::ListEdit, L""},
        {kEditorAdd, EditorControlKind::Button, L"実行中のプログラムから追加(&R)..."},
        {kEditorOk, EditorControlKind::DefaultButton, L"OK"},
        {kEditorCancel, EditorControlKind::Button, L"キャンセル"},
    };
    ASSERT_EQ(kEditorRowCount, sizeof expected / sizeof expected[0]);
    EXPECT_EQ(kEditorOk, 1) << "IDOK";
    EXPECT_EQ(kEditorCancel, 2) << "IDCANCEL";
    EXPECT_EQ(Text(kEditorTitle), L"除外するプログラム");
    for (size_t i = 0; i < kEditorRowCount; ++i) {
        const EditorRow& row = kEditorLayout[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.id, expected[i].id);
        EXPECT_EQ(row.kind, expected[i].kind);
        EXPECT_EQ(Text(row.caption), expected[i].caption);
        EXPECT_GT(row.rect.left, 0);
        EXPECT_GT(row.rect.top, 0);
        EXPECT_LT(row.rect.left + row.rect.width, kEditorClientWidthTwips);
        EXPECT_LT(row.rect.top + row.rect.height, kEditorClientHeightTwips);
        for (size_t j = 0; j < i; ++j) {
            const TwipsRect& a = kEditorLayout[j].rect;
            const TwipsRect& b = row.rect;
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                               b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << "overlaps row " << j;
        }
    }
}

}  // namespace
