// A layout table's rectangle on the screen: twips scaled with the screen's DPI, for
// the settings window and the editors alike.
#pragma once

#include <windows.h>

#include "ground/twips.h"

inline RECT ToPixels(const TwipsRect& twips, int dpiX, int dpiY) {
    const int left = TwipsToPixels(twips.left, dpiX);
    const int top = TwipsToPixels(twips.top, dpiY);
    return RECT{left, top, left + TwipsToPixels(twips.width, dpiX), top + TwipsToPixels(twips.height, dpiY)};
}
