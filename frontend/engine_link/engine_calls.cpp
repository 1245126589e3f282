#include "engine_link/engine_calls.h"

#include "common/clearing_record.h"
#include "common/thread_trace.h"
#include "engine_link/hook_thread.h"
#include "engine_link/host_link.h"
#include "ground/own_program_file.h"
#include "ground/product.h"
#include "ground/system_bitness.h"
#include "ground/text_ids.h"
#include "ground/texts.h"

namespace engine_calls {
namespace {

// Widens char by char with no code page, which is right for ASCII names only.
std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + lstrlenA(ascii)); }

const EngineProcs& Engine() {
    static EngineProcs procs;
    static bool bound = false;
    if (!bound) {
        const std::wstring path = EnginePath();
        const BindResult result = Bind(path);
        if (result.failure != BindFailure::None) {
            MessageBoxW(nullptr, BindFailureText(result, path).c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONERROR);
            ExitProcess(1);
        }
        procs = result.procs;
        bound = true;
    }
    return procs;
}

// On 64-bit Windows ZARVO.dll reaches the 32-bit programs only; the host carries each
// call to ZARVO64.dll for the 64-bit ones, after the 32-bit engine has it.
engine_host::HostLink& Host() {
    static engine_host::HostLink host;
    return host;
}

// With a trailing backslash.
std::wstring ProgramFolder() {
    std::wstring path = OwnProgramFile();
    // For C:\Apps\x.exe the last backslash is at 7, so erasing from 8 leaves C:\Apps\. With no
    // backslash, npos + 1 is 0 and the path becomes empty.
    path.erase(path.find_last_of(L'\\') + 1);
    return path;
}

}  // namespace

void BindOrEnd() { Engine(); }

void InstallHooks(const StyleSettings* settings) {
    hook_thread::SetHook(Engine().setHook, *settings);
    if (RunsUnderWow64()) Host().SetHook(ProgramFolder() + kHostFileName, *settings);
}

void SendSettings(const StyleSettings* settings) {
    {
        const thread_trace::Scope traced(thread_trace::Call::kSetData, nullptr, IsClearingRecord(*settings));
        Engine().setData(settings);
    }
    Host().SetData(*settings);
}

void RemoveHooks() {
    hook_thread::UnsetHook(Engine().unsetHook);
    Host().UnsetHook();
}

void SendExcludedPrograms(const wchar_t* list) {
    {
        const thread_trace::Scope traced(thread_trace::Call::kSetExcluded);
        Engine().setExcludedPrograms(list);
    }
    Host().SetExcludedPrograms(list);
}

void SendProgramRules(const wchar_t* rules) {
    {
        const thread_trace::Scope traced(thread_trace::Call::kSetRules);
        Engine().setProgramRules(rules);
    }
    Host().SetProgramRules(rules ? rules : L"");
}

std::wstring EnginePath() { return ProgramFolder() + L"ZARVO.dll"; }

BindResult Bind(const std::wstring& libraryPath) {
    BindResult result{BindFailure::None, {}, nullptr, {}};
    const char* absent = nullptr;
    result.module = BindEngine(libraryPath.c_str(), result.procs, &absent);
    // Checked before the module, which may be null as well when a function is missing: the other
    // order would blame the library.
    if (absent) return BindResult{BindFailure::Function, Widen(absent), nullptr, {}};
    if (!result.module) return BindResult{BindFailure::Library, libraryPath, nullptr, {}};
    return result;
}

std::wstring BindFailureText(const BindResult& result, const std::wstring& libraryPath) {
    if (result.failure == BindFailure::Library) return Text(IDS_ENGINE_NOT_LOADED) + L"\n" + libraryPath;
    return FormatText(IDS_ENGINE_FUNCTION_MISSING, {result.missing}) + L"\n" + libraryPath;
}

bool HostRunning() { return Host().process() != nullptr && Host().announced(); }

uintptr_t HostEngineLoadedIn(DWORD processId) { return Host().QueryEngine(processId); }

}  // namespace engine_calls
