#include "random_settings.h"

#include <cstdint>
#include <iterator>

namespace {

// Half the draws come from here: the ends of the 32-bit range and of the 16 bits a
// column width is sent in, and values the settings window stores.
const int32_t kEdgeValues[] = {0,      1,       2,      -1,      -2,     INT32_MIN, INT32_MAX,
                               0x7FFF, -0x8000, 0xFFFF, 0x10000, 0x1300, 0x19FD,    0x00CA};

int32_t randomField(std::mt19937& random) {
    if (random() % 2) return static_cast<int32_t>(random());
    return kEdgeValues[random() % std::size(kEdgeValues)];
}

}  // namespace

StyleSettings randomSettings(std::mt19937& random) {
    StyleSettings settings;
#define ZARVO_RANDOM_FIELD(name) settings.name = randomField(random);
    ZARVO_SETTINGS_FIELDS(ZARVO_RANDOM_FIELD)
#undef ZARVO_RANDOM_FIELD
    return settings;
}
