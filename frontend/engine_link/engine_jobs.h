// The engine's work as the engine thread takes it: in the order it came, except that
// a record waiting right behind a record takes its place (the file holds both, and
// only the last one need reach the engine).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

struct EngineJob {
    std::function<void()> calls;  // the engine calls; none for a ticket's mark alone
    // An Apply's or OK's record: replaced by a record that comes while it waits, and
    // dropped by the exit, which hands the engine the file's own choice instead.
    bool isRecord = false;
    uint32_t ticket = 0;  // another program's command, done once this job has run; 0 for none
};

class EngineJobs {
public:
    void Add(EngineJob job);
    // The next job to run, taken out; false when none waits.
    bool Take(EngineJob& job);
    void DropRecords();
    bool Empty() const { return waiting_.empty(); }

private:
    std::deque<EngineJob> waiting_;
};
