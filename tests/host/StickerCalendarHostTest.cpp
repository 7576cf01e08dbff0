#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/foundation/Iso8601.h"
#include "tests/host/HostProgram.h"

namespace orvel::host {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The sticker calendar of the example, run by the program as the desktop would.
struct StickerCalendarHost : HostProgram {
  // The program at `at` (an ISO 8601 moment) on the fixture's container.
  [[nodiscard]] ProgramRun runAt(const std::string& at, std::vector<std::string> arguments) const {
    // The container and the moment go ahead of the subcommand, so callers pass a list that begins
    // with the subcommand itself.
    std::vector<std::string> argv{"--container", container().string(), "--at", at};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runBare(argv, {});
  }
  [[nodiscard]] json timelineAt(const std::string& at) const {
    const ProgramRun timeline =
        runAt(at, {"timeline", "orvel.stickerCalendar", "--family", "large"});
    // ASSERT needs a function returning void, so this can only be an EXPECT: after a failed run
    // the parse is still attempted, and it throws if the output is not JSON.
    EXPECT_EQ(timeline.status, 0) << timeline.err;
    return json::parse(timeline.out);
  }
};

constexpr const char* kTap = "2026-12-21T09:30:00+08:00";

TEST_F(StickerCalendarHost, TheDiarysDecemberWithItsDaysAndReloadDate) {
  const json timeline = timelineAt(kTap);
  ASSERT_EQ(timeline["entries"].size(), 1u);
  const json& entry = timeline["entries"][0];
  EXPECT_EQ(entry["template"]["title"], "日记 \u270D\uFE0F");
  EXPECT_EQ(entry["displayedMonth"], "2026-11-30T16:00:00.000Z");
  EXPECT_FALSE(entry["days"].empty());
  for (const auto& day : entry["days"]) {
    EXPECT_EQ(day["date"].get<std::string>().substr(0, 7), "2026-12") << day;
  }
  // Half an hour after the entry (which a busy machine may date a second late).
  const auto date = platform::foundation::parseIso8601(entry["date"].get<std::string>());
  ASSERT_TRUE(date);
  EXPECT_EQ(timeline["reloadDate"], platform::foundation::iso8601UtcText(*date + 1800));
}

TEST_F(StickerCalendarHost, ThePreviousArrowShowsNovemberForTenMinutes) {
  const ProgramRun targets = runAt(kTap, {"targets", "orvel.stickerCalendar", "--family", "large"});
  ASSERT_EQ(targets.status, 0) << targets.err;
  // The leftmost button is the previous-month arrow.
  json previous;
  const json listed = json::parse(targets.out);
  for (const auto& target : listed["targets"]) {
    if (target["kind"] != "button") continue;
    // The null test has to come first: indexing a null json would turn it into an object, and the
    // first button would then be compared with an empty frame.
    if (previous.is_null() || target["frame"]["x"] < previous["frame"]["x"]) previous = target;
  }
  ASSERT_FALSE(previous.is_null());
  const double x = previous["frame"]["x"].get<double>() + 22;
  const double y = previous["frame"]["y"].get<double>() + 22;
  const ProgramRun tap = runAt(kTap, {"tap", "orvel.stickerCalendar", "--family", "large", "--x",
                                      std::to_string(x), "--y", std::to_string(y)});
  ASSERT_EQ(tap.status, 0) << tap.err;
  const json report = json::parse(tap.out);
  EXPECT_EQ(report["reloadedKinds"], json::parse(R"(["orvel.stickerCalendar"])"));
  const fs::path stored = container() / "Library/Preferences/group.orvel.widgets" /
                          "orvel.widgets.stickerMonth.v1.879CCAE5-E456-58DC-B611-B33C4FEA8A8F";
  // The list must hold this one path and nothing else, so a second file written by the tap would
  // fail here.
  EXPECT_EQ(report["filesWritten"], json::array({stored.string()}));

  // The choice is dated when the tap ran: at the tap's moment, or a second or two later when the
  // machine is busy drawing.
  const json choice = json::parse(fileText(stored));
  // The number counts seconds from 1 January 2001 UTC: 9434 days and 16 hours give 815155200.
  EXPECT_EQ(choice["month"], 815155200.0);  // 1 November 2026 00:00 in Shanghai
  const platform::foundation::Date chosenAt(choice["selectedAt"].get<double>());
  ASSERT_GE(chosenAt, *platform::foundation::parseIso8601(kTap));
  const std::string expiry = platform::foundation::iso8601UtcText(chosenAt + 600);

  // The choice holds for 600 seconds with the end excluded: at 599 November still shows, and at
  // 600 the calendar is back on December with no expiry.
  const json later = timelineAt(platform::foundation::iso8601UtcText(chosenAt + 599));
  EXPECT_EQ(later["entries"][0]["displayedMonth"], "2026-10-31T16:00:00.000Z");
  EXPECT_EQ(later["entries"][0]["selectionExpiry"], expiry);
  EXPECT_EQ(later["reloadDate"], expiry);
  const json expired = timelineAt(platform::foundation::iso8601UtcText(chosenAt + 600));
  EXPECT_EQ(expired["entries"][0]["displayedMonth"], "2026-11-30T16:00:00.000Z");
  EXPECT_EQ(expired["entries"][0]["selectionExpiry"], nullptr);
}

TEST_F(StickerCalendarHost, TheRecordChoicesAndTheMonthIntent) {
  const ProgramRun options = run({"options", "orvel.stickerCalendar", "record", "--search", "日"});
  ASSERT_EQ(options.status, 0) << options.err;
  const json choices = json::parse(options.out)["options"];
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0]["title"], "日记 \u270D\uFE0F");
  // A month after the current one stores and reloads nothing.
  const ProgramRun perform =
      run({"perform", "ShowStickerCalendarMonthIntent", "month=2027-01-01T00:00:00+08:00",
           "recordID=879CCAE5-E456-58DC-B611-B33C4FEA8A8F"});
  ASSERT_EQ(perform.status, 0) << perform.err;
  EXPECT_EQ(json::parse(perform.out)["reloadedKinds"], json::array());
  EXPECT_EQ(json::parse(perform.out)["filesWritten"], json::array());
}

// An unknown record is the one value that resolves all the same: its query answers it with the
// "Record unavailable" choice, and the calendar draws without a template.
TEST_F(StickerCalendarHost, AnUnknownRecordDrawsTheEmptyCalendar) {
  const ProgramRun timeline = run({"timeline", "orvel.stickerCalendar", "--family", "large",
                                   "--config", "record=00000000-0000-0000-0000-000000000001"});
  ASSERT_EQ(timeline.status, 0) << timeline.err;
  EXPECT_TRUE(timeline.err.empty()) << timeline.err;
  const json entries = json::parse(timeline.out)["entries"];
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["template"], nullptr);
  EXPECT_EQ(entries[0]["days"], json::array());
}

// The editor's search ignores case and accents in every locale, those without rules of their
// own (none, C, POSIX) included.
TEST_F(StickerCalendarHost, TheRecordSearchIgnoresCaseAndAccentsInEveryLocale) {
  struct Search {
    const char* text;
    const char* found;
  };
  const Search searches[] = {{"WATER", "Glass of water"},
                             {"Wâter", "Glass of water"},
                             {"three", "Three good things"},
                             {"GOOD", "Three good things"}};
  for (const char* locale :
       {"LANG", "LANG=C", "LANG=C.UTF-8", "LANG=POSIX", "LANG=en_US.UTF-8", "LANG=de_DE.UTF-8"}) {
    for (const auto& search : searches) {
      SCOPED_TRACE(std::string(locale) + ", " + search.text);
      const ProgramRun options = runWith(
          {"options", "orvel.stickerCalendar", "record", "--search", search.text}, {locale});
      ASSERT_EQ(options.status, 0) << options.err;
      const json choices = json::parse(options.out)["options"];
      ASSERT_EQ(choices.size(), 1u) << options.out;
      EXPECT_EQ(choices[0]["title"], search.found);
    }
  }
}

}  // namespace
}  // namespace orvel::host
