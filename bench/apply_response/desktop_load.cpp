#include "desktop_load.h"

#include "find_window.h"

namespace {

constexpr DWORD kStartMs = 5000;
constexpr int kSlowAnswerMs = 150;

bool startStalled(e2e::ChildProcess& process, const std::string& exe, const std::string& mode) {
    return process.start("\"" + exe + "\" " + mode) &&
           e2e::waitForTopWindow(process.threadId(), "ZarvoStalledWindow", kStartMs) != nullptr;
}

}  // namespace

bool DesktopLoad::start(const std::string& galleryExe, const std::string& stalledExe, int galleries, int busyEvery) {
    if (!startStalled(hung_, stalledExe, "hung") ||
        !startStalled(slow_, stalledExe, "slow " + std::to_string(kSlowAnswerMs)))
        return false;
    for (int i = 0; i < galleries; ++i) {
        galleries_.emplace_back(new e2e::GallerySession);
        if (!galleries_.back()->start(galleryExe)) return false;
        if (i % busyEvery == 0) {
            if (galleries_.back()->send(gallery::kChurn, 1) != 1) return false;
            ++busy_;
        }
    }
    return true;
}

std::vector<HWND> DesktopLoad::listViews() const {
    std::vector<HWND> lists;
    for (const auto& gallery : galleries_) {
        lists.push_back(gallery->control(gallery::kReportList));
        lists.push_back(gallery->control(gallery::kPlainList));
    }
    return lists;
}
