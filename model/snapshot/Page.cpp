/*
 * Hashes a page from the same two fields that equality compares, so equal pages get equal hashes.
 */
#include "model/snapshot/Page.h"

#include "model/snapshot/HashCombine.h"

std::size_t std::hash<orvel::snapshot::Page>::operator()(
    const orvel::snapshot::Page& page) const noexcept {
  std::size_t seed = 0;
  orvel::snapshot::hashCombine(seed, std::hash<platform::foundation::Uuid>{}(page.id));
  orvel::snapshot::hashCombine(seed, std::hash<std::string>{}(page.title));
  return seed;
}
