// The one record that crosses between TOLVANI and ZARVO, and ZARVO's exports.
// Kept free of <windows.h> so the pure logic of both sides also builds on the host.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define ZARVO_CALL __stdcall
#else
#define ZARVO_CALL
#endif

// Every field in record order: the struct and the settings file's keys are made
// from this one list.
#define ZARVO_SETTINGS_FIELDS(X) \
    X(boTVFlag)                  \
    X(boLVFlag)                  \
    X(boTBFlag)                  \
    X(boTCFlag)                  \
    X(boHDFlag)                  \
    X(boPBFlag)                  \
    X(boTRFlag)                  \
    X(dwTVExStyle)               \
    X(dwLVExStyle)               \
    X(iLVAutoWidth)              \
    X(dwTBExStyle)               \
    X(dwTCExStyle)               \
    X(dwTCExStyle2)              \
    X(dwHDExStyle)               \
    X(dwPBExStyle)               \
    X(dwTRExStyle)               \
    X(boSingleClk)               \
    X(boMenuHotTrack)            \
    X(boExitFlag)

struct StyleSettings {
#define ZARVO_DECLARE_FIELD(name) int32_t name;
    ZARVO_SETTINGS_FIELDS(ZARVO_DECLARE_FIELD)
#undef ZARVO_DECLARE_FIELD
};

constexpr int kStyleSettingsFieldCount = 19;
static_assert(sizeof(StyleSettings) == 76, "StyleSettings is 19 packed 32-bit fields");
static_assert(offsetof(StyleSettings, dwTVExStyle) == 28, "field 7 at offset 28");
static_assert(offsetof(StyleSettings, iLVAutoWidth) == 36, "field 9 at offset 36");
static_assert(offsetof(StyleSettings, boSingleClk) == 64, "field 16 at offset 64");
static_assert(offsetof(StyleSettings, boExitFlag) == 72, "field 18 at offset 72");

// The list of excluded programs, as the settings file keeps it: entries apart by '|',
// matched without regard to case, '*' and '?' as in file patterns. An entry with a
// backslash (or a slash, which stands for one) is matched against the program's whole
// path ('*' spans folders), one without against its file name. Every reader takes at
// most this many characters: the settings file's value, the editor, the host's channel
// and the engine's section; a longer list is cut at a separator (list_cut.h).
constexpr int kExcludedProgramsCapacity = 4096;

// The window handle is passed as an opaque pointer, ABI-identical to HWND.
extern "C" {
int32_t ZARVO_CALL ZARVOSetData(const StyleSettings* settings);
int32_t ZARVO_CALL ZARVOSetHook(const StyleSettings* settings);
int32_t ZARVO_CALL ZARVOUnsetHook();
int32_t ZARVO_CALL ZARVOSetHeaderWidth(void* window, int32_t width);
// The programs the engine leaves alone: UTF-16, zero-terminated, a longer list than
// kExcludedProgramsCapacity characters taken up to its last whole entry that fits; null
// stands for the empty list.
int32_t ZARVO_CALL ZARVOSetExcludedPrograms(const wchar_t* list);
// The program rules (program_rules.h): UTF-16, zero-terminated, cut as the list is;
// null stands for none, every program getting every feature.
int32_t ZARVO_CALL ZARVOSetProgramRules(const wchar_t* rules);
}

// Types for callers that bind the exports by name.
typedef int32_t(ZARVO_CALL* ZARVOSetDataProc)(const StyleSettings* settings);
typedef int32_t(ZARVO_CALL* ZARVOSetHookProc)(const StyleSettings* settings);
typedef int32_t(ZARVO_CALL* ZARVOUnsetHookProc)();
typedef int32_t(ZARVO_CALL* ZARVOSetHeaderWidthProc)(void* window, int32_t width);
typedef int32_t(ZARVO_CALL* ZARVOSetExcludedProgramsProc)(const wchar_t* list);
typedef int32_t(ZARVO_CALL* ZARVOSetProgramRulesProc)(const wchar_t* rules);
