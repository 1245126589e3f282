#include "driver_session.h"

namespace e2e {
namespace {

// ZARVOSetHook waits for every top-level window to repaint.
constexpr DWORD kAnswerTimeoutMs = 15000;

}  // namespace

bool DriverSession::start(const std::string& driverExe, const std::string& engineFolder) {
    return process_.start("\"" + driverExe + "\" \"" + engineFolder + "\"", true);
}

std::string DriverSession::command(const std::string& line) {
    std::string answer;
    if (!process_.writeLine(line) || !process_.readLine(answer, kAnswerTimeoutMs)) return "no answer";
    return answer;
}

long DriverSession::finish() {
    process_.closeInput();
    return process_.waitExit(kAnswerTimeoutMs);
}

}  // namespace e2e
