#include "settings/cleared_styles.h"

namespace {

int32_t StyleSettings::*const kAddedStyles[] = {
    &StyleSettings::dwTVExStyle, &StyleSettings::dwLVExStyle, &StyleSettings::iLVAutoWidth,
    &StyleSettings::dwTBExStyle, &StyleSettings::dwTCExStyle, &StyleSettings::dwTCExStyle2,
    &StyleSettings::dwHDExStyle, &StyleSettings::dwPBExStyle, &StyleSettings::dwTRExStyle,
    &StyleSettings::boSingleClk,
};

}  // namespace

StyleSettings ClearedStyles(const StyleSettings& settings) {
    StyleSettings cleared = settings;
    for (int32_t StyleSettings::*field : kAddedStyles) cleared.*field = 0;
    return cleared;
}
