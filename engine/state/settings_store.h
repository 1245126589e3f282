#pragma once

#include "common/zarvo.h"

// Copies the record into `to`, which other processes may be reading.
void StoreSettings(StyleSettings& to, const StyleSettings& from);
