// What the status window says of one running program, from what TOLVANI found out about
// it (reach_facts) and the same decision the engine makes (common/program_rules.h).
#pragma once

#include <cstdint>
#include <string>

enum class Reach {
    Reached,           // the engine is in it, the hooks are in, and it is not excluded
    ReachedNoFeature,  // so, but the rules and the switches leave it no feature
    Paused,            // every row while paused
    Excluded,          // on the excluded programs
    ExcludedByRule,    // a rule gives it no feature
    OtherBitness,      // a 64-bit program while no host runs
    HigherIntegrity,   // runs as administrator, TOLVANI does not
    CannotOpen,        // its process could not be opened to look
    NotYetMet,         // no hooked message since the start: it has not woken
    Unchecked,         // a 64-bit program whose modules the host could not read for us
};
constexpr int kReachCount = 10;

struct ReachFacts {
    bool paused;            // TOLVANI's hooks are out
    bool excluded;          // the excluded programs match its path
    uint32_t ruleFeatures;  // the rules' set for it (every feature when none decides)
    int decidingRule;       // the rule that decides, by its number in the editor; -1 for none
    uint32_t switchedOn;    // the features the settings' switches turn on
    bool otherBitness;      // 64-bit while TOLVANI is 32-bit
    bool hostRunning;       // the 64-bit host runs
    bool higherIntegrity;
    bool opened;        // its process could be opened for its modules
    bool engineLoaded;  // the engine of its bitness, from TOLVANI's folder, is loaded in it
    bool modulesRead;   // its modules could be listed from here (not a 64-bit one)
};

struct ReachVerdict {
    Reach reach;
    std::wstring text;  // the row's state column
};

ReachVerdict JudgeReach(const ReachFacts& facts);

// The line under the list: how many programs are in each state that occurs.
std::wstring ReachSummary(const int (&counts)[kReachCount]);
