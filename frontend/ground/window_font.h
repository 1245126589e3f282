// The font of TOLVANI's windows, as the language's table names it: for Japanese the
// face and size the windows were drawn for (with the Japanese character set, which
// every Japanese-capable system maps to a Japanese font), for English the font the
// system gives message boxes, as other English programs have.
#pragma once

#include <windows.h>

HFONT CreateWindowFont(int dpiY, int weight, bool italicUnderlined);
