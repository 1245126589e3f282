#include "common/host_arguments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HostArguments, TwoNumbersAreTakenWithBlanksAroundThem) {
    struct Case {
        const wchar_t* text;
        uint32_t process;
        uint32_t window;
    };
    const Case cases[] = {
        {L"12 34", 12, 34},
        {L"  12\t \t34  ", 12, 34},
        {L"4294967295 4294967295", UINT32_MAX, UINT32_MAX},
        {L"007 1", 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        HostArguments parsed{};
        ASSERT_TRUE(ParseHostArguments(c.text, parsed));
        EXPECT_EQ(parsed.tolvaniProcess, c.process);
        EXPECT_EQ(parsed.tolvaniWindow, c.window);
    }
}

TEST(HostArguments, AnythingElseIsNoStartByTolvani) {
    const wchar_t* const cases[] = {
        L"",
        L"   ",
        L"12",
        L"12 ",
        L"12 34 56",
        L"0 34",
        L"12 0",
        L"1234",
        L"12,34",
        L"12x 34",
        L"12 34x",
        L"-12 34",
        L"+12 34",
        L"0x10 5",
        L"4294967296 1",
        L"1 4294967296",
        L"99999999999999999999 1",
        L"18446744073709551617 1",
    };
    for (const wchar_t* text : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        HostArguments parsed{5, 6};
        EXPECT_FALSE(ParseHostArguments(text, parsed));
    }
}

TEST(HostArguments, WhatTolvaniWritesTheHostReadsBack) {
    const HostArguments cases[] = {{1, 2}, {7, 123456}, {UINT32_MAX, UINT32_MAX}, {1000000000, 9}};
    for (const HostArguments& written : cases) {
        wchar_t text[kHostArgumentsCapacity];
        FormatHostArguments(written, text);
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        HostArguments read{};
        ASSERT_TRUE(ParseHostArguments(text, read));
        EXPECT_EQ(read.tolvaniProcess, written.tolvaniProcess);
        EXPECT_EQ(read.tolvaniWindow, written.tolvaniWindow);
    }
    wchar_t widest[kHostArgumentsCapacity];
    FormatHostArguments({UINT32_MAX, UINT32_MAX}, widest);
    EXPECT_EQ(std::wstring(widest), L"4294967295 4294967295");
}

}  // namespace
