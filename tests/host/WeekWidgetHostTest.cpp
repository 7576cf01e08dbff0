// The week widget through the built orvel-widgets program on a copy of the example container.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/host/HostProgram.h"

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string centre(const json& frame, const char* origin, const char* length) {
  return std::to_string(frame.at(origin).get<double>() + frame.at(length).get<double>() / 2);
}

// The template a target names: the intent's template, or the link's `id`.
std::string templateOf(const json& target) {
  if (target.at("kind") == "button") return target.at("intent").at("parameters").at("templateID");
  const std::string url = target.at("url");
  const std::size_t id = url.find("id=");
  return url.substr(id + 3, 36);
}

// What a target is, without its template: "button", "record" or "record-history".
std::string roleOf(const json& target) {
  if (target.at("kind") == "button") {
    EXPECT_EQ(target.at("intent").at("name"), "WeekQuickRecordIntent");
    return "button";
  }
  const std::string url = target.at("url");
  return url.substr(8, url.find('?') - 8);
}

std::vector<std::string> inboxFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename());
  }
  return names;
}

// Each row of the example's week: the symbol control (a button for the one-tap and the running
// focus timer, a "record" link for the rating and the number), then the title and the cells,
// both opening the template's history. Tapping each button writes its quick action; tapping a
// cell opens the history and writes nothing.
TEST_F(HostProgram, WeekRowsHaveASymbolControlAndTwoHistoryLinks) {
  const ProgramRun targets = run({"targets", "orvel.quickRecordWeek", "--family", "medium"});
  ASSERT_EQ(targets.status, 0) << targets.err;
  // Rows by their top edge, each row's targets from left to right.
  std::map<double, std::map<double, json>> rows;
  const json answer = json::parse(targets.out);
  for (const auto& target : answer.at("targets")) {
    rows[target.at("frame").at("y")][target.at("frame").at("x")] = target;
  }
  ASSERT_EQ(rows.size(), 4u) << targets.out;
  const std::vector<std::vector<std::string>> expected{
      {"button", "record-history", "record-history"},
      {"button", "record-history", "record-history"},
      {"record", "record-history", "record-history"},
      {"record", "record-history", "record-history"}};
  std::vector<std::vector<std::string>> roles;
  std::vector<json> buttons;
  json cell;
  for (const auto& [top, row] : rows) {
    std::vector<std::string> kinds;
    const std::string id = templateOf(row.begin()->second);
    for (const auto& [left, target] : row) {
      kinds.push_back(roleOf(target));
      EXPECT_EQ(templateOf(target), id);
      if (target.at("kind") == "button") buttons.push_back(target);
      cell = target;
    }
    roles.push_back(kinds);
  }
  EXPECT_EQ(roles, expected);

  const fs::path inbox = container() / "QuickActionInbox";
  // The example's pending tap of the water, 4 seconds before the demo moment.
  double pendingWater = 0;
  for (const std::string& name : inboxFiles(inbox)) {
    const json action = json::parse(fileText(inbox / name));
    if (action.at("kind") == "record") pendingWater = action.at("date");
  }
  ASSERT_NE(pendingWater, 0);
  const auto tap = [&](const json& target) {
    const json& frame = target.at("frame");
    const ProgramRun ran =
        run({"tap", "orvel.quickRecordWeek", "--family", "medium", "--x",
             centre(frame, "x", "width"), "--y", centre(frame, "y", "height"), "--no-wait"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    return json::parse(ran.out);
  };
  // The water's pending tap is 4 seconds old, so its button undoes it (or logs again, when a busy
  // machine runs the tap 5 seconds or more after it); the focus timer stops.
  const std::vector<std::string> kinds{"cancel", "stop"};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    const auto before = inboxFiles(inbox);
    const json report = tap(buttons[i]);
    EXPECT_EQ(report.at("intent"), buttons[i].at("intent"));
    const auto after = inboxFiles(inbox);
    ASSERT_EQ(after.size(), before.size() + 1);
    for (const std::string& name : after) {
      if (std::find(before.begin(), before.end(), name) != before.end()) continue;
      const json action = json::parse(fileText(inbox / name));
      const bool late = action.at("date").get<double>() - pendingWater >= 5;
      EXPECT_EQ(action.at("kind"), i == 0 && late ? "record" : kinds[i]);
      EXPECT_EQ(action.at("template").at("id"), templateOf(buttons[i]));
    }
  }
  const auto before = inboxFiles(inbox);
  const json opened = tap(cell);
  EXPECT_EQ(opened.at("opens"), cell.at("url"));
  EXPECT_EQ(inboxFiles(inbox), before);
}

}  // namespace
}  // namespace orvel::host
