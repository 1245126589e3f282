#include "known_styles.h"

#include <commctrl.h>

#include <cstdio>

#include "gallery_protocol.h"

namespace {

using namespace gallery;

constexpr uint32_t kAllBits = 0xFFFFFFFF;
constexpr DWORD kAnswerTimeoutMs = 2000;

// What the engine's rule for the control promises under the record: the style word
// AND styleMask equals the wanted field AND styleWantedMask, and the extended style
// word read with exMessage, AND exMask, equals the whole of exWanted.
struct KnownStyleRow {
    const char* what;
    int control;
    bool late;  // made by kCreateLate after the record was stored
    uint32_t styleMask;
    int32_t StyleSettings::*styleWanted;
    uint32_t styleWantedMask;
    UINT exMessage;
    uint32_t exMask;
    int32_t StyleSettings::*exWanted;
};

const KnownStyleRow kRows[] = {
    {"report list view", kReportList, false, 0, nullptr, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, kAllBits,
     &StyleSettings::dwLVExStyle},
    {"plain list view", kPlainList, false, 0, nullptr, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, kAllBits,
     &StyleSettings::dwLVExStyle},
    {"tree view", kTree, false, 0x1300, &StyleSettings::dwTVExStyle, kAllBits, 0, 0, nullptr},
    {"tool bar", kToolbar, false, 0x0800, &StyleSettings::dwTBExStyle, kAllBits, 0, 0, nullptr},
    {"tabs with TCS_BUTTONS", kButtonTabs, false, 0x0008, &StyleSettings::dwTCExStyle, 0x0008, TCM_GETEXTENDEDSTYLE,
     0x0001, &StyleSettings::dwTCExStyle2},
    {"header", kHeader, false, 0x0004, &StyleSettings::dwHDExStyle, kAllBits, 0, 0, nullptr},
    {"late progress bar", kLateProgress, true, 0x0001, &StyleSettings::dwPBExStyle, kAllBits, 0, 0, nullptr},
    {"late track bar", kLateTrackBar, true, 0x0100, &StyleSettings::dwTRExStyle, kAllBits, 0, 0, nullptr},
    {"late tabs without TCS_BUTTONS", kLateTabs, true, 0x00C2, &StyleSettings::dwTCExStyle, 0x00C2, 0, 0, nullptr},
};

uint32_t field(const StyleSettings& settings, int32_t StyleSettings::*member) {
    return static_cast<uint32_t>(settings.*member);
}

DWORD styleOf(HWND control) { return static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)); }

// Empty when the control carries what the row asks, otherwise what it carries.
std::string miss(HWND control, const KnownStyleRow& row, const StyleSettings& known) {
    char text[160] = "";
    if (!IsWindow(control)) return "missing";
    const DWORD style = styleOf(control);
    if (row.styleMask && (style & row.styleMask) != (field(known, row.styleWanted) & row.styleWantedMask)) {
        std::snprintf(text, sizeof text, "style 0x%08lx", static_cast<unsigned long>(style));
        return text;
    }
    if (row.exMessage) {
        DWORD_PTR ex = 0;
        if (!SendMessageTimeoutA(control, row.exMessage, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &ex)) return "no answer";
        if ((static_cast<uint32_t>(ex) & row.exMask) != field(known, row.exWanted)) {
            std::snprintf(text, sizeof text, "extended style 0x%08lx", static_cast<unsigned long>(ex));
            return text;
        }
    }
    return "";
}

}  // namespace

void countKnownStyles(HWND gallery, int galleryNumber, const StyleSettings& known, StyleCount& count) {
    for (const KnownStyleRow& row : kRows) {
        ++count.checked;
        const std::string missed = miss(GetDlgItem(gallery, row.control), row, known);
        if (missed.empty()) {
            ++count.matching;
        } else {
            count.misses.push_back("gallery " + std::to_string(galleryNumber) + " " + row.what + ": " + missed);
        }
    }
}

bool lateControlsAsRequested(HWND gallery) {
    for (const KnownStyleRow& row : kRows) {
        if (row.late && (styleOf(GetDlgItem(gallery, row.control)) & row.styleMask) != 0) return false;
    }
    return true;
}
