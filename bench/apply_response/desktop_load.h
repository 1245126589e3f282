// What the engine's repaint meets on the desktop: galleries, some of them making and
// destroying a control at every timer tick, a hung window and a slow one, as in the
// stress run. The programs end with this object.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "gallery_session.h"

class DesktopLoad {
public:
    // Windows paths of the programs; false when any of them did not come up.
    bool start(const std::string& galleryExe, const std::string& stalledExe, int galleries, int busyEvery);
    // The list views of every gallery: the controls the grid-line bit reaches.
    std::vector<HWND> listViews() const;
    int busyGalleries() const { return busy_; }

private:
    std::vector<std::unique_ptr<e2e::GallerySession>> galleries_;
    e2e::ChildProcess hung_, slow_;
    int busy_ = 0;
};
