#include "control_sweep.h"

#include "paint_rules.h"
#include "taken_features.h"

namespace {

struct SweepRound {
    uint32_t message;
    SweepKind kind;
    uint32_t start;
};

struct TreeSweep {
    SweepRound* round;
    uint32_t rootThread;
    bool inTime;
};

// False, sending nothing, once the round's time is up.
bool SendSweep(const SweepRound& round, WindowHandle window) {
    const uint32_t elapsed = PlatformTickCount() - round.start;
    if (elapsed >= kSweepRoundMs) return false;
    const uint32_t left = kSweepRoundMs - elapsed;
    PlatformSendBounded(window, round.message, round.kind, left < kSweepWindowMs ? left : kSweepWindowMs);
    return true;
}

// Only a child whose thread differs from the top-level window's asks for its parent's:
// nearly every child is of its window's thread.
bool SendToThreadRoot(WindowHandle child, void* context) {
    TreeSweep& tree = *static_cast<TreeSweep*>(context);
    const uint32_t thread = PlatformWindowThread(child);
    if (thread != tree.rootThread && thread != PlatformWindowThread(PlatformParent(child))) {
        tree.inTime = SendSweep(*tree.round, child);
    }
    return tree.inTime;
}

bool SendToWindowAndThreadRoots(WindowHandle window, void* context) {
    SweepRound& round = *static_cast<SweepRound*>(context);
    if (!SendSweep(round, window)) return false;
    TreeSweep tree = {&round, PlatformWindowThread(window), true};
    PlatformForEachDescendant(window, SendToThreadRoot, &tree);
    return tree.inTime;
}

bool SweepOwnControl(WindowHandle window, void* settings) {
    if (PlatformIsOwnThreadWindow(window)) {
        ApplyPaintRulesEvenHidden(*static_cast<const StyleSettings*>(settings), window);
    }
    return true;
}

struct TakenSweep {
    const StyleSettings* settings;
    uint32_t features;
};

bool ClearOwnControl(WindowHandle window, void* context) {
    const TakenSweep& sweep = *static_cast<const TakenSweep*>(context);
    if (PlatformIsOwnThreadWindow(window)) ClearFeaturesEvenHidden(*sweep.settings, window, sweep.features);
    return true;
}

}  // namespace

void SweepEveryProgram(SweepKind kind) {
    SweepRound round = {PlatformSweepMessage(), kind, PlatformTickCount()};
    if (round.message == 0) return;
    PlatformForEachTopLevel(SendToWindowAndThreadRoots, &round);
}

void SweepWindowTree(const StyleSettings& settings, WindowHandle root) {
    ApplyPaintRulesEvenHidden(settings, root);
    PlatformForEachDescendant(root, SweepOwnControl, const_cast<StyleSettings*>(&settings));
}

void SweepTakenFeatures(const StyleSettings& settings, WindowHandle root) {
    TakenSweep sweep = {&settings, FeaturesLeftToTheSweep()};
    if (sweep.features == 0) return;
    ClearFeaturesEvenHidden(settings, root, sweep.features);
    PlatformForEachDescendant(root, ClearOwnControl, &sweep);
}
