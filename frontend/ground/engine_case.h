// Text folded to one letter case as the engine folds a program's path and the lists it
// matches (CharLowerBuffW), so that TOLVANI's own checks say what the engine will do.
#pragma once

#include <string>

std::wstring FoldedAsTheEngineFolds(std::wstring text);
