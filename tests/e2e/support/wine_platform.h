// Where the platform under test is known to differ from Windows.
#pragma once

namespace e2e {

bool runningUnderWine();

}  // namespace e2e
