#include "common/clearing_record.h"

#include <gtest/gtest.h>

namespace {

// Fields 7 to 16 decide; the enabling flags, boMenuHotTrack and boExitFlag do not.
TEST(ClearingRecord, IsTheRecordWhoseTenAddedFieldsAreZero) {
    // -1: no field set, the record TOLVANI's exit stores.
    for (int field = -1; field < kStyleSettingsFieldCount; ++field) {
        StyleSettings settings{};
        int32_t* fields = reinterpret_cast<int32_t*>(&settings);
        for (int other : {0, 1, 2, 3, 4, 5, 6, 17, 18}) fields[other] = 1;
        if (field >= 0) fields[field] = -1;
        const bool added = field >= 7 && field <= 16;
        EXPECT_EQ(IsClearingRecord(settings), !added) << "field " << field;
    }
}

}  // namespace
