#include "given_check_boxes.h"

#include "window_messages.h"

void FollowGivenCheckBoxes(WindowHandle tree, uint32_t current, uint32_t merged) {
    const bool had = (current & kTvsCheckBoxes) != 0;
    const bool has = (merged & kTvsCheckBoxes) != 0;
    if (!had && has) {
        if (PlatformSend(tree, kTvmGetImageList, kTvsilState, 0) == 0) PlatformSetGivenCheckBoxes(tree, true);
    } else if (had && !has && PlatformHasGivenCheckBoxes(tree)) {
        const intptr_t list = PlatformSend(tree, kTvmSetImageList, kTvsilState, 0);
        if (list != 0) PlatformDestroyImageList(tree, list);
        PlatformSetGivenCheckBoxes(tree, false);
    }
}
