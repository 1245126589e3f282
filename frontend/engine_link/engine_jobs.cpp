/*
 * Keeps waiting jobs first in, first out, and does no locking itself: callers hold the engine
 * thread's lock.
 */
#include "engine_link/engine_jobs.h"

#include <algorithm>
#include <utility>

void EngineJobs::Add(EngineJob job) {
    // Only the last job is compared: with record, pause, record all three stay, or the newer
    // record would overtake the pause.
    if (job.isRecord && !waiting_.empty() && waiting_.back().isRecord) {
        waiting_.back().calls = std::move(job.calls);
        // The larger ticket survives, so a waiting ticket 5 is not lost to a record carrying 0.
        waiting_.back().ticket = std::max(waiting_.back().ticket, job.ticket);
        return;
    }
    waiting_.push_back(std::move(job));
}

bool EngineJobs::Take(EngineJob& job) {
    if (waiting_.empty()) return false;
    job = std::move(waiting_.front());
    waiting_.pop_front();
    return true;
}

void EngineJobs::DropRecords() {
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const EngineJob& job) { return job.isRecord; }),
                   waiting_.end());
}
