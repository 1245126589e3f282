#include "settings/settings_keys.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(SettingsKeys, FieldNamesInRecordOrder) {
    const char* const expected[kStyleSettingsFieldCount] = {
        "boTVFlag",    "boLVFlag",    "boTBFlag",     "boTCFlag",       "boHDFlag",    "boPBFlag",     "boTRFlag",
        "dwTVExStyle", "dwLVExStyle", "iLVAutoWidth", "dwTBExStyle",    "dwTCExStyle", "dwTCExStyle2", "dwHDExStyle",
        "dwPBExStyle", "dwTRExStyle", "boSingleClk",  "boMenuHotTrack", "boExitFlag",
    };
    StyleSettings probe{};
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) {
        EXPECT_STREQ(kSettingsKeys[i].key, expected[i]);
        const auto* base = reinterpret_cast<const unsigned char*>(&probe);
        const auto* field = reinterpret_cast<const unsigned char*>(&(probe.*kSettingsKeys[i].field));
        EXPECT_EQ(field - base, static_cast<std::ptrdiff_t>(4 * i)) << expected[i];
    }
}

}  // namespace
