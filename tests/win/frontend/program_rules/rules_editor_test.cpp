// The editor of the program rules, opened from the menu command in the loaded program:
// its list, the rule dialog, the check line, and what OK and Cancel do to the file.
#include "program_rules/rules_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beside_notepad.h"
#include "ground/ansi_text.h"
#include "lifecycle_fixture.h"
#include "program_rules/rule_dialog.h"
#include "program_rules/rules_layout.h"
#include "settings/logon_name.h"
#include "unwritable_settings_file.h"
#include "window/settings_window.h"
#include "window_texts.h"

namespace {

std::wstring Section() { return FromAnsi(GetLogonName()); }

void WriteRules(const wchar_t* value) {
    WritePrivateProfileStringW(Section().c_str(), L"ProgramRules", value, IniPath().c_str());
}

// The key's value as the file holds it, or "(none)".
std::wstring StoredRules() {
    wchar_t value[8192];
    GetPrivateProfileStringW(Section().c_str(), L"ProgramRules", L"(none)", value, 8192, IniPath().c_str());
    return value;
}

HWND OpenFromMenu() {
    SendCommand(settings_window::Window(), IDM_PROGRAM_RULES);
    Pump();
    return ProgramRulesEditor();
}

HWND Item(int id) { return GetDlgItem(ProgramRulesEditor(), id); }
HWND DialogItem(int id) { return GetDlgItem(RuleDialog(), id); }

void ClickItem(int id) { SendMessageW(Item(id), BM_CLICK, 0, 0); }
void ClickDialogItem(int id) { SendMessageW(DialogItem(id), BM_CLICK, 0, 0); }

std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    HWND list = Item(kRulesList);
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[4200] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        rows.push_back(text);
    }
    return rows;
}

void Select(int row) { SendMessageW(Item(kRulesList), LB_SETCURSEL, row, 0); }

uint32_t CheckedBoxes() {
    uint32_t features = 0;
    for (int i = 0; i < kFeatureCount; ++i) {
        if (SendMessageW(DialogItem(kRuleFirstFeature + i), BM_GETCHECK, 0, 0) == BST_CHECKED)
            features |= kFeatureNames[i].feature;
    }
    return features;
}

void CheckBoxes(uint32_t features) {
    for (int i = 0; i < kFeatureCount; ++i) {
        const bool on = (features & kFeatureNames[i].feature) != 0;
        SendMessageW(DialogItem(kRuleFirstFeature + i), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// Through the rule dialog: its pattern typed, its boxes set, its OK.
void FillRule(const wchar_t* pattern, uint32_t features) {
    ASSERT_NE(RuleDialog(), nullptr);
    SetWindowTextW(DialogItem(kRulePattern), pattern);
    CheckBoxes(features);
    ClickDialogItem(kRulesOk);
    Pump();
}

void Press(HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
    Pump();
}

int WindowCount(const wchar_t* className) {
    int count = 0;
    for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, className, nullptr)) != nullptr;) ++count;
    return count;
}

TEST(RulesEditor, OpensFromTheMenuAfterTheExcludedProgramsWithTheFilesRulesAndOnlyOnce) {
    const StyleSettings file{};
    LiveForm form(&file);
    HMENU menu = settings_window::PopupMenu();
    int excluded = -1;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuItemID(menu, i) == IDM_EXCLUDED_PROGRAMS) excluded = i;
    }
    ASSERT_GE(excluded, 0);
    EXPECT_EQ(GetMenuItemID(menu, excluded + 1), static_cast<UINT>(IDM_PROGRAM_RULES));
    wchar_t caption[64] = {};
    GetMenuStringW(menu, excluded + 1, caption, 64, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"プログラムごとの機能(&F)...");

    WriteRules(L"*>| notepad.exe > lv,click |broken|a.exe>LV,FOO||winefile.exe>");
    HWND editor = OpenFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsWindowVisible(editor));
    EXPECT_EQ(TextOf(editor), L"プログラムごとの機能");
    EXPECT_EQ(GetWindow(editor, GW_OWNER), form.window());
    const std::vector<std::wstring> rows = {L"*\tなし", L"notepad.exe\tリストビュー、シングルクリック",
                                            L"broken\t(無効)", L"a.exe>LV,FOO\t(無効)", L"winefile.exe\tなし"};
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(GetFocus(), Item(kRulesList));

    SetFocus(form.window());
    EXPECT_EQ(OpenFromMenu(), editor) << "the open one comes to the front";
    EXPECT_EQ(WindowCount(L"TolvaniProgramRules"), 1);
    EXPECT_EQ(GetForegroundWindow(), editor);
    EXPECT_EQ(EngineLog().size(), kStartCalls) << "opening calls nothing";

    const std::string before = ReadBytes(IniPath());
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(ProgramRulesEditor(), nullptr);
    EXPECT_EQ(ReadBytes(IniPath()), before) << "an OK that changes nothing writes nothing";

    ASSERT_NE(OpenFromMenu(), nullptr);
    ClickItem(kRulesAdd);
    FillRule(L"new.exe", kFeatureTreeView);
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(StoredRules(), L"*>|notepad.exe > lv,click|broken|a.exe>LV,FOO|winefile.exe>|new.exe>TV")
        << "untouched entries are written as they were, the blank one left out";
}

// 200 rules in 4,199 characters: the 195 that end within 4,096 are read, and the
// editor says so; an OK that changes nothing leaves all 200 in the file.
TEST(RulesEditor, AValueOverTheLimitIsSaidAsItOpensAndOnlyAChangeWritesItCut) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < 200; ++i) entries.push_back(L"prog_" + std::to_wstring(100 + i) + L"_xxxx.exe>TV");
    std::wstring value;
    for (const std::wstring& entry : entries) value += (value.empty() ? L"" : L"|") + entry;
    ASSERT_EQ(value.size(), 4199u);
    std::wstring kept = value.substr(0, 195 * 21 - 1);
    const StyleSettings file{};
    LiveForm form(&file);
    WriteRules(value.c_str());
    const std::string before = ReadBytes(IniPath());
    HWND editor = OpenFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Rows().size(), 195u);
    ASSERT_EQ(Recorded().messageBox.size(), 1u);
    const MessageBoxCall& shown = Recorded().messageBox[0];
    EXPECT_EQ(shown.owner, editor);
    EXPECT_EQ(shown.caption, L"プログラムごとの機能");
    EXPECT_EQ(shown.text, L"設定ファイルの規則が 4096 文字を超えているため、収まる規則だけを読み込みました。");
    EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));

    ClickItem(kRulesAdd);
    FillRule(L"new.exe", kFeatureListView);
    Select(195);
    ClickItem(kRulesDelete);
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(ProgramRulesEditor(), nullptr);
    EXPECT_EQ(ReadBytes(IniPath()), before) << "a rule added and deleted again is no change";
    ASSERT_EQ(EngineLog().size(), kStartCalls + 1) << "the engine still gets the rules";
    EXPECT_EQ(EngineLog().back().text, kept);

    ASSERT_NE(OpenFromMenu(), nullptr);
    EXPECT_EQ(Recorded().messageBox.size(), 2u) << "said at each opening";
    Select(194);
    ClickItem(kRulesDelete);
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(ProgramRulesEditor(), nullptr);
    kept.resize(194 * 21 - 1);
    EXPECT_EQ(StoredRules(), kept) << "a change writes what the list shows";
}

// One session of edits, each step's list checked, then what OK writes in that order.
TEST(RulesEditor, AddEditDeleteAndMovesChangeTheOrderAndOkWritesExactlyThat) {
    const StyleSettings file{};
    LiveForm form(&file);
    WriteRules(L"a.exe>TV|b.exe>LV|c.exe>");
    ASSERT_NE(OpenFromMenu(), nullptr);
    const struct {
        const char* step;
        void (*act)();
        std::vector<std::wstring> rows;
    } steps[] = {
        {"add",
         [] {
             ClickItem(kRulesAdd);
             EXPECT_EQ(TextOf(RuleDialog()), L"規則の追加");
             EXPECT_EQ(TextOf(DialogItem(kRulePattern)), L"");
             EXPECT_EQ(CheckedBoxes(), 0u);
             FillRule(L"\"C:\\Tools\\d.exe\"", kFeatureSingleClick | kFeatureListView);
         },
         {L"a.exe\tツリービュー", L"b.exe\tリストビュー", L"c.exe\tなし",
          L"C:\\Tools\\d.exe\tリストビュー、シングルクリック"}},
        {"up from the last",
         [] { ClickItem(kRulesUp); },
         {L"a.exe\tツリービュー", L"b.exe\tリストビュー", L"C:\\Tools\\d.exe\tリストビュー、シングルクリック",
          L"c.exe\tなし"}},
        {"edit the first",
         [] {
             Select(0);
             ClickItem(kRulesEdit);
             EXPECT_EQ(TextOf(RuleDialog()), L"規則の編集");
             EXPECT_EQ(TextOf(DialogItem(kRulePattern)), L"a.exe");
             EXPECT_EQ(CheckedBoxes(), static_cast<uint32_t>(kFeatureTreeView));
             FillRule(L"a*.exe", kFeatureMenu | kFeatureAutoWidth);
         },
         {L"a*.exe\tメニュー、列幅自動調整", L"b.exe\tリストビュー",
          L"C:\\Tools\\d.exe\tリストビュー、シングルクリック", L"c.exe\tなし"}},
        {"up from the top stays",
         [] { ClickItem(kRulesUp); },
         {L"a*.exe\tメニュー、列幅自動調整", L"b.exe\tリストビュー",
          L"C:\\Tools\\d.exe\tリストビュー、シングルクリック", L"c.exe\tなし"}},
        {"down",
         [] { ClickItem(kRulesDown); },
         {L"b.exe\tリストビュー", L"a*.exe\tメニュー、列幅自動調整",
          L"C:\\Tools\\d.exe\tリストビュー、シングルクリック", L"c.exe\tなし"}},
        {"delete the second",
         [] { ClickItem(kRulesDelete); },
         {L"b.exe\tリストビュー", L"C:\\Tools\\d.exe\tリストビュー、シングルクリック", L"c.exe\tなし"}},
        {"a double click edits",
         [] {
             Select(2);
             SendMessageW(ProgramRulesEditor(), WM_COMMAND, MAKEWPARAM(kRulesList, LBN_DBLCLK),
                          reinterpret_cast<LPARAM>(Item(kRulesList)));
             EXPECT_EQ(TextOf(DialogItem(kRulePattern)), L"c.exe");
             FillRule(L"c.exe", kAllFeatures);
         },
         {L"b.exe\tリストビュー", L"C:\\Tools\\d.exe\tリストビュー、シングルクリック",
          L"c."
          L"exe\tツリービュー、リストビュー、ツールバー、タブ、ヘッダ、プログレスバー、トラックバー、シングルクリック、"
          L"メニュー、列幅自動調整"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(RuleDialog(), nullptr);
        EXPECT_EQ(Rows(), step.rows);
        EXPECT_EQ(StoredRules(), L"a.exe>TV|b.exe>LV|c.exe>") << "only OK writes";
    }
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(ProgramRulesEditor(), nullptr) << "OK closes it";
    EXPECT_EQ(StoredRules(), L"b.exe>LV|C:\\Tools\\d.exe>LV,CLICK|c.exe>TV,LV,TB,TC,HD,PB,TR,CLICK,MENU,WIDTH");
    EXPECT_NE(ReadBytes(IniPath()).find("boExitFlag=0"), std::string::npos) << "the other keys stay";
}

TEST(RulesEditor, DeletingEveryRuleRemovesTheKey) {
    const StyleSettings file{};
    LiveForm form(&file);
    WriteRules(L"a.exe>TV|b.exe>");
    ASSERT_NE(OpenFromMenu(), nullptr);
    Select(0);
    ClickItem(kRulesDelete);
    ClickItem(kRulesDelete);
    EXPECT_TRUE(Rows().empty());
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(StoredRules(), L"(none)");
}

TEST(RulesEditor, EditingAMalformedRuleStartsFromItsPatternAndMendsIt) {
    const StyleSettings file{};
    LiveForm form(&file);
    WriteRules(L"notepad.exe>LV,FOO|calc.exe");
    ASSERT_NE(OpenFromMenu(), nullptr);
    const struct {
        int row;
        const wchar_t* pattern;
    } cases[] = {{0, L"notepad.exe"}, {1, L"calc.exe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Select(c.row);
        ClickItem(kRulesEdit);
        EXPECT_EQ(TextOf(DialogItem(kRulePattern)), c.pattern);
        EXPECT_EQ(CheckedBoxes(), 0u);
        FillRule(c.pattern, kFeatureHeader);
    }
    ClickItem(kRulesOk);
    Pump();
    EXPECT_EQ(StoredRules(), L"notepad.exe>HD|calc.exe>HD");
}

TEST(RulesEditor, CancelTheCloseButtonAndEscWriteNothingAndTheRuleDialogsCancelKeepsTheList) {
    enum Route { CancelButton, CloseButton, EscInList, EscOnButton };
    const Route routes[] = {CancelButton, CloseButton, EscInList, EscOnButton};
    const StyleSettings file{};
    for (Route route : routes) {
        SCOPED_TRACE(route);
        LiveForm form(&file);
        WriteRules(L"old.exe>TV");
        HWND editor = OpenFromMenu();
        ASSERT_NE(editor, nullptr);
        const std::string before = ReadBytes(IniPath());
        Select(0);
        ClickItem(kRulesEdit);
        SetWindowTextW(DialogItem(kRulePattern), L"changed.exe");
        ClickDialogItem(kRulesCancel);
        Pump();
        EXPECT_EQ(RuleDialog(), nullptr);
        EXPECT_EQ(Rows(), std::vector<std::wstring>{L"old.exe\tツリービュー"});
        EXPECT_TRUE(IsWindowEnabled(editor)) << "the editor is given back";
        ClickItem(kRulesDelete);
        switch (route) {
            case CancelButton: ClickItem(kRulesCancel); break;
            case CloseButton: SendMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0); break;
            case EscInList:
                SetFocus(Item(kRulesList));
                Press(Item(kRulesList), VK_ESCAPE);
                break;
            case EscOnButton:
                SetFocus(Item(kRulesAdd));
                Press(Item(kRulesAdd), VK_ESCAPE);
                break;
        }
        Pump();
        EXPECT_EQ(ProgramRulesEditor(), nullptr);
        EXPECT_FALSE(IsWindow(editor));
        EXPECT_EQ(ReadBytes(IniPath()), before);
        EXPECT_EQ(EngineLog().size(), kStartCalls);
        EXPECT_TRUE(IsWindow(form.window())) << "the program goes on";
    }
}

// The rule dialog stands for a modal one: the editor takes no input while it is open,
// and the program's loop gives the dialog its keys.
TEST(RulesEditor, TheRuleDialogHoldsTheEditorAndTakesEnterAndEsc) {
    const StyleSettings file{};
    LiveForm form(&file);
    HWND editor = OpenFromMenu();
    ASSERT_NE(editor, nullptr);
    ClickItem(kRulesAdd);
    HWND dialog = RuleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), editor);
    EXPECT_FALSE(IsWindowEnabled(editor));
    EXPECT_EQ(GetFocus(), DialogItem(kRulePattern));
    EXPECT_EQ(OpenFromMenu(), editor);
    EXPECT_EQ(GetForegroundWindow(), dialog) << "the open rule comes to the front";

    SetWindowTextW(DialogItem(kRulePattern), L"a.exe");
    Press(DialogItem(kRulePattern), VK_TAB);
    EXPECT_EQ(GetFocus(), DialogItem(kRulePick));
    Press(DialogItem(kRulePick), VK_TAB);
    EXPECT_EQ(GetFocus(), DialogItem(kRuleFirstFeature));
    Press(DialogItem(kRuleFirstFeature), VK_SPACE);
    Press(DialogItem(kRuleFirstFeature), VK_RETURN);
    EXPECT_EQ(RuleDialog(), nullptr) << "Enter is OK";
    EXPECT_TRUE(IsWindowEnabled(editor));
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"a.exe\tツリービュー"});

    ClickItem(kRulesAdd);
    SetWindowTextW(DialogItem(kRulePattern), L"b.exe");
    Press(DialogItem(kRulePattern), VK_ESCAPE);
    EXPECT_EQ(RuleDialog(), nullptr) << "Esc is Cancel";
    EXPECT_EQ(ProgramRulesEditor(), editor) << "and closes only the dialog";
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"a.exe\tツリービュー"});

    SetFocus(Item(kRulesList));
    Press(Item(kRulesList), VK_RETURN);
    EXPECT_EQ(ProgramRulesEditor(), nullptr) << "Enter in the list is OK";
    EXPECT_EQ(StoredRules(), L"a.exe>TV");
}

TEST(RulesEditor, TheRuleDialogRefusesWithAMessageWhatARuleCannotHold) {
    ASSERT_EQ(GetACP(), 1252u) << "this prefix's code page";
    const struct {
        const char* name;
        const wchar_t* typed;
        const wchar_t* text;
    } cases[] = {
        {"empty", L"  ", L"プログラムの名前を入力してください。"},
        {"empty quotes", L"\"\"", L"プログラムの名前を入力してください。"},
        {"a separator", L"a.exe|b.exe", L"名前に「|」は使えません:\na.exe|b.exe"},
        {"the features' mark", L"a.exe>LV", L"名前に「>」は使えません:\na.exe>LV"},
        {"a quote inside", L"\"my\"tool.exe\"", L"名前の途中に「\"」は使えません:\nmy\"tool.exe"},
        {"a Japanese name", L"メモ帳.exe",
         L"この名前には設定ファイルの文字コードで書けない文字があるため、保存できません:\nメモ帳.exe"},
    };
    const StyleSettings file{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file);
        WriteRules(L"old.exe>TV");
        ASSERT_NE(OpenFromMenu(), nullptr);
        ClickItem(kRulesAdd);
        HWND dialog = RuleDialog();
        SetWindowTextW(DialogItem(kRulePattern), c.typed);
        ClickDialogItem(kRulesOk);
        Pump();
        ASSERT_EQ(Recorded().messageBox.size(), 1u);
        const MessageBoxCall& shown = Recorded().messageBox[0];
        EXPECT_EQ(shown.owner, dialog);
        EXPECT_EQ(shown.caption, L"規則の追加");
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(RuleDialog(), dialog) << "still open, the text as typed";
        EXPECT_EQ(TextOf(DialogItem(kRulePattern)), c.typed);
        DWORD start = 0, end = 0;
        SendMessageW(DialogItem(kRulePattern), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(lstrlenW(c.typed))) << "selected for mending";
        EXPECT_EQ(Rows(), std::vector<std::wstring>{L"old.exe\tツリービュー"});
    }
}

// An OK whose rules the file cannot take keeps the editor open with them and says why:
// a value over the limit with its length; rules that did not reach the file would be
// gone at the next start, so the message names the file. The engine keeps the rules it
// has either way.
TEST(RulesEditor, AnOkTheFileCannotTakeKeepsTheEditorOpenWithTheRulesAndSaysWhy) {
    const std::wstring half = std::wstring(2045, L'a') + L">TV";  // 2,048 characters
    const std::wstring notSaved = L"規則を設定ファイルに保存できませんでした:\n" + IniPath();
    const struct {
        const char* name;
        std::wstring stored;                                     // the file's value; the editor shows one rule of it
        bool cutAsItOpens;                                       // and says so
        std::optional<UnwritableSettingsFile::Kind> unwritable;  // none: the file takes writes
        std::wstring added;                                      // the rule's pattern added before OK
        std::wstring said;
        void (*then)();  // what follows the refusal, or nullptr
    } cases[] = {
        {"over the limit", half + L"|" + half, true, std::nullopt, std::wstring(2045, L'a'),
         L"規則が長すぎます (4097 文字)。全体で 4096 文字までにしてください。",
         [] {
             Select(1);
             ClickItem(kRulesDelete);
             ClickItem(kRulesAdd);
             FillRule(std::wstring(2044, L'a').c_str(), kFeatureTreeView);
             ClickItem(kRulesOk);
             Pump();
             EXPECT_EQ(ProgramRulesEditor(), nullptr) << "4,096 characters are taken";
             EXPECT_EQ(StoredRules().size(), 4096u);
         }},
        {"held by another program without sharing", L"old.exe>TV", false, UnwritableSettingsFile::HeldWithoutSharing,
         L"new.exe", notSaved, nullptr},
        {"a folder in its place", L"old.exe>TV", false, UnwritableSettingsFile::FolderInItsPlace, L"new.exe", notSaved,
         nullptr},
    };
    const StyleSettings file{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file);
        WriteRules(c.stored.c_str());
        HWND editor = OpenFromMenu();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(Rows().size(), 1u) << "a value over the limit is cut at a whole entry";
        const size_t saidAsItOpens = Recorded().messageBox.size();
        ASSERT_EQ(saidAsItOpens, c.cutAsItOpens ? 1u : 0u);
        const std::string before = ReadBytes(IniPath());
        std::optional<UnwritableSettingsFile> unwritable;
        if (c.unwritable) {
            unwritable.emplace(*c.unwritable);
            ASSERT_TRUE(unwritable->made());
        }
        ClickItem(kRulesAdd);
        FillRule(c.added.c_str(), kFeatureTreeView);
        ClickItem(kRulesOk);
        Pump();
        ASSERT_EQ(Recorded().messageBox.size(), saidAsItOpens + 1);
        const MessageBoxCall& shown = Recorded().messageBox.back();
        EXPECT_EQ(shown.owner, editor);
        EXPECT_EQ(shown.caption, L"プログラムごとの機能");
        EXPECT_EQ(shown.text, c.said);
        EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(ProgramRulesEditor(), editor) << "still open with the rules";
        EXPECT_EQ(Rows().size(), 2u);
        EXPECT_EQ(GetFocus(), Item(kRulesList));
        if (!c.unwritable) {
            EXPECT_EQ(ReadBytes(IniPath()), before);
        }
        EXPECT_EQ(EngineLog().size(), kStartCalls);
        if (c.then != nullptr) {
            ASSERT_NO_FATAL_FAILURE(c.then());
        }
    }
}

TEST(RulesEditor, TheProgramsExitClosesAnOpenEditorAndRuleWithoutWriting) {
    const StyleSettings file{};
    LiveForm form(&file);
    WriteRules(L"old.exe>TV");
    HWND editor = OpenFromMenu();
    ClickItem(kRulesAdd);
    HWND dialog = RuleDialog();
    SetWindowTextW(DialogItem(kRulePattern), L"new.exe");
    SendCommand(form.window(), IDM_EXIT);
    Pump();
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(ProgramRulesEditor(), nullptr);
    EXPECT_EQ(RuleDialog(), nullptr);
    EXPECT_EQ(StoredRules(), L"old.exe>TV");
}

class RulesEditorBesideNotepad : public BesideNotepad {};

std::wstring CheckLine() { return TextOf(Item(kRulesCheckLine)); }

// The check follows the list as edited, before any OK, and matches by the full path.
TEST_F(RulesEditorBesideNotepad, TheCheckLineSaysWhichRuleDecidesForTheChosenProgram) {
    const StyleSettings file{};
    LiveForm form(&file, L"calc.exe");
    WriteRules(L"*>|*\\NOTEPAD.EXE>LV,CLICK");
    ASSERT_NE(OpenFromMenu(), nullptr);
    EXPECT_EQ(CheckLine(), L"");
    const struct {
        const char* step;
        void (*act)();
        const wchar_t* line;
    } steps[] = {
        {"choose notepad",
         [] { ASSERT_TRUE(ChooseNotepadFromMenu([] { ClickItem(kRulesCheck); })) << "notepad is not in the menu"; },
         L"notepad.exe: 規則 2 (リストビュー、シングルクリック)"},
        {"delete the deciding rule",
         [] {
             Select(1);
             ClickItem(kRulesDelete);
         },
         L"notepad.exe: 規則 1 (なし)"},
        {"delete the last rule", [] { ClickItem(kRulesDelete); }, L"notepad.exe: 規則なし (すべての機能)"},
        {"a rule for it, but the file excludes it: whatever the rules say",
         [] {
             WritePrivateProfileStringW(Section().c_str(), L"ExcludedPrograms", L"calc.exe|Note*", IniPath().c_str());
             ClickItem(kRulesAdd);
             FillRule(L"notepad.exe", kFeatureMenu);
         },
         L"notepad.exe: 除外"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_NO_FATAL_FAILURE(step.act());
        EXPECT_EQ(CheckLine(), step.line);
    }
    EXPECT_EQ(StoredRules(), L"*>|*\\NOTEPAD.EXE>LV,CLICK") << "checking writes nothing";
}

TEST_F(RulesEditorBesideNotepad, TheRuleDialogPicksARunningProgramsFile) {
    const StyleSettings file{};
    LiveForm form(&file);
    ASSERT_NE(OpenFromMenu(), nullptr);
    ClickItem(kRulesAdd);
    ASSERT_TRUE(ChooseNotepadFromMenu([] { ClickDialogItem(kRulePick); }));
    EXPECT_EQ(lstrcmpiW(TextOf(DialogItem(kRulePattern)).c_str(), L"notepad.exe"), 0);
    EXPECT_EQ(GetFocus(), DialogItem(kRulePattern));
    ClickDialogItem(kRulesOk);
    Pump();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(lstrcmpiW(Rows()[0].c_str(), L"notepad.exe\tなし"), 0);
}

}  // namespace
