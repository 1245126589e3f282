// The engine thread's queue: a record waiting right behind a record takes its place,
// everything else keeps its order, and the exit drops the records alone.
#include <gtest/gtest.h>

#include <string>

#include "engine_link/engine_jobs.h"

namespace {

// A step of a case: 'R'+letter adds a record, 'C'+letter a command, "T" takes the next
// job (as the thread does when it starts one), "D" drops the records. The letters of
// the jobs that run, in order, are what the thread would hand the engine.
std::string Ran(const std::string& steps) {
    std::string ran;
    EngineJobs jobs;
    for (size_t i = 0; i < steps.size(); ++i) {
        const char step = steps[i];
        EngineJob job;
        if (step == 'R' || step == 'C') {
            const char name = steps[++i];
            jobs.Add(EngineJob{[&ran, name] { ran += name; }, step == 'R', 0});
        } else if (step == 'T') {
            if (jobs.Take(job)) job.calls();
        } else if (step == 'D') {
            jobs.DropRecords();
        }
    }
    for (EngineJob job; jobs.Take(job);) job.calls();
    return ran;
}

TEST(EngineJobs, ARecordRightBehindARecordTakesItsPlaceAndNothingElseDoes) {
    const struct {
        const char* steps;
        const char* ran;
    } cases[] = {
        {"RaRbRc", "c"},         // three Applies while one runs: the last alone
        {"RaCbRc", "abc"},       // a command between: both records, in order
        {"CaCbCc", "abc"},       // commands are never merged
        {"RaTRbRc", "ac"},       // the running record is not replaced
        {"CaRbRcCdRe", "acde"},  // only the records right behind each other
        {"RaCbRcDCd", "bd"},     // the exit drops every waiting record, not the commands
        {"RaTRbD", "a"},         // the running one has run; the waiting one is dropped
        {"DRa", "a"},            // a record after the drop is kept
    };
    for (const auto& c : cases) EXPECT_EQ(Ran(c.steps), c.ran) << c.steps;
}

TEST(EngineJobs, AMergedRecordKeepsTheLaterTicket) {
    EngineJobs jobs;
    jobs.Add(EngineJob{[] {}, true, 3});
    jobs.Add(EngineJob{[] {}, true, 0});
    EngineJob job;
    ASSERT_TRUE(jobs.Take(job));
    EXPECT_EQ(job.ticket, 3u) << "a ticket merged away would never be reported done";
    EXPECT_FALSE(jobs.Take(job));
}

}  // namespace
