// The programs every engine test shares: one gallery, one driver holding the hooks.
#pragma once

#include <string>

#include "driver_session.h"
#include "gallery_session.h"

struct EnginePaths {
    std::string gallery;          // gallery.exe
    std::string driver;           // zarvo_driver.exe
    std::string engine;           // the folder of ZARVO.dll
    std::string cachingControls;  // caching_controls.exe
    std::string unseenControls;   // unseen_controls.exe
};

class EngineSession {
public:
    static void configure(const EnginePaths& paths);
    static const EnginePaths& paths();
    // Started at first use, ended at exit.
    static EngineSession& get();
    static void end();

    e2e::GallerySession& gallery() { return gallery_; }
    // A second gallery, whose loop peeks before it gets (started at first use), placed
    // below and right of the first so that neither covers the other's list and tree
    // views or menu bar.
    e2e::GallerySession* peekingGallery();
    HWND control(int id) const { return gallery_.control(id); }

    // Hooks installed with "all" (reinstalled when a test removed them).
    bool hookedWithEveryFeature();
    std::string command(const std::string& line) { return driver_.command(line); }
    void noteUnhooked() { hooked_ = false; }

private:
    bool start();

    e2e::GallerySession gallery_;
    e2e::GallerySession peekingGallery_;
    bool peekingStarted_ = false;
    e2e::DriverSession driver_;
    bool started_ = false;
    bool hooked_ = false;
};
