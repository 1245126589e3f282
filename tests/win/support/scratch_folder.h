// A fresh folder under the temporary folder, removed with everything in it.
#pragma once

#include <string>

// A name no ANSI code page in use here can hold (Japanese and Cyrillic, while the
// test prefix runs at 1252): for a folder that only wide paths can reach.
constexpr const wchar_t* kForeignName = L"設定-Папка";

// True when the code page in force has no character for some of `text`.
bool BeyondAnsiCodePage(const std::wstring& text);

class ScratchFolder {
public:
    // The folder's name starts with `name`.
    explicit ScratchFolder(const std::wstring& name = L"tolvani-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

void WriteTextFile(const std::wstring& path, const std::string& text);
std::string ReadTextFile(const std::wstring& path);
