// ZARVO.dll's exports called as TOLVANI calls them, each timed and under the hang guard.
#pragma once

#include <string>

#include "engine_library.h"

class TimedEngine {
public:
    bool load(const std::string& folder, std::string& error) { return driver::loadEngine(folder, engine_, error); }

    // Each returns how long the call took, in milliseconds.
    double setHook(const StyleSettings& settings);
    double setData(const StyleSettings& settings);
    double unsetHook();
    double setExcludedPrograms(const std::wstring& list);

private:
    EngineProcs engine_{};
};
