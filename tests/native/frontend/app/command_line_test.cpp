// The command line's one switch, and the channel's check of what another program hands
// the running copy.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "app/command_channel.h"
#include "app/command_line.h"
#include "ground/language_choice.h"
#include "ground/text_ids.h"

namespace {

TEST(CommandLine, OneSwitchCaseIgnoredBlanksAroundAnythingElseUnknown) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* arguments;
        StartCommand command;
    } cases[] = {
        {L"", StartCommand::None},
        {L"  \t ", StartCommand::None},
        {L"/settings", StartCommand::Settings},
        {L"/SETTINGS", StartCommand::Settings},
        {L" /Pause ", StartCommand::Pause},
        {L"/resume", StartCommand::Resume},
        {L"/reload", StartCommand::Reload},
        {L"/exit", StartCommand::Exit},
        {L"/?", StartCommand::Usage},
        {L"/exit /pause", StartCommand::Unknown},  // one switch at a time
        {L"/exitnow", StartCommand::Unknown},
        {L"/exi", StartCommand::Unknown},
        {L"-exit", StartCommand::Unknown},
        {L"exit", StartCommand::Unknown},
        {L"\"/exit\"", StartCommand::Unknown},
        {L"/", StartCommand::Unknown},
        {L"/h", StartCommand::Unknown},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        EXPECT_EQ(ParseCommandLine(cases[i].arguments).command, cases[i].command) << "case " << i;
    }
}

TEST(CommandLine, TakeOverCarriesTheOldCopysProcessId) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* arguments;
        StartCommand command;
        uint32_t processId;
    } cases[] = {
        {L"/takeover 1234", StartCommand::TakeOver, 1234},
        {L"/TAKEOVER 4294967295", StartCommand::TakeOver, 4294967295u},
        {L"/takeover 4294967296", StartCommand::Unknown, 0},  // past 32 bits
        {L"/takeover 0", StartCommand::Unknown, 0},
        {L"/takeover -5", StartCommand::Unknown, 0},
        {L"/takeover 12a", StartCommand::Unknown, 0},
        {L"/takeover", StartCommand::Unknown, 0},
        {L"/takeover  ", StartCommand::Unknown, 0},
        {L"/takeover 1 2", StartCommand::Unknown, 0},
        {L"/takeover 00000000012", StartCommand::Unknown, 0},  // over ten digits
    };
    for (const auto& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.command, c.command) << std::string(c.arguments, c.arguments + wcslen(c.arguments));
        EXPECT_EQ(parsed.processId, c.processId);
    }
    EXPECT_EQ(ParseCommandLine(TakeOverArguments(77)).processId, 77u);
}

TEST(CommandLine, TheUsageNamesEverySwitch) {
    UseLanguage(kJapanese);
    for (const LanguageId language : {kJapanese, kEnglish}) {
        UseLanguage(language);
        const std::wstring usage = Text(IDS_USAGE);
        for (const wchar_t* name : {L"/settings", L"/pause", L"/resume", L"/reload", L"/exit", L"/?"}) {
            EXPECT_NE(usage.find(name), std::wstring::npos) << language;
        }
    }
}

TEST(CommandLine, AnArgumentNotUnderstoodIsNamedBeforeTheUsage) {
    const struct {
        const wchar_t* arguments;
        const wchar_t* named;
    } cases[] = {{L"/bogus", L"/bogus"}, {L"  /pause /exit\t", L"/pause /exit"}, {L"/takeover x", L"/takeover x"}};
    const struct {
        LanguageId language;
        const wchar_t* lead;
    } languages[] = {{kJapanese, L"次の引数はわかりません: "}, {kEnglish, L"This argument is not understood: "}};
    for (const auto& l : languages) {
        UseLanguage(l.language);
        for (const auto& c : cases) {
            EXPECT_EQ(UnknownArgumentText(c.arguments), std::wstring(l.lead) + c.named + L"\n\n" + Text(IDS_USAGE))
                << l.language;
        }
    }
}

TEST(CommandChannel, TakesOnlyOneWellFormedRequestUnderItsTag) {
    UseLanguage(kJapanese);
    struct Case {
        const char* what;
        uintptr_t tag;
        size_t size;
        uint32_t command;
        uint32_t ticket;
        bool taken;
    };
    const size_t kSize = sizeof(ChannelRequest);
    const Case cases[] = {
        {"show", kChannelTag, kSize, 1, 0, true},
        {"exit", kChannelTag, kSize, 5, 0, true},
        {"query with a ticket", kChannelTag, kSize, 6, 3, true},
        {"query of everything so far", kChannelTag, kSize, 6, 0, true},
        {"a command with a ticket", kChannelTag, kSize, 2, 3, false},
        {"command 0", kChannelTag, kSize, 0, 0, false},
        {"command past the last", kChannelTag, kSize, 7, 0, false},
        {"a huge command", kChannelTag, kSize, 0xFFFFFFFFu, 0, false},
        {"another tag", kChannelTag + 1, kSize, 1, 0, false},
        {"one byte short", kChannelTag, kSize - 1, 1, 0, false},
        {"one byte over", kChannelTag, kSize + 1, 1, 0, false},
        {"empty", kChannelTag, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        unsigned char bytes[sizeof(ChannelRequest) + 1] = {};
        std::memcpy(bytes, &c.command, sizeof c.command);
        std::memcpy(bytes + sizeof c.command, &c.ticket, sizeof c.ticket);
        ChannelRequest request{};
        EXPECT_EQ(ReadChannelRequest(c.tag, c.size, bytes, request), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(static_cast<uint32_t>(request.command), c.command) << c.what;
            EXPECT_EQ(request.ticket, c.ticket) << c.what;
        }
    }
    ChannelRequest request{};
    EXPECT_FALSE(ReadChannelRequest(kChannelTag, sizeof request, nullptr, request)) << "no bytes";
}

}  // namespace
