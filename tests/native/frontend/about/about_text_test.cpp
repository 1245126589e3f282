#include "about/about_text.h"
#include "ground/language_choice.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    int major, minor, revision;
    const wchar_t* label;
    const wchar_t* aboutText;
};

// Widths are minimums: short numbers are padded, long ones keep every digit.
const VersionCase kVersions[] = {
    {0, 81, 44, L"Version 0.81.0044", L"TOLVANIのバージョン情報#TOLVANI v0.81"},
    {1, 2, 3, L"Version 1.02.0003", L"TOLVANIのバージョン情報#TOLVANI v1.02"},
    {1, 100, 10000, L"Version 1.100.10000", L"TOLVANIのバージョン情報#TOLVANI v1.100"},
    {0, 0, 0, L"Version 0.00.0000", L"TOLVANIのバージョン情報#TOLVANI v0.00"},
    {12, 10, 1000, L"Version 12.10.1000", L"TOLVANIのバージョン情報#TOLVANI v12.10"},
    {65535, 65535, 65535, L"Version 65535.65535.65535", L"TOLVANIのバージョン情報#TOLVANI v65535.65535"},
};

TEST(AboutText, VersionLabelAndAboutBoxTextFollowTheVersionNumbers) {
    UseLanguage(kJapanese);
    for (const VersionCase& c : kVersions) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(VersionLabel(c.major, c.minor, c.revision), c.label);
        EXPECT_EQ(AboutApplicationText(L"TOLVANI", c.major, c.minor), c.aboutText);
    }
}

TEST(AboutText, AboutBoxTextSplitsIntoTitleAndFirstLineAtTheOnlyHash) {
    UseLanguage(kJapanese);
    const std::wstring text = AboutApplicationText(L"TOLVANI", 0, 90);
    const std::wstring::size_type hash = text.find(L'#');
    ASSERT_NE(hash, std::wstring::npos);
    EXPECT_EQ(text.find(L'#', hash + 1), std::wstring::npos);
    EXPECT_EQ(text.substr(0, hash), L"TOLVANIのバージョン情報");
    EXPECT_EQ(text.substr(hash + 1), L"TOLVANI v0.90");
}

}  // namespace
