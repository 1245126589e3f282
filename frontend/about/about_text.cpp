#include "about/about_text.h"

namespace {

std::wstring ZeroPadded(int value, std::wstring::size_type width) {
    std::wstring digits = std::to_wstring(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), L'0');
    return digits;
}

struct ShellFailureRow {
    int result;
    const wchar_t* reason;
};

// ShellExecute's results of 32 and below; the rest are named by number.
const ShellFailureRow kShellFailures[] = {
    {0, L"メモリまたはリソースが足りません。"},
    {2, L"ファイルが見つかりません。"},                           // ERROR_FILE_NOT_FOUND
    {3, L"フォルダが見つかりません。"},                           // ERROR_PATH_NOT_FOUND
    {5, L"アクセスが拒否されました。"},                           // SE_ERR_ACCESSDENIED
    {8, L"メモリが足りません。"},                                 // SE_ERR_OOM
    {26, L"ファイルが共有違反のため開けません。"},                // SE_ERR_SHARE
    {27, L"このファイルの関連付けが不完全です。"},                // SE_ERR_ASSOCINCOMPLETE
    {28, L"関連付けられたプログラムが応答しませんでした。"},      // SE_ERR_DDETIMEOUT
    {29, L"関連付けられたプログラムが応答しませんでした。"},      // SE_ERR_DDEFAIL
    {30, L"関連付けられたプログラムが応答しませんでした。"},      // SE_ERR_DDEBUSY
    {31, L"この種類のファイルを開くプログラムが関連付けられていません。"},  // SE_ERR_NOASSOC
    {32, L"必要なライブラリが見つかりません。"},                  // SE_ERR_DLLNOTFOUND
};

}  // namespace

std::wstring VersionLabel(int major, int minor, int revision) {
    return L"Version " + std::to_wstring(major) + L"." + ZeroPadded(minor, 2) + L"." +
           ZeroPadded(revision, 4);
}

std::wstring AboutApplicationText(const std::wstring& title, int major, int minor) {
    return title + L"のバージョン情報#" + title + L" v" + std::to_wstring(major) + L"." +
           ZeroPadded(minor, 2);
}

std::wstring ShellFailureReason(int shellResult) {
    for (const ShellFailureRow& row : kShellFailures) {
        if (row.result == shellResult) return row.reason;
    }
    return L"エラー " + std::to_wstring(shellResult) + L" が返されました。";
}

std::wstring HelpFailureText(const std::wstring& path, int shellResult) {
    return L"ヘルプを開けませんでした。\n" + path + L"\n" + ShellFailureReason(shellResult) + L"\n\nメモ帳で開きますか?";
}

std::wstring LinkFailureText(const std::wstring& address, int shellResult) {
    return L"リンク先を開けませんでした。\n" + address + L"\n" + ShellFailureReason(shellResult);
}
