#include "about/about_text.h"

namespace {

std::wstring ZeroPadded(int value, std::wstring::size_type width) {
    std::wstring digits = std::to_wstring(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), L'0');
    return digits;
}

}  // namespace

std::wstring VersionLabel(int major, int minor, int revision) {
    return L"Version " + std::to_wstring(major) + L"." + ZeroPadded(minor, 2) + L"." +
           ZeroPadded(revision, 4);
}

std::wstring AboutApplicationText(const std::wstring& title, int major, int minor) {
    return title + L"のバージョン情報#" + title + L" v" + std::to_wstring(major) + L"." +
           ZeroPadded(minor, 2);
}
