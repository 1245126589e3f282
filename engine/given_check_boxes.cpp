#include "given_check_boxes.h"

#include "window_messages.h"

namespace {

intptr_t StateImageList(WindowHandle tree) { return PlatformSend(tree, kTvmGetImageList, kTvsilState, 0); }

// Only the list the engine's style change made; any other the tree holds by now is
// the program's, and the mark goes without touching it.
void TakeAwayGivenList(WindowHandle tree) {
    const intptr_t given = PlatformGivenCheckBoxes(tree);
    if (given == 0) return;
    if (StateImageList(tree) == given) {
        PlatformSend(tree, kTvmSetImageList, kTvsilState, 0);
        PlatformDestroyImageList(tree, given);
    }
    PlatformSetGivenCheckBoxes(tree, 0);
}

}  // namespace

void WriteTreeViewStyle(WindowHandle tree, uint32_t current, uint32_t merged) {
    const bool had = (current & kTvsCheckBoxes) != 0;
    const bool has = (merged & kTvsCheckBoxes) != 0;
    if (!had && has && StateImageList(tree) == 0) {
        PlatformSetStyle(tree, merged);
        const intptr_t made = StateImageList(tree);
        if (made != 0) PlatformSetGivenCheckBoxes(tree, made);
        return;
    }
    if (had && !has) TakeAwayGivenList(tree);
    PlatformSetStyle(tree, merged);
}
