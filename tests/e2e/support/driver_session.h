// zarvo_driver running in its own process, spoken to over its standard input.
#pragma once

#include <string>

#include "child_process.h"

namespace e2e {

class DriverSession {
public:
    // `driverExe` and `engineFolder` as Windows paths.
    bool start(const std::string& driverExe, const std::string& engineFolder);
    // Sends one command line and returns the driver's answer ("ok" or "error: ..."),
    // or "no answer" when none comes in time.
    std::string command(const std::string& line);
    // Ends the driver through the end of its input, which removes hooks still set.
    long finish();

private:
    ChildProcess process_;
};

}  // namespace e2e
