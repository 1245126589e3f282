#include "spread.h"

#include <algorithm>
#include <cmath>

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto rank = [&](double share) {
        const size_t n = static_cast<size_t>(std::ceil(share * double(values.size())));
        return values[std::max<size_t>(n, 1) - 1];
    };
    return {rank(0.5), rank(0.95), values.back()};
}
