#pragma once

#include "common/zarvo.h"
#include "platform/hook_records.h"
#include "platform/platform.h"

// Merges the wanted bits into the requested style of a control being created.
void ApplyCreationStyles(const StyleSettings& settings, WindowHandle window, CreateParamsRecord* createParams);
