// Settings records drawn at random, every field alike: flags, style words and widths
// take values no control can show, negative and huge ones among them.
#pragma once

#include <random>

#include "common/zarvo.h"

StyleSettings randomSettings(std::mt19937& random);
