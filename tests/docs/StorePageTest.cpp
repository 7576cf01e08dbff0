// docs/store.md is what a host app in any language is written from: each record's member table
// there must name exactly the members the record decodes, and say which of them are required.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "intents/TimelineDaySelection.h"
#include "model/OrvelStickerCalendarSelection.h"
#include "model/OrvelStickerCalendarSummary.h"
#include "model/OrvelWidgetQuickAction.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/inbox/OrvelWidgetRecordRequest.h"
#include "model/inbox/OrvelWidgetStepCompletionRequest.h"
#include "model/inbox/OrvelWidgetTaskCompletionRequest.h"
#include "model/inbox/OrvelWidgetTimerRequest.h"
#include "model/store/OrvelWidgetTapReload.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/JsonFields.h"

namespace orvel {
namespace {

namespace fs = std::filesystem;
namespace json = platform::foundation::json;

// Member key to whether it is required.
using Members = std::map<std::string, bool>;

// What readPage collects: the tables by record name, and a message for each place where the page
// breaks the expected layout. Faults are gathered rather than thrown, so one run of the test
// reports them together.
struct PageTables {
  std::map<std::string, Members> tables;
  std::vector<std::string> faults;
};

// Splits a table row into its cells, trimmed of spaces. The row must start with `|`, which
// substr(1) drops; readPage checks that first. The closing `|` adds no cell, because getline finds
// nothing after it: "| `a` | string | required | text |" gives four cells.
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(1));
  std::string cell;
  while (std::getline(in, cell, '|')) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    // A blank cell is kept as an empty string, so that the cells after it keep their positions;
    // readPage picks the columns by index.
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The first `code` span of a text, without its backticks.
std::optional<std::string> firstCode(const std::string& text) {
  const auto open = text.find('`');
  if (open == std::string::npos) return std::nullopt;
  const auto close = text.find('`', open + 1);
  if (close == std::string::npos) return std::nullopt;
  return text.substr(open + 1, close - open - 1);
}

// Every member table of the page: a "| member | JSON type | required | meaning |" table under
// a "### `Record`..." heading.
PageTables readPage(const fs::path& path) {
  PageTables page;
  std::ifstream in(path);
  if (!in) {
    page.faults.push_back("cannot read " + path.string());
    return page;
  }
  std::string line;
  std::optional<std::string> record;
  // The table that rows are being added to, or null outside a member table. It is set only while
  // `record` holds a name, which is what lets the row messages below use *record. Adding further
  // tables to the std::map does not move this one.
  Members* table = nullptr;
  while (std::getline(in, line)) {
    if (line.starts_with("#")) {
      table = nullptr;
      // A heading of any other level, or one without a code span, clears the record, so a table
      // below it cannot be credited to the record of an earlier section.
      record = line.starts_with("### ") ? firstCode(line) : std::nullopt;
      continue;
    }
    if (!line.starts_with("|")) {
      table = nullptr;
      continue;
    }
    const auto cells = cellsOf(line);
    if (cells.size() >= 3 && cells[0] == "member" && cells[2] == "required") {
      if (!record) {
        page.faults.push_back("a member table without a record heading: " + line);
      } else if (page.tables.contains(*record)) {
        page.faults.push_back("two member tables of " + *record);
      } else {
        // operator[] enters the table before any row is read, so a header with no rows still
        // counts as a table, and the comparison then reports its members as missing.
        table = &page.tables[*record];
      }
      continue;
    }
    // Skips the separator row below the header, and the rows of tables that are not being
    // collected, such as those with other columns.
    if (!table || line.starts_with("| ---")) continue;
    const auto key = cells.empty() ? std::nullopt : firstCode(cells[0]);
    // At least four cells, not exactly four: a `|` inside the meaning splits it into more cells,
    // which does no harm as only the first and third are used.
    if (cells.size() < 4 || !key || (cells[2] != "required" && cells[2] != "optional")) {
      page.faults.push_back(*record +
                            ": a row that names no member as required or optional: " + line);
      continue;
    }
    // emplace leaves an existing entry alone, so of two rows for one member the first one's
    // required or optional stands.
    if (!table->emplace(*key, cells[2] == "required").second) {
      page.faults.push_back(*record + ": `" + *key + "` listed twice");
    }
  }
  return page;
}

// A record's own list of members.
template <json::HasJsonFields T>
Members fieldsTable() {
  Members members;
  // fieldsOf<T> is a tuple of field descriptions; the fold over the comma operator enters each
  // one's key and required flag.
  std::apply([&](const auto&... fields) { (members.emplace(fields.key, fields.isRequired), ...); },
             json::fieldsOf<T>);
  return members;
}

// A record coded by hand: the members its encoder writes for `sample`, each required when the
// sample without it does not decode.
template <class T>
Members codedMembers(const T& sample) {
  // Only members the encoder writes for this sample are found, so a sample has to have a value for
  // any member that is left out when unset.
  const json::Json full = json::encode(sample);
  Members members;
  for (const auto& item : full.items()) {
    // Each round starts from a fresh copy, so exactly one member is absent and a failed decode can
    // be put down to it.
    json::Json without = full;
    without.erase(item.key());
    members.emplace(item.key(), !json::decodeValue<T>(without).hasValue());
  }
  return members;
}

// Lists the members on which the two sides differ, one line each, and is empty when they agree.
// With `a` required on the page but optional in the record, and `b` only in the record as
// required, it gives "required" against "optional" for `a` and "missing" against "required" for
// `b`.
std::string describe(const Members& page, const Members& record) {
  const auto word = [](const Members& members, const std::string& key) -> std::string {
    const auto found = members.find(key);
    if (found == members.end()) return "missing";
    return found->second ? "required" : "optional";
  };
  // The union of both key sets, so that a member known to only one side is reported too.
  std::set<std::string> keys;
  for (const auto& [key, required] : page) keys.insert(key);
  for (const auto& [key, required] : record) keys.insert(key);
  std::string text;
  for (const auto& key : keys) {
    if (word(page, key) == word(record, key)) continue;
    text += "  `" + key + "`: the page says " + word(page, key) + ", the record " +
            word(record, key) + "\n";
  }
  return text;
}

TEST(StorePage, MemberTablesMatchTheRecords) {
  using platform::foundation::Date;
  using platform::foundation::DateInterval;
  // The keys must equal the first code span of the page's headings, including the dotted names of
  // nested types.
  const std::map<std::string, Members> records = {
      {"OrvelWidgetSnapshot", fieldsTable<OrvelWidgetSnapshot>()},
      {"QuickTemplate", fieldsTable<snapshot::QuickTemplate>()},
      {"QuickRecord", fieldsTable<snapshot::QuickRecord>()},
      {"DateInterval", codedMembers(DateInterval{Date(10), 5})},
      {"RunningTimer", fieldsTable<snapshot::RunningTimer>()},
      {"ActiveTimer", fieldsTable<snapshot::ActiveTimer>()},
      {"AgendaItem", fieldsTable<snapshot::AgendaItem>()},
      {"ChecklistItem", fieldsTable<snapshot::ChecklistItem>()},
      {"ChecklistStep", fieldsTable<snapshot::ChecklistStep>()},
      {"Checklist", fieldsTable<snapshot::Checklist>()},
      {"RecurringOccurrence", fieldsTable<snapshot::RecurringOccurrence>()},
      {"ColorPair", fieldsTable<snapshot::ColorPair>()},
      {"Theme", fieldsTable<snapshot::Theme>()},
      {"Page", fieldsTable<snapshot::Page>()},
      {"RecordPage", fieldsTable<snapshot::RecordPage>()},
      {"LegacyWeekSelection", fieldsTable<snapshot::LegacyWeekSelection>()},
      {"CalendarDayDecoration", fieldsTable<snapshot::CalendarDayDecoration>()},
      {"OrvelStickerCalendarSummary", fieldsTable<OrvelStickerCalendarSummary>()},
      {"OrvelStickerCalendarSummary.Day", fieldsTable<OrvelStickerCalendarSummary::Day>()},
      {"OrvelWidgetRecordRequest", fieldsTable<OrvelWidgetRecordRequest>()},
      {"OrvelWidgetTimerRequest", fieldsTable<OrvelWidgetTimerRequest>()},
      {"OrvelWidgetTaskCompletionRequest", fieldsTable<OrvelWidgetTaskCompletionRequest>()},
      {"OrvelWidgetStepCompletionRequest", fieldsTable<OrvelWidgetStepCompletionRequest>()},
      {"OrvelWidgetQuickAction", fieldsTable<OrvelWidgetQuickAction>()},
      {"OrvelWidgetTapReload.Pending",
       codedMembers(OrvelWidgetTapReload::Pending{{"orvel.agenda"}, Date(10)})},
      {"TimelineDaySelection.Value", codedMembers(TimelineDaySelection::Value{Date(10), Date(20)})},
      {"OrvelStickerCalendarSelection.Value",
       codedMembers(OrvelStickerCalendarSelection::Value{Date(10), Date(20)})},
  };

  const auto page = readPage(fs::path(ORVEL_SOURCE_DIR) / "docs" / "store.md");
  // Faults do not end the test, so the tables that could be read are still compared.
  for (const auto& fault : page.faults) ADD_FAILURE() << fault;
  for (const auto& [name, members] : records) {
    const auto table = page.tables.find(name);
    if (table == page.tables.end()) {
      ADD_FAILURE() << "docs/store.md has no member table of " << name;
      continue;
    }
    EXPECT_EQ(table->second, members) << "docs/store.md's table of " << name << " differs:\n"
                                      << describe(table->second, members);
  }
  // The opposite direction: a table for a record not listed above fails as well, so a new table on
  // the page needs an entry in `records`.
  for (const auto& [name, members] : page.tables) {
    EXPECT_TRUE(records.contains(name))
        << "docs/store.md has a member table of " << name << ", which this test does not know";
  }
}

}  // namespace
}  // namespace orvel
