#pragma once

#include "hook_records.h"
#include "platform.h"

// Merges the wanted bits into the requested style of a control being created.
void ApplyCreationRules(WindowHandle window, CreateParamsRecord* createParams);
