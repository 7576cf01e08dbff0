/*
 * Runs the host's commands inside the test process on a copied example container and checks exit
 * codes, the JSON on out and the messages on err. The fixture holds the world, with its settable
 * clock, and the two streams; context() ties them together for one command, and answer() parses
 * what was written. The streams keep their text from one command to the next, so a test clears
 * them wherever it needs a single command's output.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/CommandContext.h"
#include "host/Commands.h"
#include "platform/foundation/Iso8601.h"
#include "tests/host/HostProgram.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/BundleKinds.h"
#include "tests/support/PinnedTextService.h"
#include "widgets/AgendaWidgetProvider.h"

namespace orvel::host {
namespace {

using nlohmann::json;
using platform::foundation::Calendar;

// The example container copied into a temporary folder, at the example's moment and zone.
struct HostFixture : ::testing::Test {
  // gtest builds a new fixture for each test, so a test may delete or overwrite files in its copy
  // without touching the example or another test.
  HostFixture()
      : world(*platform::foundation::parseIso8601("2026-12-21T09:30:00+08:00"),
              Calendar("Asia/Shanghai", "en_US")) {
    std::filesystem::copy(std::filesystem::path(ORVEL_SOURCE_DIR) / "examples/app-group",
                          world.container(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }

  // Each call starts with an empty record of written files and replaces the services of the call
  // before. Finish with one context before asking for the next.
  CommandContext context() {
    services.emplace(world.services(
        world.store.group.notingWritesIn(std::make_shared<platform::foundation::WrittenFiles>())));
    // Delayed work is run by moving the test scheduler on by 4, so nothing sleeps. There is no
    // text service here; a test that really draws puts one in.
    return CommandContext{.services = *services,
                          .reloads = world.center,
                          .waitForDelayedWork = [this] { world.scheduler.advance(4); },
                          .textService = [] { return nullptr; },
                          .sizes = {},
                          .out = out,
                          .err = err};
  }

  // The parser throws unless out holds exactly one JSON document, so out has to be cleared between
  // two answers.
  [[nodiscard]] json answer() const { return json::parse(out.str()); }

  orvel::test_support::IntentWorld world;
  std::optional<Services> services;
  std::ostringstream out;
  std::ostringstream err;
};

// Both identifiers belong to the example container: a to-do that can be completed and a page the
// agenda can be set to. If the example changes them, they must change here too.
constexpr const char* kTaskID = "89FA4D94-259E-526E-A002-D84B5244D532";
constexpr const char* kPageID = "F30A8FE7-93C7-5C1E-9AA1-C426FD2B08D5";

TEST_F(HostFixture, ListGivesTheBundleInOrder) {
  ASSERT_EQ(listCommand(context()), kExitDone);
  const json list = answer();
  std::vector<std::string> kinds;
  for (const auto& widget : list["widgets"]) kinds.push_back(widget["kind"]);
  EXPECT_EQ(kinds, test_support::bundleKinds());
  // Index 4 is the fifth widget of the bundle, so a change in the bundle's order moves this check
  // to another widget.
  EXPECT_EQ(list["widgets"][4]["families"], json::parse(R"(["medium", "large"])"));
}

TEST_F(HostFixture, TimelineOfTheExampleStartsNowWithTheConfiguredPage) {
  const WidgetRequest request{
      .kind = "orvel.agenda",
      .family = "large",
      .configuration = {std::string("page=") + kPageID, "showCompleted=true"}};
  ASSERT_EQ(timelineCommand(request, EntryRequest::timeline, context()), kExitDone) << err.str();
  const json timeline = answer();
  // The clock stands at 09:30 in Shanghai, eight hours ahead of UTC, so the first entry is dated
  // 01:30. The reload expected below comes 30 minutes later.
  EXPECT_EQ(timeline["entries"][0]["date"], "2026-12-21T01:30:00.000Z");
  EXPECT_EQ(timeline["entries"][0]["pageID"], kPageID);
  EXPECT_EQ(timeline["entries"][0]["showCompleted"], true);
  EXPECT_EQ(timeline["reloadPolicy"], "after");
  EXPECT_EQ(timeline["reloadDate"], "2026-12-21T02:00:00.000Z");
}

TEST_F(HostFixture, ListParametersTellAnEmptyListFromNone) {
  // Called twice in this test, so it clears out first; otherwise the second answer would follow
  // the first in the same stream.
  const auto weekTemplates = [&](std::vector<std::string> configuration) {
    out.str("");
    const WidgetRequest request{
        .kind = "orvel.quickRecordWeek", .family = "medium", .configuration = configuration};
    EXPECT_EQ(timelineCommand(request, EntryRequest::snapshot, context()), kExitDone) << err.str();
    return answer()["entries"][0]["weekTemplateIDs"].size();
  };
  // "records=" sets the parameter to a list with nothing in it, which must stay empty. Leaving the
  // parameter out must give some templates instead.
  EXPECT_EQ(weekTemplates({"records="}), 0u);
  EXPECT_GT(weekTemplates({}), 0u);
}

struct RefusalRow {
  const char* name;
  WidgetRequest request;
  const char* message;  // the whole line, without its end
};

TEST_F(HostFixture, RequestsItCannotAnswerExitWithOneLine) {
  // Each row is meant to get one step further than a plainly wrong request and fail for a single
  // reason. The UUIDs in the last two rows are well formed, so they pass the reading that stops
  // "yes" and fail only when looked up among the choices.
  const RefusalRow rows[] = {
      {"unknown kind",
       {.kind = "orvel.nothing", .family = "small"},
       "orvel-widgets: no widget of kind \"orvel.nothing\""},
      {"unknown family",
       {.kind = "orvel.agenda", .family = "huge"},
       "orvel-widgets: no family \"huge\" (small, medium or large)"},
      {"family not offered",
       {.kind = "orvel.quickRecordWeek", .family = "small"},
       "orvel-widgets: the widget orvel.quickRecordWeek is not offered in the small family"},
      {"unknown parameter",
       {.kind = "orvel.agenda", .family = "small", .configuration = {"colour=red"}},
       "orvel-widgets: AgendaWidgetIntent has no parameter \"colour\""},
      {"not NAME=VALUE",
       {.kind = "orvel.agenda", .family = "small", .configuration = {"page"}},
       "orvel-widgets: \"page\" is not NAME=VALUE"},
      {"a value that does not read",
       {.kind = "orvel.agenda", .family = "small", .configuration = {"showCompleted=yes"}},
       "orvel-widgets: the value \"yes\" of showCompleted does not read"},
      {"a page that does not resolve",
       {.kind = "orvel.agenda",
        .family = "small",
        .configuration = {"page=00000000-0000-0000-0000-0000000000AB"}},
       "orvel-widgets: the value \"00000000-0000-0000-0000-0000000000AB\" of page does not "
       "resolve to any of its choices"},
      {"a record of a list that does not resolve",
       {.kind = "orvel.quickRecordWeek",
        .family = "medium",
        .configuration = {"records=00000000-0000-0000-0000-000000000001"}},
       "orvel-widgets: the value \"00000000-0000-0000-0000-000000000001\" of records does not "
       "resolve to any of its choices"},
  };
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(row.name);
    out.str("");
    err.str("");
    EXPECT_EQ(timelineCommand(row.request, EntryRequest::timeline, context()), kExitCannotAnswer);
    EXPECT_TRUE(out.str().empty());
    const std::string line = err.str();
    // Fatal, because size() - 1 below would wrap around for an empty string.
    ASSERT_FALSE(line.empty());
    // The first line break must also be the last character, which proves there is just one line:
    // in a text of 10 characters, find has to give 9. Text without a line break fails too.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_EQ(line, std::string(row.message) + "\n");
  }
}

TEST_F(HostFixture, AWidgetWithoutAProviderIsListedButHasNoTimeline) {
  // Built from a bare description, without a provider type, so the widget can be listed but has
  // nothing to make entries from.
  const std::vector<AnyWidget> widgets{AnyWidget(platform::widgetkit::WidgetDescription{
      .kind = "orvel.test",
      .intentTypeName = "TestWidgetIntent",
      .displayName = "Test",
      .description = "A widget without a provider",
      .supportedFamilies = {platform::widgetkit::WidgetFamily::systemLarge}})};
  CommandContext withoutProvider = context();
  withoutProvider.widgets = widgets;
  ASSERT_EQ(listCommand(withoutProvider), kExitDone);
  EXPECT_EQ(answer()["widgets"][0]["kind"], "orvel.test");
  out.str("");
  const WidgetRequest request{.kind = "orvel.test", .family = "large"};
  EXPECT_EQ(timelineCommand(request, EntryRequest::timeline, withoutProvider), kExitCannotAnswer);
  EXPECT_EQ(optionsCommand("orvel.test", "record", {}, std::nullopt, withoutProvider),
            kExitCannotAnswer);
  EXPECT_TRUE(out.str().empty());
  // err still holds the refusals of both commands, so the expected text is two lines in the order
  // of the calls.
  EXPECT_EQ(err.str(),
            "orvel-widgets: the widget orvel.test cannot build entries yet: its provider is not "
            "written\n"
            "orvel-widgets: the widget orvel.test has no configuration yet: its provider is not "
            "written\n");
  // The bundle's widgets are not among them.
  err.str("");
  EXPECT_EQ(timelineCommand({.kind = "orvel.agenda", .family = "large"}, EntryRequest::timeline,
                            withoutProvider),
            kExitCannotAnswer);
  EXPECT_EQ(err.str(), "orvel-widgets: no widget of kind \"orvel.agenda\"\n");
}

TEST_F(HostFixture, AWidgetWithoutAViewIsNotDrawnAndNothingChanges) {
  // A provider whose timeline lets a due tap-reload marker fire, and no view.
  const std::vector<AnyWidget> widgets{AnyWidget(WidgetDeclaration<AgendaWidgetProvider>{
      .description = {.kind = "orvel.test",
                      .intentTypeName = std::string(AgendaWidgetIntent::kTypeName),
                      .displayName = "Test",
                      .description = "A widget without a view",
                      .supportedFamilies = {platform::widgetkit::WidgetFamily::systemLarge}}})};
  CommandContext withoutView = context();
  withoutView.widgets = widgets;
  // Forgets the reloads noted so far, so the check below sees only what the three commands caused.
  world.center.clear();
  const RenderRequest request{.widget = {.kind = "orvel.test", .family = "large"},
                              .out = world.container() / "out.png"};
  EXPECT_EQ(renderCommand(request, withoutView), kExitCannotAnswer);
  EXPECT_FALSE(std::filesystem::exists(request.out));
  EXPECT_EQ(targetsCommand(request.widget, withoutView), kExitCannotAnswer);
  EXPECT_EQ(tapCommand(request.widget, 10, 10, true, withoutView), kExitCannotAnswer);
  // The commands have to refuse before they build the timeline. If they built it first, a due
  // marker could fire and a kind would show up here.
  EXPECT_TRUE(world.center.reloadedKinds().empty());
  const std::string line = "orvel-widgets: cannot draw orvel.test yet: its view is not written\n";
  // One identical line from each of render, targets and tap.
  EXPECT_EQ(err.str(), line + line + line);
  // Its timeline is there.
  EXPECT_EQ(timelineCommand(request.widget, EntryRequest::timeline, withoutView), kExitDone);
}

TEST_F(HostFixture, PerformReportsTheFilesWrittenAndTheKindsReloaded) {
  ASSERT_EQ(performCommand("ToggleWidgetTaskIntent",
                           {std::string("taskID=") + kTaskID, "isDone=true"}, true, context()),
            kExitDone)
      << err.str();
  const json report = answer();
  EXPECT_EQ(report["intent"]["name"], "ToggleWidgetTaskIntent");
  bool wroteRequest = false;
  // One match is enough, and the rest of the path is left open, so other files may be written
  // beside the request.
  for (const auto& file : report["filesWritten"]) {
    wroteRequest |= file.get<std::string>().find("TaskCompletionInbox/") != std::string::npos;
  }
  EXPECT_TRUE(wroteRequest) << report.dump();
  // JSON arrays compare element by element, so both the set of kinds and their order are fixed
  // here.
  EXPECT_EQ(report["reloadedKinds"],
            json::parse(R"(["orvel.agenda", "orvel.checklist", "orvel.timeline"])"));

  err.str("");
  EXPECT_EQ(performCommand("NoSuchIntent", {}, true, context()), kExitCannotAnswer);
  EXPECT_FALSE(err.str().empty());
}

TEST_F(HostFixture, AFailedIntentExitsOneWithItsFileError) {
  // The folder has to go first, since a file cannot take a name that a directory still holds. This
  // happens in the temporary copy.
  std::filesystem::remove_all(world.container() / "TaskCompletionInbox");
  // A file where the inbox folder should be: the request cannot be written.
  world.store.writeFile("TaskCompletionInbox", "not a folder");
  EXPECT_EQ(performCommand("ToggleWidgetTaskIntent",
                           {std::string("taskID=") + kTaskID, "isDone=true"}, true, context()),
            kExitIntentFailed);
  // Only the start of the message is compared, as the file error after it is not fixed by this
  // test.
  EXPECT_NE(err.str().find("ToggleWidgetTaskIntent failed"), std::string::npos) << err.str();
}

TEST_F(HostFixture, OptionsComeFromTheQueriesAndTheEnumCases) {
  ASSERT_EQ(optionsCommand("orvel.agenda", "page", {}, std::nullopt, context()), kExitDone);
  const json pages = answer()["options"];
  // Fatal, because indexing a const JSON array past its end is undefined. The configured page
  // comes second, after a choice that stands ahead of the example's pages.
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0]["identifier"], "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(pages[1]["identifier"], kPageID);

  out.str("");
  ASSERT_EQ(optionsCommand("orvel.timeline", "span", {}, std::nullopt, context()), kExitDone);
  // The fourth case of the enum; its identifier is the text "12", not a number.
  EXPECT_EQ(answer()["options"][3]["identifier"], "12");

  err.str("");
  // showCompleted is a real parameter of the agenda, as the timeline test shows, but it has no
  // list of choices to offer. The next call names a parameter that does not exist, and both are
  // refused alike.
  EXPECT_EQ(optionsCommand("orvel.agenda", "showCompleted", {}, std::nullopt, context()),
            kExitCannotAnswer);
  EXPECT_EQ(optionsCommand("orvel.agenda", "nothing", {}, std::nullopt, context()),
            kExitCannotAnswer);
}

// An entry is drawn at its own date when that is later than the clock: the quick log's second
// entry, a second on, draws as its first entry does a second later, the running countdown a
// second down.
TEST_F(HostFixture, AnEntryIsDrawnAtItsDateWhenThatIsLaterThanTheClock) {
  // Each drawing gets its own context and file, and the pinned text service takes the place of the
  // fixture's empty one. The whole file is returned, so images are compared byte by byte.
  const auto draw = [&](std::int64_t entry, const std::string& name) {
    CommandContext drawing = context();
    drawing.textService = [] { return &test_support::pinnedTextService(); };
    const RenderRequest request{
        .widget = {.kind = "orvel.quickRecordEntry", .family = "small", .entry = entry},
        .out = world.container() / name};
    EXPECT_EQ(renderCommand(request, drawing), kExitDone) << err.str();
    return fileText(request.out);
  };
  // Both entries must be drawn before the clock moves. At 09:30:00 entry 1 draws as of 09:30:01
  // and entry 0 as of 09:30:00; after the advance, entry 0 draws as of 09:30:01 and must match the
  // earlier entry 1.
  const std::string secondEntry = draw(1, "second.png");
  const std::string firstEntry = draw(0, "first.png");
  world.clock.advance(1);
  const std::string firstEntrySecondOn = draw(0, "first-a-second-on.png");
  // Two empty files would also be equal, so there has to be an image to compare.
  ASSERT_FALSE(secondEntry.empty());
  EXPECT_EQ(secondEntry, firstEntrySecondOn);
  // Shows that the second matters to the picture. If drawing ignored the time, the equality above
  // would hold for no good reason.
  EXPECT_NE(secondEntry, firstEntry);
}

}  // namespace
}  // namespace orvel::host
