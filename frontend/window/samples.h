// The live samples on the pages of the seven controls (kSampleRows): each made with its
// page and drawn with what the window's boxes, options and list say now, by the merges
// the engine applies (style_merges.h), whether saved or not. The engine leaves TOLVANI's
// own windows alone, so nothing else draws them.
#pragma once

#include <windows.h>

#include "window/window_parts.h"
#include "window/window_state.h"

namespace settings_window {

// The samples of the pages among `made`, which must hold every control of its pages.
void MakeSamples(FormState& state, const ControlSet& made);

// The page's choices changed, or it shows: its samples follow the window's current
// values. A hidden page's samples do nothing; they follow when the page shows.
void SamplesFollowPage(HWND page);
// After a record was put into the controls: the samples of the page shown follow.
void SamplesFollowShownPage();

// A sample's own notification: an item opened is named beside the sample, and a
// list that takes the focus has its columns sized, as the engine does in programs.
void FollowSampleNotice(const NMHDR& header);

// The samples' texts in the language in use, in the window's font as it is now.
void RelabelSamples();

// A sample's window or its label or note: what they report concerns only the sample.
bool IsSampleWindow(HWND window);

// The sample of kSampleRows[index] and its note; null before its page is made.
HWND SampleControl(int index);
HWND SampleNote(int index);

}  // namespace settings_window
