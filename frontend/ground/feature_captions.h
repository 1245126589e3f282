// The features by the names the settings window's tabs give them, as the rules' editor,
// its check line and the status window list them.
#pragma once

#include <cstdint>
#include <string>

#include "common/program_rules.h"
#include "ground/texts.h"

// A feature's name as the lists show it; the rule dialog's check box adds an access key.
struct FeatureCaption {
    uint32_t feature;
    TextId shown;
};
extern const FeatureCaption kFeatureCaptions[kFeatureCount];  // in kFeatureNames' order

// The features' names joined with the separator, in the table's order; "なし" for none.
std::wstring FeaturesText(uint32_t features);
