#pragma once

#include <concepts>
#include <string>

#include "platform/appintents/DisplayRepresentation.h"
#include "platform/foundation/Uuid.h"

namespace platform::appintents {

// A value the widget editor offers as a choice and stores with a widget by its identifier:
//   using ID = ...;                                   // Uuid or std::string
//   ID id;
//   static std::string typeDisplayRepresentation();   // localized
//   DisplayRepresentation displayRepresentation() const;
template <class E>
concept AppEntity = std::equality_comparable<E> && std::copy_constructible<E> &&
    requires(const E& entity) {
  typename E::ID;
  { entity.id } -> std::convertible_to<typename E::ID>;
  { E::typeDisplayRepresentation() } -> std::convertible_to<std::string>;
  { entity.displayRepresentation() } -> std::same_as<DisplayRepresentation>;
};

// The text an identifier is stored as: a UUID in upper case, a text as it is.
[[nodiscard]] inline std::string identifierText(const foundation::Uuid& id) {
  return id.uuidString();
}
[[nodiscard]] inline std::string identifierText(const std::string& id) { return id; }

template <AppEntity E>
[[nodiscard]] std::string entityIdentifierText(const E& entity) {
  return identifierText(entity.id);
}

}  // namespace platform::appintents
