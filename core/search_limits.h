// Bounds on one run of the fast search, the solution counter or the generator.
#pragma once

#include <cstdint>
#include <functional>

namespace lum {

// Bounds on one run. A run that reaches one stops early.
struct SearchLimits {
    std::uint64_t maxNodes = 0;  // steps and branches allowed together, 0 for no bound
    // Called before the first node and then every few thousand with the nodes so far, and now and
    // then during a long check between two nodes; true stops the run. May be empty.
    std::function<bool(std::uint64_t nodes)> poll;
};

}  // namespace lum
