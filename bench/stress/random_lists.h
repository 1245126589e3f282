// Lists of excluded programs drawn at random: the galleries' own name in any case,
// wildcards, whole paths, characters no file name holds, and lists beyond the bound.
#pragma once

#include <random>
#include <string>

std::wstring randomExcludedPrograms(std::mt19937& random);
