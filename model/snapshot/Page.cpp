#include "model/snapshot/Page.h"

#include "model/snapshot/HashCombine.h"
#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, Page& out) {
  required(j, "id", out.id);
  required(j, "title", out.title);
}

void to_json(Json& j, const Page& value) {
  put(j, "id", value.id);
  put(j, "title", value.title);
}

}  // namespace orvel::snapshot

std::size_t std::hash<orvel::snapshot::Page>::operator()(
    const orvel::snapshot::Page& page) const noexcept {
  std::size_t seed = 0;
  orvel::snapshot::hashCombine(seed, std::hash<platform::foundation::Uuid>{}(page.id));
  orvel::snapshot::hashCombine(seed, std::hash<std::string>{}(page.title));
  return seed;
}
