#pragma once

// How the entity queries find stored choices again among the entities they would offer.

#include <unordered_map>
#include <vector>

namespace orvel {

// The entities of `candidates` whose `id` is among `ids`, in the order of `candidates`: each
// candidate at most once however often its identifier is asked for; identifiers that match
// nothing are left out.
template <class Entity>
[[nodiscard]] std::vector<Entity> entitiesInCandidateOrder(
    const std::vector<Entity>& candidates, const std::vector<typename Entity::ID>& ids) {
  std::vector<Entity> out;
  for (const Entity& entity : candidates) {
    for (const auto& id : ids) {
      if (id == entity.id) {
        out.push_back(entity);
        break;
      }
    }
  }
  return out;
}

// The entity of each of `ids`, in request order (an identifier asked for twice gives its entity
// twice); identifiers that match nothing are left out. When candidates share an `id`, the first
// one stands for it. The candidates are indexed once, not searched per identifier.
template <class Entity>
[[nodiscard]] std::vector<Entity> entitiesInRequestOrder(
    const std::vector<Entity>& candidates, const std::vector<typename Entity::ID>& ids) {
  std::unordered_map<typename Entity::ID, const Entity*> index;
  for (const Entity& entity : candidates) index.try_emplace(entity.id, &entity);
  std::vector<Entity> out;
  for (const auto& id : ids) {
    if (const auto found = index.find(id); found != index.end()) out.push_back(*found->second);
  }
  return out;
}

}  // namespace orvel
