// Records that tell apart: field i of record n holds n * 100 + i.
#pragma once

#include "common/zarvo.h"

inline StyleSettings NumberedRecord(int32_t n) {
    StyleSettings record;
    int32_t* fields = reinterpret_cast<int32_t*>(&record);
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) fields[i] = n * 100 + i;
    return record;
}

// The record link_probe hands its host.
constexpr int32_t kProbeRecord = 7;
