// The programs whose list views the settings must reach on 64-bit Windows: the
// gallery built for 32 and for 64 bits, and Wine's own 64-bit regedit, which nobody
// here wrote. Each starts with the list view's extended styles as the program made them.
#pragma once

#include <windows.h>

#include <string>

#include "child_process.h"
#include "gallery_session.h"

// Under Wine 8 a global hook whose library cannot load into a process (one of the
// other bitness) ends the hook chain there for that process; Windows calls it out of
// context instead. With both engines in, the host's hooks come last and so first in
// the chain: under Wine 32-bit programs then get no later change from ZARVO.dll.
struct ReachedProgram {
    const char* name;
    bool sixtyFourBit;      // the bitness the program must run with, checked at start
    bool reachedUnderWine;  // false: checked on Windows only
    HWND list;
};

class ReachedPrograms {
public:
    static constexpr int kCount = 3;

    ReachedPrograms() = default;
    ReachedPrograms(const ReachedPrograms&) = delete;
    ReachedPrograms& operator=(const ReachedPrograms&) = delete;
    ~ReachedPrograms();

    // Starts all three; false, with the reason in `error`, when one does not come up
    // with its list view or runs with the other bitness.
    bool start(std::string& error);
    const ReachedProgram& operator[](int i) const { return programs_[i]; }

private:
    e2e::GallerySession gallery32_;
    e2e::GallerySession gallery64_;
    // Wine starts regedit from a 32-bit program as a 32-bit process that runs the
    // 64-bit regedit in another; the window is the second's.
    e2e::ChildProcess regeditStarter_;
    HANDLE regedit_ = nullptr;
    ReachedProgram programs_[kCount] = {
        {"32-bit gallery", false, false, nullptr},
        {"64-bit gallery", true, true, nullptr},
        {"regedit", true, true, nullptr},
    };
};
