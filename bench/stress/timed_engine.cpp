#include "timed_engine.h"

#include <windows.h>

#include "watchdog.h"

namespace {

template <typename Call>
double timed(const char* name, Call call) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    enterEngineCall(name);
    QueryPerformanceCounter(&start);
    call();
    QueryPerformanceCounter(&end);
    leaveEngineCall();
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

double TimedEngine::setHook(const StyleSettings& settings) {
    return timed("ZARVOSetHook", [&] { engine_.setHook(&settings); });
}

double TimedEngine::setData(const StyleSettings& settings) {
    return timed("ZARVOSetData", [&] { engine_.setData(&settings); });
}

double TimedEngine::setExcludedPrograms(const std::wstring& list) {
    return timed("ZARVOSetExcludedPrograms", [&] { engine_.setExcludedPrograms(list.c_str()); });
}

double TimedEngine::unsetHook() {
    return timed("ZARVOUnsetHook", [&] { engine_.unsetHook(); });
}
