// The rules' editor and its rule dialog as their tables give them.
#include "program_rules/rules_layout.h"
#include "ground/feature_captions.h"
#include "ground/language_choice.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <string>
#include <vector>

namespace {

struct Expected {
    RulesId id;
    EditorControlKind kind;
    const wchar_t* caption;
};

void ExpectRows(const RulesWindowLayout& layout, const std::vector<Expected>& expected) {
    ASSERT_EQ(layout.count, expected.size());
    for (size_t i = 0; i < layout.count; ++i) {
        const RulesRow& row = layout.rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.id, expected[i].id);
        EXPECT_EQ(row.kind, expected[i].kind);
        EXPECT_EQ(Text(row.caption), expected[i].caption);
        EXPECT_GT(row.rect.left, 0);
        EXPECT_GT(row.rect.top, 0);
        EXPECT_LT(row.rect.left + row.rect.width, layout.clientWidthTwips);
        EXPECT_LT(row.rect.top + row.rect.height, layout.clientHeightTwips);
        for (size_t j = 0; j < i; ++j) {
            const TwipsRect& a = layout.rows[j].rect;
            const TwipsRect& b = row.rect;
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                               b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << "overlaps row " << j;
        }
    }
}

RulesId Feature(int i) { return static_cast<RulesId>(kRuleFirstFeature + i); }

TEST(RulesLayout, TheEditorsControlsInKeyboardOrder) {
    UseLanguage(kJapanese);
    EXPECT_EQ(kRulesOk, 1) << "IDOK";
    EXPECT_EQ(kRulesCancel, 2) << "IDCANCEL";
    EXPECT_EQ(Text(kRulesEditorLayout.title), L"プログラムごとの機能");
    ExpectRows(kRulesEditorLayout, {
                                       {kRulesLabel, EditorControlKind::LiteralLabel,
                                        L"規則 (プログラムに一致する最後の規則が、使う機能を決めます):"},
                                       {kRulesList, EditorControlKind::List, L""},
                                       {kRulesAdd, EditorControlKind::Button, L"追加(&A)..."},
                                       {kRulesEdit, EditorControlKind::Button, L"編集(&E)..."},
                                       {kRulesDelete, EditorControlKind::Button, L"削除(&X)"},
                                       {kRulesUp, EditorControlKind::Button, L"上へ(&U)"},
                                       {kRulesDown, EditorControlKind::Button, L"下へ(&N)"},
                                       {kRulesCheck, EditorControlKind::Button, L"確認するプログラム(&C)..."},
                                       {kRulesCheckLine, EditorControlKind::LiteralLabel, L""},
                                       {kRulesOk, EditorControlKind::DefaultButton, L"OK"},
                                       {kRulesCancel, EditorControlKind::Button, L"キャンセル"},
                                   });
}

// The feature boxes in the value's order of names, so that box i is kFeatureNames[i].
TEST(RulesLayout, TheRuleDialogsControlsInKeyboardOrder) {
    UseLanguage(kJapanese);
    EXPECT_EQ(Text(kRuleDialogLayout.title), L"規則の編集");
    EXPECT_EQ(Text(kRuleAddTitle), L"規則の追加");
    ExpectRows(kRuleDialogLayout,
               {
                   {kRulePatternLabel, EditorControlKind::LiteralLabel,
                    L"プログラム (ファイル名かフルパス。* と ? が使えます):"},
                   {kRulePattern, EditorControlKind::Edit, L""},
                   {kRulePick, EditorControlKind::Button, L"実行中のプログラムから選択(&F)..."},
                   {kRuleFeaturesLabel, EditorControlKind::LiteralLabel, L"このプログラムで使う機能:"},
                   {Feature(0), EditorControlKind::CheckBox, L"ツリービュー(&T)"},
                   {Feature(1), EditorControlKind::CheckBox, L"リストビュー(&L)"},
                   {Feature(2), EditorControlKind::CheckBox, L"ツールバー(&O)"},
                   {Feature(3), EditorControlKind::CheckBox, L"タブ(&B)"},
                   {Feature(4), EditorControlKind::CheckBox, L"ヘッダ(&D)"},
                   {Feature(5), EditorControlKind::CheckBox, L"プログレスバー(&P)"},
                   {Feature(6), EditorControlKind::CheckBox, L"トラックバー(&R)"},
                   {Feature(7), EditorControlKind::CheckBox, L"シングルクリック(&S)"},
                   {Feature(8), EditorControlKind::CheckBox, L"メニュー(&M)"},
                   {Feature(9), EditorControlKind::CheckBox, L"列幅自動調整(&W)"},
                   {kRulesOk, EditorControlKind::DefaultButton, L"OK"},
                   {kRulesCancel, EditorControlKind::Button, L"キャンセル"},
               });
}

TEST(RulesLayout, EachFeatureShowsByItsBoxsCaptionWithoutTheAccessKey) {
    UseLanguage(kJapanese);
    const wchar_t* const names[kFeatureCount] = {L"TV", L"LV", L"TB",    L"TC",   L"HD",
                                                 L"PB", L"TR", L"CLICK", L"MENU", L"WIDTH"};
    for (int i = 0; i < kFeatureCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(kFeatureNames[i].name, names[i]);
        EXPECT_EQ(kFeatureCaptions[i].feature, kFeatureNames[i].feature);
        const std::wstring box = Text(kRuleDialogLayout.rows[4 + i].caption);
        ASSERT_EQ(kRuleDialogLayout.rows[4 + i].id, Feature(i));
        EXPECT_EQ(box.substr(0, box.size() - 4), Text(kFeatureCaptions[i].shown));
        EXPECT_EQ(box.substr(box.size() - 4, 2), L"(&");
        // In English the access key is a letter of the name itself.
        UseLanguage(kEnglish);
        std::wstring english = Text(kRuleDialogLayout.rows[4 + i].caption);
        english.erase(english.find(L'&'), 1);
        EXPECT_EQ(english, Text(kFeatureCaptions[i].shown));
        UseLanguage(kJapanese);
    }
}

wchar_t AccessKey(TextId id) {
    for (const wchar_t* c = Text(id).c_str(); *c != L'\0'; ++c) {
        if (c[0] == L'&' && c[1] != L'\0' && c[1] != L'&') return static_cast<wchar_t>(std::towupper(c[1]));
    }
    return 0;
}

TEST(RulesLayout, AccessKeysAreUniqueInEachWindowAndEveryButtonButOkAndCancelHasOne) {
    UseLanguage(kJapanese);
    for (const LanguageId language : {kJapanese, kEnglish})
        for (const RulesWindowLayout* layout : {&kRulesEditorLayout, &kRuleDialogLayout}) {
            UseLanguage(language);
            SCOPED_TRACE(testing::PrintToString(Text(layout->title)));
            std::map<wchar_t, int> owners;
            for (size_t i = 0; i < layout->count; ++i) {
                const RulesRow& row = layout->rows[i];
                const wchar_t key = AccessKey(row.caption);
                const bool needsOne =
                    (row.kind == EditorControlKind::Button || row.kind == EditorControlKind::CheckBox) &&
                    row.id != kRulesCancel;
                EXPECT_EQ(key != 0, needsOne) << "row " << i;
                if (key == 0) continue;
                const auto placed = owners.emplace(key, row.id);
                EXPECT_TRUE(placed.second) << "row " << i << " and id " << placed.first->second;
            }
        }
}

}  // namespace
