#include "about/about_text.h"

#include "ground/text_ids.h"
#include "ground/texts.h"

namespace {

std::wstring ZeroPadded(int value, std::wstring::size_type width) {
    std::wstring digits = std::to_wstring(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), L'0');
    return digits;
}

struct ShellFailureRow {
    int result;
    TextId reason;
};

// ShellExecute's results of 32 and below; the rest are named by number.
const ShellFailureRow kShellFailures[] = {
    {0, IDS_SHELL_OUT_OF_RESOURCES},
    {2, IDS_SHELL_FILE_NOT_FOUND},           // ERROR_FILE_NOT_FOUND
    {3, IDS_SHELL_PATH_NOT_FOUND},           // ERROR_PATH_NOT_FOUND
    {5, IDS_SHELL_ACCESS_DENIED},            // SE_ERR_ACCESSDENIED
    {8, IDS_SHELL_OUT_OF_MEMORY},            // SE_ERR_OOM
    {26, IDS_SHELL_SHARING},                 // SE_ERR_SHARE
    {27, IDS_SHELL_ASSOCIATION_INCOMPLETE},  // SE_ERR_ASSOCINCOMPLETE
    {28, IDS_SHELL_NO_ANSWER},               // SE_ERR_DDETIMEOUT
    {29, IDS_SHELL_NO_ANSWER},               // SE_ERR_DDEFAIL
    {30, IDS_SHELL_NO_ANSWER},               // SE_ERR_DDEBUSY
    {31, IDS_SHELL_NO_ASSOCIATION},          // SE_ERR_NOASSOC
    {32, IDS_SHELL_LIBRARY_NOT_FOUND},       // SE_ERR_DLLNOTFOUND
};

}  // namespace

std::wstring VersionLabel(int major, int minor, int revision) {
    return FormatText(IDS_VERSION_LABEL,
                      {std::to_wstring(major) + L"." + ZeroPadded(minor, 2) + L"." + ZeroPadded(revision, 4)});
}

std::wstring AboutApplicationText(const std::wstring& title, int major, int minor) {
    return FormatText(IDS_ABOUT_APPLICATION, {title, std::to_wstring(major) + L"." + ZeroPadded(minor, 2)});
}

std::wstring ShellFailureReason(int shellResult) {
    for (const ShellFailureRow& row : kShellFailures) {
        if (row.result == shellResult) return Text(row.reason);
    }
    return FormatText(IDS_SHELL_ERROR, {std::to_wstring(shellResult)});
}

std::wstring HelpFailureText(const std::wstring& path, int shellResult) {
    return FormatText(IDS_HELP_NOT_OPENED, {path, ShellFailureReason(shellResult)});
}

std::wstring LinkFailureText(const std::wstring& address, int shellResult) {
    return FormatText(IDS_LINK_NOT_OPENED, {address, ShellFailureReason(shellResult)});
}
