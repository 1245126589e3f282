#include "running_programs/program_menu.h"

#include "ground/text_ids.h"
#include "ground/texts.h"
#include "running_programs/program_menu_text.h"

HMENU BuildProgramMenu(const std::vector<RunningProgram>& programs) {
    HMENU menu = CreatePopupMenu();
    for (size_t i = 0; i < programs.size(); ++i)
        AppendMenuW(menu, MF_STRING, i + 1, ProgramMenuText(programs[i].title, programs[i].exeFile).c_str());
    if (programs.empty()) AppendMenuW(menu, MF_STRING | MF_GRAYED, 0, Text(IDS_NO_PROGRAMS_WITH_WINDOWS).c_str());
    return menu;
}

RunningProgram ChooseRunningProgram(HWND owner, HWND button) {
    const std::vector<RunningProgram> programs = RunningPrograms();
    HMENU menu = BuildProgramMenu(programs);
    RECT below;
    GetWindowRect(button, &below);
    const UINT chosen = TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, below.left,
                                       below.bottom, 0, owner, nullptr);
    DestroyMenu(menu);
    return chosen != 0 && chosen <= programs.size() ? programs[chosen - 1] : RunningProgram{};
}
