// What the engine gets from the settings file, which decides at the start, the
// resume, the pause and the exit (the controls decide only at Apply and OK).
#pragma once

enum class Handover {
    ListOnly,       // the excluded programs: a paused start, which binds the engine all the same
    ListAndHooks,   // the excluded programs, then the hooks with the file's record
    ListAndRecord,  // the excluded programs, then the file's record to the hooks in place
    ClearedRecord,  // the record that undoes the file's styles, for a pause or a clearing exit
};

// Reads the file now and hands the engine thread its calls (engine_work.h). The program
// rules go after the excluded programs every time, none included: the engine's
// sections outlive TOLVANI while any program keeps the library loaded, so it may hold
// rules the file no longer has.
void HandEngineTheFile(Handover what);
