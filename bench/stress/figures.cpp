#include "figures.h"

#include <algorithm>
#include <cstdio>

namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

bool Figures::passed() const {
    return fates.empty() && styles.matching == styles.checked && unhooked == galleries && stalledStillThere;
}

void printFigures(const Figures& f) {
    const double seconds = f.loadSeconds;
    const long inputs = f.inputs.clicks + f.inputs.menuMoves + f.inputs.focusChanges;
    const size_t changes = f.setDataMs.size();
    std::printf("engine calls (ms), a hung and a slow window on the desktop:\n");
    std::printf("  ZARVOSetHook %.1f; ZARVOSetData under load: %zu calls, median %.1f, max %.1f; known record %.1f\n",
                f.setHookMs, changes, median(f.setDataMs), maximum(f.setDataMs), f.knownSetDataMs);
    std::printf("  ZARVOSetExcludedPrograms with random lists under load: %zu calls, max %.2f\n", f.setListMs.size(),
                maximum(f.setListMs));
    std::printf("  exit: ZARVOSetData %.1f, then ZARVOUnsetHook %.1f\n", f.exitSetDataMs, f.unsetHookMs);
    std::printf(
        "  bound of a call that repaints: 200 ms for each top-level window that does not answer (the hung\n"
        "  program has %d, skipped at once once Wine has seen it hung for 5 s), 150 for the slow one, 200 for\n"
        "  each busy gallery: %.0f\n",
        f.hungWindows, f.boundMs);
    std::printf(
        "operations in %.1f s: %ld controls created, shown, painted and destroyed (%.0f/s); %zu settings "
        "changes (%.1f/s);\n  %ld inputs (%.0f/s: %ld clicks, %ld menu-bar moves, %ld focus changes; %ld "
        "sends unanswered in 2 s); %.0f operations per second in all\n",
        seconds, f.controls, f.controls / seconds, changes, changes / seconds, inputs, inputs / seconds,
        f.inputs.clicks, f.inputs.menuMoves, f.inputs.focusChanges, f.inputs.unanswered,
        (f.controls + changes + inputs) / seconds);
    std::printf("shared block and list's header overwritten with random bytes %ld times (%.0f/s)\n", f.scrambles,
                f.scrambles / seconds);
    std::printf("processes crashed or hung: %zu (of %d galleries, %d of Wine's programs and the block scrambler)\n",
                f.fates.size(), f.galleries, f.winePrograms);
    for (const std::string& fate : f.fates) std::printf("  %s\n", fate.c_str());
    std::printf("controls checked: %d, carrying the known record's styles: %d\n", f.styles.checked, f.styles.matching);
    for (const std::string& missed : f.styles.misses) std::printf("  %s\n", missed.c_str());
    std::printf(
        "hooks removed by ZARVOUnsetHook: %s (controls made afterwards keep their requested styles in %d of "
        "%d galleries)\n",
        f.unhooked == f.galleries ? "yes" : "NO", f.unhooked, f.galleries);
    if (!f.stalledStillThere) std::printf("the hung or the slow window ended early\n");
    std::printf("stress: %s\n", f.passed() ? "passed" : "FAILED");
}
