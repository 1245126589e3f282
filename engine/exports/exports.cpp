// The library's six exports, each over the function that does its job.
#include "common/clearing_record.h"
#include "common/zarvo.h"
#include "exports/hook_installation.h"
#include "hooks/control_sweep.h"
#include "platform/window_refresh.h"
#include "state/program_lists.h"
#include "state/record_generation.h"
#include "state/settings_store.h"
#include "state/shared_block.h"
#include "styles/column_widths.h"

// The clearing record comes just before the hooks go: it reaches every control of
// every program that answers, not only those that paint meanwhile. Any other record
// leaves hidden controls to their next paint, which the hooks still see.
int32_t ZARVO_CALL ZARVOSetData(const StyleSettings* settings) {
    MarkBoundByExports();
    const bool clearing = IsClearingRecord(*settings);
    StoreSettings(g_sharedBlock.settings, *settings);
    CountNewRecord();
    RefreshAllWindows();
    if (clearing) SweepEveryProgram(kSweepRecord);
    return 0;
}

// A second call before ZARVOUnsetHook does nothing at all.
int32_t ZARVO_CALL ZARVOSetHook(const StyleSettings* settings) {
    MarkBoundByExports();
    if (!InstallHooks(g_sharedBlock.hooks, g_installedHooks, g_moduleHandle)) return 0;
    return ZARVOSetData(settings);
}

// This process's own handles, whatever the shared block holds by now; the block keeps
// its handles and settings, and nothing is reverted.
int32_t ZARVO_CALL ZARVOUnsetHook() {
    MarkBoundByExports();
    RemoveHooks(g_installedHooks);
    return 0;
}

int32_t ZARVO_CALL ZARVOSetHeaderWidth(void* window, int32_t width) {
    SetColumnWidths(window, width);
    return 0;
}

// No repaint: TOLVANI stores the list before the hooks and before each record, whose
// call repaints. Each process sees the new generation at its next hooked message.
int32_t ZARVO_CALL ZARVOSetExcludedPrograms(const wchar_t* list) {
    MarkBoundByExports();
    StoreExcludedPrograms(g_programLists, list);
    return 0;
}

// Stored as the list is, under the same generation: each process decides its features
// again at its next hooked message, the sweep's own included, and a program that lost
// a feature has its controls' bits of it taken away at once, as the clearing exit
// would (answering programs only, within the sweep's bounds). A feature given back
// applies from the next paint or creation. Before this process's hooks are in, no
// program has anything of it to lose.
int32_t ZARVO_CALL ZARVOSetProgramRules(const wchar_t* rules) {
    MarkBoundByExports();
    StoreProgramRules(g_programLists, rules);
    if (HooksAreIn(g_installedHooks)) SweepEveryProgram(kSweepTakenFeatures);
    return 0;
}
