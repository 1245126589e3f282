// The time one decision takes, natively: each repeat stores the list anew (a new
// generation), lets any debt pass, and times the call that decides.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "excluded_programs.h"
#include "fake_platform.h"
#include "program_decision.h"

namespace {

struct Case {
    const char* what;
    std::wstring list;
    std::wstring rules;
    std::wstring path;
};

// Names that never match, apart by '|', up to `length` characters.
std::wstring Names(size_t length, const wchar_t* suffix) {
    std::wstring text;
    for (int i = 0; text.size() < length; ++i) {
        text += (text.empty() ? L"" : L"|") + (L"tool" + std::to_wstring(i)) + suffix;
    }
    return text.substr(0, length);
}

// Folder entries of `entry` characters that the greedy matcher tries at every
// character of the path and that fail only at their end, never matching:
// "c:\\*aaa...ab", as many as `length` holds.
std::wstring Stars(size_t length, size_t entry, const wchar_t* suffix) {
    const std::wstring end = std::wstring(L"b") + suffix;
    const std::wstring one = L"c:\\*" + std::wstring(entry - 4 - end.size(), L'a') + end;
    std::wstring text = one;
    while (text.size() + 1 + one.size() <= length) text += L"|" + one;
    return text;
}

std::wstring Path(size_t length) { return L"C:\\" + std::wstring(length - 3 - 4, L'a') + L".exe"; }

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const Case cases[] = {
        {"names, 1,023 + 1,023 against 259", Names(1023, L".exe"), Names(1023, L".exe>TV"), Path(259)},
        {"stars, 1,023 + 1,023 against 259", Stars(1023, 130, L""), Stars(1023, 130, L">TV"), Path(259)},
        {"names, 4,096 + 4,096 against 32,767", Names(4096, L".exe"), Names(4096, L".exe>TV"), Path(32767)},
        {"stars, 4,096 against 32,767, no rules", Stars(4096, 4096, L""), L"", Path(32767)},
        {"stars, 4,096 + 4,096 against 32,767", Stars(4096, 4096, L""), Stars(4096, 4096, L">TV"), Path(32767)},
    };
    std::printf("%-40s %11s %9s %11s %11s %9s\n", "lists against path", "bound steps", "owed ms", "median ms", "max ms",
                "share");
    for (const Case& c : cases) {
        FakeReset();
        g_excludedPrograms = ExcludedProgramsBlock();
        g_programDecision = ProgramDecision();
        FakeSetProgramPath(c.path);
        StoreProgramRules(g_excludedPrograms, c.rules.c_str());
        std::vector<double> times;
        for (int i = 0; i < repeats; ++i) {
            StoreExcludedPrograms(g_excludedPrograms, c.list.c_str());
            FakeSetTickCount(FakeTickCount() + kLongestDecisionDebtMs + 1);
            const auto start = std::chrono::steady_clock::now();
            IsThisProgramExcluded();
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
        std::sort(times.begin(), times.end());
        const uint32_t steps =
            static_cast<uint32_t>((g_excludedPrograms.length + g_excludedPrograms.rulesLength + 1) * (c.path.size()));
        const uint32_t owed = steps <= kFreeDecisionSteps
                                  ? 0
                                  : (steps - kFreeDecisionSteps + kDecisionStepsPerMs - 1) / kDecisionStepsPerMs;
        const double median = times[times.size() / 2];
        // A writer that changes the lists before every message: one decision, then
        // none until its debt is paid. A free one is made as often as the lists change.
        if (owed == 0) {
            std::printf("%-40s %11u %9u %11.3f %11.3f %9s\n", c.what, steps, owed, median, times.back(), "free");
            continue;
        }
        const double share = median / std::max<double>(owed, median);
        std::printf("%-40s %11u %9u %11.3f %11.3f %8.1f%%\n", c.what, steps, owed, median, times.back(), 100 * share);
    }
    return 0;
}
