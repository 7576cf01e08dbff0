#pragma once

// The JSON members of a record, listed once beside the record and read by both decoders (the
// DOM one of Json.h and the streaming one of JsonReader.h) and by the encoder:
//
//   constexpr auto jsonFields(std::type_identity<Record>) {
//     return std::tuple{json::field("id", &Record::id), json::field("note", &Record::note)};
//   }
//
// found by argument-dependent lookup. A `std::optional` member is an optional field, any other a
// required one. The list's order is the order in which decoding checks the fields, so a
// document with several faults reports the first of them in that order.

#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/foundation/ValueShape.h"

namespace platform::foundation::json {

template <class Record, class Member>
struct Field {
  std::string_view key;
  Member Record::*member;
  static constexpr bool isRequired = !isOptional<Member>;
};

template <class Record, class Member>
constexpr Field<Record, Member> field(std::string_view key, Member Record::*member) {
  return {key, member};
}

template <class T>
concept HasJsonFields = requires {
  jsonFields(std::type_identity<T>{});
};

template <HasJsonFields T>
inline constexpr auto fieldsOf = jsonFields(std::type_identity<T>{});

}  // namespace platform::foundation::json
