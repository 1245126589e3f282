// The font of TOLVANI's windows: "ＭＳ Ｐゴシック" 9 pt with the Japanese character
// set, which every Japanese-capable system maps to a Japanese font.
#pragma once

#include <windows.h>

HFONT CreateWindowFont(int dpiY, int weight, bool italicUnderlined);
