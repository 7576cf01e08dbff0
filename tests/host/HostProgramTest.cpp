// The built orvel-widgets program, run as a child process on a copy of the example container.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/host/HostProgram.h"

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST_F(HostProgram, ListGivesTheSixKindsInBundleOrder) {
  const ProgramRun list = run({"list"});
  ASSERT_EQ(list.status, 0) << list.err;
  std::vector<std::string> kinds;
  const json answer = json::parse(list.out);
  for (const auto& widget : answer.at("widgets")) kinds.push_back(widget.at("kind"));
  EXPECT_EQ(kinds, (std::vector<std::string>{"orvel.quickRecordEntry", "orvel.quickRecordWeek",
                                             "orvel.stickerCalendar", "orvel.agenda",
                                             "orvel.timeline", "orvel.checklist"}));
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
    const ProgramRun targets = run({"targets", "orvel.checklist", "--family", "large"});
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

  const ProgramRun tap = run({"tap", "orvel.checklist", "--family", "large", "--x",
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

  // Drawn at the same moment, the step lingers ticked in the same place.
  bool ticked = false;
  for (const auto& toggle : toggles()) {
    if (toggle.at("intent").at("parameters").value("stepID", "") == parameters.at("stepID")) {
      ticked = toggle.at("isOn") && toggle.at("frame") == frame;
    }
  }
  EXPECT_TRUE(ticked);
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
