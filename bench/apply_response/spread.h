// The median, 95th percentile and maximum of a set of times, for the figures.
#pragma once

#include <vector>

struct Spread {
    double median;
    double p95;
    double max;
};

// Nearest rank: the 95th percentile of 20 runs is the 19th smallest. `values` is not empty.
Spread spreadOf(std::vector<double> values);
