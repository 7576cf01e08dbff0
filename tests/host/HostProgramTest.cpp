// The built orvel-widgets program, run as a child process on a copy of the example container.

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/host/HostProgram.h"
#include "tests/support/BundleKinds.h"

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST_F(HostProgram, ListGivesTheKindsInBundleOrder) {
  const ProgramRun list = run({"list"});
  ASSERT_EQ(list.status, 0) << list.err;
  std::vector<std::string> kinds;
  const json answer = json::parse(list.out);
  for (const auto& widget : answer.at("widgets")) kinds.push_back(widget.at("kind"));
  EXPECT_EQ(kinds, test_support::bundleKinds());
}

TEST_F(HostProgram, TappingTheFirstToggleWritesItsCompletionRequest) {
  const ProgramRun targets = run({"targets", "orvel.agenda", "--family", "medium"});
  ASSERT_EQ(targets.status, 0) << targets.err;
  const json answer = json::parse(targets.out);
  std::set<std::string> linkedTasks;
  std::vector<json> toggles;
  for (const auto& target : answer.at("targets")) {
    if (target.at("kind") == "toggle") {
      EXPECT_EQ(target.at("intent").at("name"), "ToggleWidgetTaskIntent");
      toggles.push_back(target);
    } else if (target.at("kind") == "link") {
      const std::string url = target.at("url");
      constexpr std::string_view kTaskLink = "orvel://task?id=";
      if (url.starts_with(kTaskLink)) linkedTasks.insert(url.substr(kTaskLink.size()));
    }
  }
  ASSERT_FALSE(toggles.empty()) << targets.out;
  // Every to-do that can be checked off also opens in the app.
  for (const auto& toggle : toggles) {
    const std::string taskID = toggle.at("intent").at("parameters").at("taskID");
    EXPECT_TRUE(linkedTasks.contains(taskID)) << taskID;
  }

  const json& first = toggles.front();
  const std::string taskID = first.at("intent").at("parameters").at("taskID");
  const json& frame = first.at("frame");
  const double x = frame.at("x").get<double>() + frame.at("width").get<double>() / 2;
  const double y = frame.at("y").get<double>() + frame.at("height").get<double>() / 2;
  const fs::path request = container() / "TaskCompletionInbox" / (taskID + ".json");
  ASSERT_FALSE(fs::exists(request));

  const ProgramRun tap = run({"tap", "orvel.agenda", "--family", "medium", "--x", std::to_string(x),
                              "--y", std::to_string(y), "--no-wait"});
  ASSERT_EQ(tap.status, 0) << tap.err;
  const json report = json::parse(tap.out);
  EXPECT_EQ(report.at("intent").at("parameters").at("taskID"), taskID);
  EXPECT_TRUE(report.at("reloadedKinds").empty()) << "--no-wait still waited for the reload";
  bool reported = false;
  for (const auto& file : report.at("filesWritten")) reported |= fs::path(file) == request;
  EXPECT_TRUE(reported) << report.dump();

  ASSERT_TRUE(fs::exists(request));
  const json written = json::parse(fileText(request));
  EXPECT_EQ(written.at("taskID"), taskID);
  EXPECT_EQ(written.at("isDone"), true);
}

// The checklist's targets on the example: every to-do and every step that ticks in place is a
// toggle of its intent, and every line opens its to-do. A tap on a step box files the step's
// request, marks the checklist for reloading, and the next drawing shows the box ticked.
TEST_F(HostProgram, TappingAChecklistStepBoxTicksItInTheNextDrawing) {
  const auto toggles = [&] {
    const ProgramRun targets =
        run({"targets", "orvel.checklist", "--family", "large", "--config", "showCompleted=true"});
    EXPECT_EQ(targets.status, 0) << targets.err;
    std::vector<json> found;
    std::set<std::string> linkedTasks;
    const json answer = json::parse(targets.out);
    for (const auto& target : answer.at("targets")) {
      if (target.at("kind") == "toggle") found.push_back(target);
      const std::string url = target.value("url", "");
      if (url.starts_with("orvel://task?id=")) linkedTasks.insert(url.substr(16));
    }
    for (const auto& toggle : found) {
      EXPECT_TRUE(linkedTasks.contains(toggle.at("intent").at("parameters").at("taskID")));
    }
    return found;
  };
  const auto firstOpenStep = [](const std::vector<json>& found) -> const json* {
    for (const auto& toggle : found) {
      if (toggle.at("intent").at("name") == "ToggleWidgetStepIntent" && !toggle.at("isOn")) {
        return &toggle;
      }
    }
    return nullptr;
  };
  const std::vector<json> before = toggles();
  const json* step = firstOpenStep(before);
  ASSERT_NE(step, nullptr);
  const json parameters = step->at("intent").at("parameters");
  EXPECT_EQ(parameters.at("isDone"), "true");
  const json& frame = step->at("frame");
  const double x = frame.at("x").get<double>() + frame.at("width").get<double>() / 2;
  const double y = frame.at("y").get<double>() + frame.at("height").get<double>() / 2;

  const ProgramRun tap =
      run({"tap", "orvel.checklist", "--family", "large", "--config", "showCompleted=true", "--x",
           std::to_string(x), "--y", std::to_string(y), "--no-wait"});
  ASSERT_EQ(tap.status, 0) << tap.err;
  const fs::path request =
      container() / "StepCompletionInbox" / (parameters.at("stepID").get<std::string>() + ".json");
  ASSERT_TRUE(fs::exists(request));
  const json written = json::parse(fileText(request));
  EXPECT_EQ(written.at("taskID"), parameters.at("taskID"));
  EXPECT_EQ(written.at("stepID"), parameters.at("stepID"));
  EXPECT_EQ(written.at("isDone"), true);
  const json marker = json::parse(fileText(
      container() / "Library/Preferences/group.orvel.widgets/orvel.widget.tapReload.pending.v1"));
  EXPECT_EQ(marker.at("kinds"), json::parse(R"(["orvel.checklist"])"));

  // Drawn again, the step shows ticked in the same place. Completed lines are shown throughout, so
  // the check does not depend on how long a busy machine takes between the runs; the linger of a
  // ticked line has its own tests on the view.
  bool ticked = false;
  for (const auto& toggle : toggles()) {
    if (toggle.at("intent").at("parameters").value("stepID", "") == parameters.at("stepID")) {
      ticked = toggle.at("isOn") && toggle.at("frame") == frame;
    }
  }
  EXPECT_TRUE(ticked);
}

// The centre of a target's frame as the tap command's arguments.
std::vector<std::string> tapPoint(const json& target) {
  const json& frame = target.at("frame");
  return {"--x", std::to_string(frame.at("x").get<double>() + frame.at("width").get<double>() / 2),
          "--y",
          std::to_string(frame.at("y").get<double>() + frame.at("height").get<double>() / 2)};
}

// The intent targets of the large timeline widget named `intent`, in the order listed.
std::vector<json> intentTargets(const json& answer, std::string_view intent) {
  std::vector<json> found;
  for (const auto& target : answer.at("targets")) {
    if (target.contains("intent") && target.at("intent").at("name") == intent) {
      found.push_back(target);
    }
  }
  return found;
}

// The demo moment, 2026-12-21 09:30 in Shanghai, in seconds since 2001-01-01 UTC.
constexpr double kDemoSeconds = 819509400;

// A moment in seconds since 2001-01-01 UTC as the ISO 8601 UTC text the host writes
// ("2026-12-21T01:40:00.000Z"), which --at also reads.
std::string isoText(double secondsSince2001) {
  const auto unix = static_cast<std::time_t>(secondsSince2001 + 978307200);
  std::tm utc{};
  gmtime_r(&unix, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
  return text;
}

// The program on the fixture's container with its clock starting at `at`, then `arguments`.
ProgramRun runAt(const HostProgram& host, const std::string& at,
                 const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{"--container", host.container().string(), "--at", at};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return host.runBare(argv, {});
}

// The entries of the large timeline widget's timeline at `at`: each entry's date and its
// selected day.
std::vector<std::pair<std::string, json>> selectedDays(const HostProgram& host,
                                                       const std::string& at) {
  const ProgramRun timeline = runAt(host, at, {"timeline", "orvel.timeline", "--family", "large"});
  EXPECT_EQ(timeline.status, 0) << timeline.err;
  std::vector<std::pair<std::string, json>> days;
  const json answer = json::parse(timeline.out);
  for (const auto& entry : answer.at("entries")) {
    days.emplace_back(entry.at("date"), entry.at("timelineSelectedDay"));
  }
  return days;
}

TEST_F(HostProgram, ATapOnACalendarDayShowsThatDayForTenMinutes) {
  const ProgramRun targets = run({"targets", "orvel.timeline", "--family", "large"});
  ASSERT_EQ(targets.status, 0) << targets.err;
  const json answer = json::parse(targets.out);
  const std::vector<json> days = intentTargets(answer, "ShowTimelineCalendarDayIntent");
  ASSERT_EQ(days.size(), 21u);
  EXPECT_TRUE(intentTargets(answer, "ShowTimelineDayIntent").empty());
  // Only today's cell, Monday's, carries no day: it clears the selection.
  std::vector<json> today;
  for (const auto& day : days) {
    if (day.at("intent").at("parameters").at("target") == "all") today.push_back(day);
  }
  ASSERT_EQ(today.size(), 1u);
  bool plus = false;
  for (const auto& target : answer.at("targets")) {
    plus |= target.value("url", "") == "orvel://new-task";
  }
  EXPECT_TRUE(plus);

  // Wednesday 23 December, midnight in Shanghai.
  const auto wednesday = std::find_if(days.begin(), days.end(), [](const json& day) {
    return day.at("intent").at("parameters").at("target") == "all|819648000.0";
  });
  ASSERT_NE(wednesday, days.end());
  std::vector<std::string> tap{"tap", "orvel.timeline", "--family", "large", "--no-wait"};
  const auto point = tapPoint(*wednesday);
  tap.insert(tap.end(), point.begin(), point.end());
  const ProgramRun tapped = run(tap);
  ASSERT_EQ(tapped.status, 0) << tapped.err;
  EXPECT_EQ(json::parse(tapped.out).at("reloadedKinds"), json::parse(R"(["orvel.timeline"])"));

  // The pick is stored with the moment of the tap: the demo moment, or a second or two later
  // on a busy machine (the host's clock runs on from --at).
  const json stored = json::parse(fileText(
      container() / "Library/Preferences/group.orvel.widgets/orvel.widgets.timelineSelection.v1"));
  const double selectedAt = stored.at("all").at("selectedAt").get<double>();
  ASSERT_GE(selectedAt, kDemoSeconds);
  ASSERT_LT(selectedAt, kDemoSeconds + 30);

  // It counts for the entries before 600 seconds have passed, and for none after.
  const std::string expiry = isoText(selectedAt + 600);
  const auto lastSecond = selectedDays(*this, isoText(selectedAt + 599));
  ASSERT_FALSE(lastSecond.empty());
  EXPECT_LE(lastSecond.front().first, expiry);
  for (const auto& [date, day] : lastSecond) {
    SCOPED_TRACE(date);
    if (date < expiry) {
      EXPECT_EQ(day, "2026-12-22T16:00:00.000Z");
    } else {
      EXPECT_TRUE(day.is_null()) << day;
    }
  }
  for (const auto& [date, day] : selectedDays(*this, isoText(selectedAt + 600))) {
    EXPECT_TRUE(day.is_null()) << date << " " << day;
  }

  // While the day is shown the header has the "Today" button; a tap on today's cell clears it.
  const ProgramRun picked =
      runAt(*this, "2026-12-21T09:35:00+08:00", {"targets", "orvel.timeline", "--family", "large"});
  ASSERT_EQ(picked.status, 0) << picked.err;
  const json pickedAnswer = json::parse(picked.out);
  EXPECT_EQ(intentTargets(pickedAnswer, "ShowTimelineDayIntent").size(), 1u);
  std::vector<std::string> clear{"tap", "orvel.timeline", "--family", "large", "--no-wait"};
  for (const auto& day : intentTargets(pickedAnswer, "ShowTimelineCalendarDayIntent")) {
    if (day.at("intent").at("parameters").at("target") != "all") continue;
    const auto at = tapPoint(day);
    clear.insert(clear.end(), at.begin(), at.end());
  }
  ASSERT_EQ(clear.size(), 9u);
  ASSERT_EQ(runAt(*this, "2026-12-21T09:35:00+08:00", clear).status, 0);
  for (const auto& [date, day] : selectedDays(*this, "2026-12-21T09:36:00+08:00")) {
    EXPECT_TRUE(day.is_null()) << date << " " << day;
  }
}

TEST_F(HostProgram, RequestsItCannotAnswerExitTwoWithOneLine) {
  {
    SCOPED_TRACE("an unknown kind");
    expectRefusal(run({"timeline", "orvel.nothing", "--family", "small"}));
  }
  {
    SCOPED_TRACE("a family not offered writes no picture");
    const fs::path picture = folder.path() / "timeline.png";
    expectRefusal(
        run({"render", "orvel.timeline", "--family", "small", "--out", picture.string()}));
    EXPECT_FALSE(fs::exists(picture));
  }
}

}  // namespace
}  // namespace orvel::host
