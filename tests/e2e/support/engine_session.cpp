#include "engine_session.h"

#include <memory>

namespace {

EnginePaths configured;
std::unique_ptr<EngineSession> session;

}  // namespace

void EngineSession::configure(const EnginePaths& given) { configured = given; }

const EnginePaths& EngineSession::paths() { return configured; }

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
    return gallery_.start(configured.gallery) && driver_.start(configured.driver, configured.engine);
}

e2e::GallerySession* EngineSession::peekingGallery() {
    if (!peekingStarted_) {
        peekingStarted_ = peekingGallery_.start(configured.gallery, gallery::kPeekThenGetLoop);
        if (!peekingStarted_) return nullptr;
        SetWindowPos(peekingGallery_.window(), nullptr, 440, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return &peekingGallery_;
}

bool EngineSession::hookedWithEveryFeature() {
    if (!started_) return false;
    if (!hooked_) hooked_ = driver_.command("hook all") == "ok";
    return hooked_;
}
