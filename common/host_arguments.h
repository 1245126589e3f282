// The host's command line after its program name: TOLVANI's process handle, which
// the host inherits, and TOLVANI's link window (common/host_channel.h). Kernel and
// window handles are 32-bit values in processes of either bitness, so a 32-bit
// TOLVANI can name them to a 64-bit host. No library strings: the host stays free
// of the C++ library.
#pragma once

#include <cstddef>
#include <cstdint>

struct HostArguments {
    uint32_t tolvaniProcess;
    uint32_t tolvaniWindow;
};

// Two numbers of up to ten digits, a blank and the terminating zero.
constexpr std::size_t kHostArgumentsCapacity = 22;

// "<process> <window>" in decimal into `text`.
void FormatHostArguments(const HostArguments& arguments, wchar_t (&text)[kHostArgumentsCapacity]);

// True only for two non-zero decimal numbers below 2^32 apart by blanks, with blanks
// allowed around them; anything else is not a start by TOLVANI.
bool ParseHostArguments(const wchar_t* text, HostArguments& arguments);
