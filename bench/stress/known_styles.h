// Whether a gallery's visible controls carry what one settings record asks of them:
// the managed bits of every control the paint-time rules reach, and of the visible
// late controls that kCreateLate makes once the record is stored (the creation-time
// rules). The initial tabs without TCS_BUTTONS, progress bar and track bar change
// only at creation, so they keep whatever record was stored when they were made; the
// late tree view is hidden, so no rule gives it its bits. Neither is checked.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/zarvo.h"

struct StyleCount {
    int checked = 0;
    int matching = 0;
    std::vector<std::string> misses;  // "gallery 2 tree view: style 0x...", for the report
};

// Adds the gallery's controls to `count`.
void countKnownStyles(HWND gallery, int galleryNumber, const StyleSettings& known, StyleCount& count);

// True when the late set carries none of the bits the creation-time rules would have
// added: the controls were made with no hook in place.
bool lateControlsAsRequested(HWND gallery);
