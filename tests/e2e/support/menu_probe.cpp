#include "menu_probe.h"

#include <cstring>

#include "find_window.h"
#include "wait_until.h"

namespace {

constexpr int kDarkSum = 200;  // red + green + blue below this is ink, not background

HWND FindMenu(DWORD threadId) { return e2e::visibleTopWindow(threadId, "#32768"); }

// The screen's pixels under a rectangle, as 32-bit BGR values row by row.
std::vector<DWORD> CaptureScreen(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(DWORD));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace

HWND WaitForPopupMenu(DWORD threadId, DWORD timeoutMs) {
    HWND menu = nullptr;
    e2e::waitUntil([&] { return (menu = FindMenu(threadId)) != nullptr; }, timeoutMs);
    return menu;
}

bool PopupMenuOpen(DWORD threadId) { return FindMenu(threadId) != nullptr; }

std::vector<int> ItemInk(HWND menu) {
    RECT area;
    GetWindowRect(menu, &area);
    const int width = area.right - area.left;
    const std::vector<DWORD> pixels = CaptureScreen(area);
    std::vector<int> items;
    bool inItem = false;
    for (int y = 0; y < area.bottom - area.top; ++y) {
        int ink = 0;
        for (int x = 0; x < width; ++x) {
            const DWORD p = pixels[static_cast<size_t>(y) * width + x];
            if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < kDarkSum) ++ink;
        }
        if (ink > 0 && !inItem) items.push_back(0);
        if (ink > 0) items.back() += ink;
        inItem = ink > 0;
    }
    return items;
}

void PressMenuKey(HWND menu, WPARAM virtualKey) { PostMessageW(menu, WM_KEYDOWN, virtualKey, 1); }

void TypeMenuChar(HWND menu, wchar_t accessKey) { PostMessageW(menu, WM_CHAR, accessKey, 1); }

bool WaitMenuClosed(HWND menu) {
    return e2e::waitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); });
}

std::vector<int> SettledInk(HWND menu, size_t fewestItems) {
    constexpr int kAgreeingReadings = 3;
    constexpr DWORD kBetweenMs = 50;
    constexpr int kMostReadings = 40;
    std::vector<int> last = ItemInk(menu);
    int agreeing = 1;
    for (int reading = 0; reading < kMostReadings && agreeing < kAgreeingReadings; ++reading) {
        Sleep(kBetweenMs);
        std::vector<int> ink = ItemInk(menu);
        agreeing = ink == last && ink.size() >= fewestItems ? agreeing + 1 : 1;
        last = ink;
    }
    return last;
}
