// What the check among a dozen of Wine's programs and the recipe that hunts its hang
// share: how long the programs get, how many must come, and TOLVANI's record.
#pragma once

#include <windows.h>

#include <cstddef>

#include "settings_ini.h"

constexpr DWORD kProgramsUpMs = 40000;
constexpr DWORD kAnswerMs = 5000;
constexpr DWORD kExitMs = 20000;
// Wine builds differ in what they ship; a desktop with fewer would not show much.
constexpr size_t kFewestPrograms = 12;

// Every style and behaviour but single click, which would open what the probe's
// neighbours click; auto width fits the contents, the exit clears.
const Fields kEveryFeature = {1, 1, 1, 1, 1, 1, 1, 0x1300, 0x0039, -1, 0x0800, 0x0048, 1, 4, 1, 0x0100, 0, 1, 1};
