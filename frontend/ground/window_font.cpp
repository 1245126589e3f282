#include "ground/window_font.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <string>

#include "ground/text_ids.h"
#include "ground/texts.h"

namespace {

// "face,points,character set"; "*" is the message boxes' font.
constexpr wchar_t kSystemFontMark[] = L"*";

// The structure as XP knows it: from Vista on it has a field more, which XP's
// SystemParametersInfo refuses.
constexpr UINT kXpMetricsSize = offsetof(NONCLIENTMETRICSW, lfMessageFont) + sizeof(LOGFONTW);

LOGFONTW MessageBoxFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = kXpMetricsSize;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kXpMetricsSize, &metrics, 0);
    return metrics.lfMessageFont;
}

LOGFONTW NamedFont(const std::wstring& description, int dpiY) {
    LOGFONTW font{};
    const std::size_t face = description.find(L',');
    const std::size_t points = description.find(L',', face + 1);
    description.copy(font.lfFaceName, std::min<std::size_t>(face, LF_FACESIZE - 1));
    font.lfHeight = -MulDiv(std::wcstol(description.c_str() + face + 1, nullptr, 10), dpiY, 72);
    font.lfCharSet = static_cast<BYTE>(std::wcstol(description.c_str() + points + 1, nullptr, 10));
    return font;
}

}  // namespace

HFONT CreateWindowFont(int dpiY, int weight, bool italicUnderlined) {
    const std::wstring& description = Text(IDS_WINDOW_FONT);
    const bool systemFont = description == kSystemFontMark || description.find(L',') == std::wstring::npos;
    LOGFONTW font = systemFont ? MessageBoxFont() : NamedFont(description, dpiY);
    font.lfWeight = weight;
    font.lfItalic = italicUnderlined;
    font.lfUnderline = italicUnderlined;
    return CreateFontIndirectW(&font);
}
