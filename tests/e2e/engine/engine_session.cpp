/*
 * Keeps one session for the whole process: configure() must store the paths before the first
 * get(), which starts it once and keeps it even when the start fails, until end().
 */
#include "engine_session.h"

#include <memory>

namespace {

EnginePaths paths;
std::unique_ptr<EngineSession> session;

}  // namespace

void EngineSession::configure(const EnginePaths& given) { paths = given; }

EngineSession& EngineSession::get() {
    if (!session) {
        session.reset(new EngineSession);
        session->started_ = session->start();
    }
    return *session;
}

void EngineSession::end() {
    if (session && session->started_) session->driver_.finish();
    session.reset();
}

bool EngineSession::start() {
    return gallery_.start(paths.gallery) && driver_.start(paths.driver, paths.engine);
}

bool EngineSession::hookedWithEveryFeature() {
    if (!started_) return false;
    // Only success is remembered, so after a refusal the next call sends the command again.
    if (!hooked_) hooked_ = driver_.command("hook all") == "ok";
    return hooked_;
}
