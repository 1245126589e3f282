// What a stress run measured and found, and its report.
#pragma once

#include <string>
#include <vector>

#include "desktop_input.h"
#include "known_styles.h"

struct Figures {
    int galleries = 0;
    int winePrograms = 0;  // Wine's own programs up beside the galleries
    // Engine calls, in ms.
    double setHookMs = 0;
    std::vector<double> setDataMs;  // under load
    std::vector<double> setListMs;  // random lists of excluded programs, under load
    double knownSetDataMs = 0;
    double exitSetDataMs = 0;
    double unsetHookMs = 0;
    double boundMs = 0;   // the stated worst case of one repainting call
    int hungWindows = 0;  // top-level windows of the hung program
    // Load.
    double loadSeconds = 0;
    long controls = 0;  // created, shown, painted and destroyed
    InputCounts inputs;
    long scrambles = -1;  // rounds of writes over the shared sections
    // Outcome.
    std::vector<std::string> fates;  // processes that crashed or hung
    StyleCount styles;
    int unhooked = 0;  // galleries whose new controls show no hook
    bool stalledStillThere = false;

    bool passed() const;
};

void printFigures(const Figures& figures);
