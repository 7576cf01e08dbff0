/*
 * Supplies sample data and behaviour that the intent tests can predict exactly. Trait
 * specializations give the enums their raw values and display rows, and the entities turn their
 * own fields into display texts. ListQuery filters an in-memory vector, by the page a dependency
 * delivers, by ids or by text. ConfigIntent and ToggleIntent declare their parameters as tuples of
 * member pointers with names and titles, and ToggleIntent also performs, reporting through a
 * vector that the caller owns.
 */
#pragma once

// Small intents, enums, entities and queries of the shapes the widget extension declares, for
// the tests of the intent layer.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/appintents/AppEntity.h"
#include "platform/appintents/AppEnum.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/IntentParameterDependency.h"
#include "platform/appintents/IntentResult.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/FileError.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/foundation/RawEnum.h"

namespace apptest {

enum class Style { standard, transparent };
enum class Span { four, eight };
enum class Shade { light, dark };

}  // namespace apptest

// The specializations stand outside apptest because a template may only be specialized in a
// namespace enclosing its own. They must also come before the first use that would instantiate the
// traits for these enums.
template <>
struct platform::foundation::RawEnumTraits<apptest::Style> {
  static constexpr std::array<RawEnumCase<apptest::Style, std::string_view>, 2> cases{
      {{apptest::Style::standard, "standard"}, {apptest::Style::transparent, "transparent"}}};
};
template <>
struct platform::foundation::RawEnumTraits<apptest::Span> {
  // The raw values are hours and differ from the enumerators' own numbers: Span::eight has the
  // underlying value 1 but the raw value 8.
  static constexpr std::array<RawEnumCase<apptest::Span, std::int64_t>, 2> cases{
      {{apptest::Span::four, 4}, {apptest::Span::eight, 8}}};
};
template <>
struct platform::foundation::RawEnumTraits<apptest::Shade> {
  static constexpr std::array<RawEnumCase<apptest::Shade, std::string_view>, 2> cases{
      {{apptest::Shade::light, "light"}, {apptest::Shade::dark, "dark"}}};
};

template <>
struct platform::appintents::AppEnumTraits<apptest::Style> {
  static constexpr std::string_view typeTitle = "Widget appearance";
  static constexpr std::array<AppEnumCase<apptest::Style>, 2> cases{
      {{apptest::Style::standard, "Standard", std::nullopt},
       {apptest::Style::transparent, "Transparent", "Needs a compositor"}}};
};
// Listed in the other order than the raw table: each row is found by its case.
template <>
struct platform::appintents::AppEnumTraits<apptest::Span> {
  static constexpr std::string_view typeTitle = "Time span";
  static constexpr std::array<AppEnumCase<apptest::Span>, 2> cases{
      {{apptest::Span::eight, "8 hours", std::nullopt},
       {apptest::Span::four, "4 hours", std::nullopt}}};
};
// As many rows as cases, but one case twice and the other missing: not a complete table.
template <>
struct platform::appintents::AppEnumTraits<apptest::Shade> {
  static constexpr std::string_view typeTitle = "Shade";
  static constexpr std::array<AppEnumCase<apptest::Shade>, 2> cases{
      {{apptest::Shade::light, "Light", std::nullopt},
       {apptest::Shade::light, "Dark", std::nullopt}}};
};

namespace apptest {

using platform::appintents::DisplayRepresentation;
using platform::appintents::IntentMetadata;
using platform::appintents::IntentResult;
using platform::appintents::parameter;
using platform::foundation::Uuid;

// An aggregate, so the tests fill it by position as id, title and limit; changing the field order
// changes what such initializers mean.
struct PageEntity {
  using ID = Uuid;
  Uuid id;
  std::string title;
  std::optional<std::int64_t> limit;

  static std::string typeDisplayRepresentation() { return platform::foundation::localized("Page"); }
  DisplayRepresentation displayRepresentation() const {
    DisplayRepresentation out{.title = title, .subtitle = {}};
    // A limit of 8 gives the subtitle "Only 8 shown"; without a limit the subtitle stays empty.
    // The format needs a 64-bit integer, which is what the field holds.
    if (limit) out.subtitle = platform::foundation::localizedFormat("Only %lld shown", {*limit});
    return out;
  }
  // Compares the title and limit as well as the id, so two values for one page are unequal if
  // their titles differ.
  bool operator==(const PageEntity&) const = default;
};

struct ListEntity {
  using ID = std::string;
  // Free text that need not be a UUID; the tests use ids containing a bar to show that it passes
  // through unchanged.
  std::string id;
  Uuid pageID;

  static std::string typeDisplayRepresentation() { return "List"; }
  DisplayRepresentation displayRepresentation() const { return {.title = id, .subtitle = {}}; }
  bool operator==(const ListEntity&) const = default;
};

// The query a configuration names for its page parameters; the tests only read its name.
struct PageQuery {
  using Entity = PageEntity;
  static constexpr std::string_view kTypeName = "PageQuery";
};

// Lists of all pages, or of the page chosen in the configuring intent.
struct ListQuery {
  using Entity = ListEntity;
  static constexpr std::string_view kTypeName = "ListQuery";
  using PageDependency = platform::appintents::IntentParameterDependency<PageEntity>;

  std::vector<ListEntity> all;

  std::vector<ListEntity> suggestedEntities(const PageDependency& page) const {
    // No value means no filter, not an empty result. This check also guards the dereference of the
    // page in the loop below.
    if (!page.value()) return all;
    std::vector<ListEntity> out;
    for (const ListEntity& list : all) {
      if (list.pageID == page.value()->id) out.push_back(list);
    }
    return out;
  }
  // The result follows the order of the stored lists, not of the requested ids, and unknown ids
  // are skipped. Leaving the inner loop at the first match keeps a repeated id from adding a list
  // twice: asking for b1, a1, b1 gives a1, b1 when a1 is stored first.
  std::vector<ListEntity> entitiesFor(const std::vector<std::string>& ids,
                                      const PageDependency&) const {
    std::vector<ListEntity> out;
    for (const ListEntity& list : all) {
      for (const std::string& id : ids) {
        if (list.id == id) {
          out.push_back(list);
          break;
        }
      }
    }
    return out;
  }
  // Matches a case-sensitive part of the id and ignores the dependency, so a chosen page does not
  // narrow a text search.
  std::vector<ListEntity> entitiesMatching(std::string_view text, const PageDependency&) const {
    std::vector<ListEntity> out;
    for (const ListEntity& list : all) {
      if (list.id.find(text) != std::string::npos) out.push_back(list);
    }
    return out;
  }
};

// A configuration intent: enum, entity, Boolean and collection parameters; no perform.
struct ConfigIntent {
  static constexpr std::string_view kTypeName = "ConfigIntent";
  static constexpr IntentMetadata kMetadata{.title = "Checklist"};

  // These initializers are the defaults that the parameter descriptions report; changing one
  // changes the expected texts in the tests.
  Style style = Style::standard;
  Span span = Span::eight;
  std::optional<PageEntity> page;
  std::optional<ListEntity> list;
  std::optional<PageEntity> smallPage;
  bool showSteps = true;
  // The optional around the vector keeps "not chosen" apart from "chosen, but empty", which have
  // different parameter texts.
  std::optional<std::vector<PageEntity>> records;
  std::optional<platform::foundation::Date> day;

  static constexpr auto parameters() {
    using platform::appintents::CollectionSize;
    using platform::appintents::DateKind;
    // The tuple order fixes the order of descriptions and texts. The tests index into it, with
    // list at 3, records at 6 and day at 7, so a new entry belongs at the end unless those indexes
    // are changed too.
    return std::tuple{
        parameter(&ConfigIntent::style, "style", "Widget appearance"),
        parameter(&ConfigIntent::span, "span", "Time span"),
        parameter(&ConfigIntent::page, "page", "Page").queriedBy<PageQuery>(8),
        parameter(&ConfigIntent::list, "list", "Checklist").queriedBy<ListQuery>(),
        parameter(&ConfigIntent::smallPage, "smallPage", "Page").queriedBy<PageQuery>(4),
        parameter(&ConfigIntent::showSteps, "showSteps", "Show small steps"),
        parameter(&ConfigIntent::records, "records", "Choose up to four records")
            .queriedBy<PageQuery>()
            .limitedTo(CollectionSize{.minimum = 0, .maximum = 4}),
        parameter(&ConfigIntent::day, "day", "Day").askingFor(DateKind::dateAndTime),
    };
  }
  bool operator==(const ConfigIntent&) const = default;
};

// What an action intent is handed when it runs.
struct Services {
  // Not owned. It must point to a live vector whenever an intent gets as far as writing, because
  // perform dereferences it without a check.
  std::vector<std::string>* written = nullptr;
  bool failWrites = false;
};

// An action intent that writes through its services.
struct ToggleIntent {
  static constexpr std::string_view kTypeName = "ToggleIntent";
  static constexpr IntentMetadata kMetadata{
      .title = "Complete to-do", .openAppWhenRun = false, .isDiscoverable = false};

  std::optional<std::string> taskID;
  std::optional<bool> isDone;

  static constexpr auto parameters() {
    return std::tuple{parameter(&ToggleIntent::taskID, "taskID", "To-do"),
                      parameter(&ToggleIntent::isDone, "isDone", "Completed")};
  }
  // The order of the steps matters. A missing or malformed task id ends in success before the
  // services are looked at, so even failing services give no error for it. The failure check comes
  // before the append, so a failed run leaves no entry. An unset isDone counts as not done: a
  // valid id is then written with "=open" after it.
  IntentResult perform(const Services& services) const {
    if (!taskID || !Uuid::parse(*taskID)) return platform::appintents::emptyResult();
    if (services.failWrites) return platform::foundation::FileError::noSuchFile();
    services.written->push_back(*taskID + (isDone.value_or(false) ? "=done" : "=open"));
    return platform::appintents::emptyResult();
  }
  bool operator==(const ToggleIntent&) const = default;
};

}  // namespace apptest
