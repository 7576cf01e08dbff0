#pragma once

#include <cstddef>

namespace orvel::snapshot {

// Folds one field's hash into `seed`; the order of the calls matters.
inline void hashCombine(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace orvel::snapshot
