#pragma once

#include "platform/hook_records.h"
#include "platform/platform.h"
#include "common/zarvo.h"

// Merges the wanted bits into the requested style of a control being created.
void ApplyCreationStyles(const StyleSettings& settings, WindowHandle window, CreateParamsRecord* createParams);
