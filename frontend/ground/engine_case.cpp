#include "ground/engine_case.h"

#include <windows.h>

std::wstring FoldedAsTheEngineFolds(std::wstring text) {
    if (!text.empty()) CharLowerBuffW(&text[0], static_cast<DWORD>(text.size()));
    return text;
}
