#include "ground/window_font.h"

namespace {

constexpr wchar_t kWindowFontFace[] = L"ＭＳ Ｐゴシック";
constexpr int kWindowFontPoints = 9;

}  // namespace

HFONT CreateWindowFont(int dpiY, int weight, bool italicUnderlined) {
    return CreateFontW(-MulDiv(kWindowFontPoints, dpiY, 72), 0, 0, 0, weight, italicUnderlined, italicUnderlined,
                       FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kWindowFontFace);
}
