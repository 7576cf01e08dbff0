// The quick-log widget through the built orvel-widgets program, on the example container.

#include <algorithm>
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

std::vector<fs::path> quickActionFiles(const fs::path& container) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(container / "QuickActionInbox")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

// Another copy of the example, for one tap of its own.
struct FreshCopy : HostProgram {
  void TestBody() override {}
};

// Every button the large widget offers, tapped on a fresh copy of the example at its moment
// (a start written by one tap would block the next timer), writes the one quick action it
// names: the water's last log is 4 seconds old, so its button undoes it; the coffee logs once;
// the running focus countdown stops. The host's clock runs on from its moment in whole seconds,
// so a tap slowed down past that second (a loaded machine) finds the water's log 5 seconds old
// and logs anew instead; the action's own date says which the tap saw.
TEST_F(HostProgram, EveryQuickLogButtonWritesTheActionItNames) {
  const ProgramRun targets = run({"targets", "orvel.quickRecordEntry", "--family", "large"});
  ASSERT_EQ(targets.status, 0) << targets.err;
  std::vector<json> buttons;
  const json answer = json::parse(targets.out);
  for (const auto& target : answer.at("targets")) {
    if (target.at("kind") == "button") buttons.push_back(target);
  }
  ASSERT_EQ(buttons.size(), 3u) << targets.out;

  std::map<std::string, std::string> kindByTitle;
  std::string waterAfterItsLastLog = "cancel";
  for (const json& button : buttons) {
    const FreshCopy fresh;
    const auto before = quickActionFiles(fresh.container());
    const json& frame = button.at("frame");
    const double x = frame.at("x").get<double>() + frame.at("width").get<double>() / 2;
    const double y = frame.at("y").get<double>() + frame.at("height").get<double>() / 2;
    const ProgramRun tap = fresh.run({"tap", "orvel.quickRecordEntry", "--family", "large", "--x",
                                      std::to_string(x), "--y", std::to_string(y), "--no-wait"});
    ASSERT_EQ(tap.status, 0) << tap.err;
    EXPECT_EQ(json::parse(tap.out).at("intent"), button.at("intent"));

    const auto after = quickActionFiles(fresh.container());
    ASSERT_EQ(after.size(), before.size() + 1) << tap.out;
    std::vector<json> pending;
    for (const fs::path& file : before) pending.push_back(json::parse(fileText(file)));
    for (const fs::path& file : after) {
      if (std::find(before.begin(), before.end(), file) != before.end()) continue;
      const json action = json::parse(fileText(file));
      for (const json& earlier : pending) {
        if (earlier.at("template").at("id") == action.at("template").at("id") &&
            action.at("date").get<double>() - earlier.at("date").get<double>() >= 5) {
          waterAfterItsLastLog = "record";
        }
      }
      EXPECT_EQ(action.at("template").at("id"),
                button.at("intent").at("parameters").at("templateID"));
      kindByTitle[action.at("template").at("title")] = action.at("kind");
    }
  }
  EXPECT_EQ(kindByTitle,
            (std::map<std::string, std::string>{
                {"Glass of water", waterAfterItsLastLog}, {"咖啡", "record"}, {"Focus", "stop"}}));
}

}  // namespace
}  // namespace orvel::host
