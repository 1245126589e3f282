#pragma once

// Every window repaints, so each visible control meets the paint-time merges with
// the settings just stored.
void RefreshAllWindows();
