// The gallery program running in its own process, reached through its protocol.
#pragma once

#include <string>

#include "child_process.h"
#include "gallery_protocol.h"

namespace e2e {

class GallerySession {
public:
    // `galleryExe` as a Windows path, given `commandLine`; true once its main window
    // exists.
    bool start(const std::string& galleryExe, const std::string& commandLine = "");
    HWND window() const { return window_; }
    ChildProcess& process() { return process_; }
    HWND control(int id) const { return GetDlgItem(window_, id); }
    LRESULT send(UINT message, WPARAM wParam = 0) const;
    LRESULT counter(gallery::Counter which) const { return send(gallery::kQuery, which); }
    // Returns once every message posted to the gallery before the call, and every
    // message that handling those posted in turn, has been handled: what a check that
    // something did NOT happen waits for.
    bool settle();

private:
    ChildProcess process_;
    HWND window_ = nullptr;
    WPARAM lastPing_ = 0;
};

}  // namespace e2e
