// Which Windows this program runs on: a 32-bit program on 64-bit Windows needs the
// 64-bit host for the other half of the programs.
#pragma once

// True when this 32-bit program runs on 64-bit Windows.
bool RunsUnderWow64();
