#include "running_programs/program_choices.h"

#include <algorithm>
#include <set>

#include "common/ascii_case.h"

namespace {

std::wstring FoldedAscii(std::wstring text) {
    for (wchar_t& c : text) c = AsciiLower(c);
    return text;
}

}  // namespace

std::vector<RunningProgram> ProgramChoices(const std::vector<RunningProgram>& windows) {
    std::vector<RunningProgram> programs;
    std::set<std::wstring> files;
    for (const RunningProgram& window : windows) {
        if (!window.title.empty() && files.insert(FoldedAscii(window.exeFile)).second) programs.push_back(window);
    }
    std::stable_sort(programs.begin(), programs.end(), [](const RunningProgram& a, const RunningProgram& b) {
        return FoldedAscii(a.title) < FoldedAscii(b.title);
    });
    return programs;
}
