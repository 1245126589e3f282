#include "settings/cleared_styles.h"

#include <gtest/gtest.h>

#include "common/clearing_record.h"
#include "settings/settings_keys.h"

namespace {

// Every field holds a value of its own, so a field cleared or kept by mistake shows.
TEST(ClearedStyles, ZeroesTheTenAddedFieldsAndKeepsTheRest) {
    StyleSettings settings{};
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) settings.*kSettingsKeys[i].field = 100 + i;
    const StyleSettings cleared = ClearedStyles(settings);
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) {
        // dwTVExStyle (7) to boSingleClk (16).
        const int32_t expected = i >= 7 && i <= 16 ? 0 : 100 + i;
        EXPECT_EQ(cleared.*kSettingsKeys[i].field, expected) << kSettingsKeys[i].key;
    }
}

// ZARVO and the host sweep, and the host answers late, only for a record they
// recognise as the exit's.
TEST(ClearedStyles, IsTheRecordTheEngineAndTheHostRecogniseAsTheClearingOne) {
    StyleSettings settings{};
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) settings.*kSettingsKeys[i].field = 100 + i;
    EXPECT_FALSE(IsClearingRecord(settings));
    EXPECT_TRUE(IsClearingRecord(ClearedStyles(settings)));
}

}  // namespace
