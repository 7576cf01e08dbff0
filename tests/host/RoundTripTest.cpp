// What the program prints, a script can give back to it; and the paths it is given work from the
// working folder as a shell gives them.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/host/HostProgram.h"

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every intent that `targets` prints for every widget and family of the example runs through
// `perform` with its parameters exactly as printed (one left out where it is null).
TEST_F(HostProgram, EveryTargetsIntentPerformsAsPrinted) {
  const ProgramRun list = run({"list"});
  ASSERT_EQ(list.status, 0) << list.err;
  std::set<std::pair<std::string, std::vector<std::string>>> intents;
  const json widgets = json::parse(list.out).at("widgets");
  for (const auto& widget : widgets) {
    for (const auto& family : widget.at("families")) {
      const std::string kind = widget.at("kind");
      const ProgramRun targets = run({"targets", kind, "--family", family});
      ASSERT_EQ(targets.status, 0) << kind << " " << family << ": " << targets.err;
      const json listed = json::parse(targets.out).at("targets");
      for (const auto& target : listed) {
        if (!target.contains("intent")) continue;
        std::vector<std::string> assignments;
        for (const auto& [name, value] : target.at("intent").at("parameters").items()) {
          if (!value.is_null()) assignments.push_back(name + "=" + value.get<std::string>());
        }
        intents.emplace(target.at("intent").at("name"), std::move(assignments));
      }
    }
  }
  std::set<std::string> names;
  for (const auto& [name, assignments] : intents) {
    SCOPED_TRACE(name);
    names.insert(name);
    std::vector<std::string> perform{"perform", "--no-wait", name};
    perform.insert(perform.end(), assignments.begin(), assignments.end());
    const ProgramRun performed = run(perform);
    EXPECT_EQ(performed.status, 0) << performed.err;
    EXPECT_TRUE(performed.err.empty()) << performed.err;
  }
  // The example shows a control of each kind, the month arrows (a date) among them.
  EXPECT_TRUE(names.contains("ShowStickerCalendarMonthIntent"));
  EXPECT_GE(names.size(), 7u);
}

// The bundle given as a relative folder, as an option or a setting, draws as the absolute one.
TEST_F(HostProgram, ARelativeBundleFolderIsTakenFromTheWorkingFolder) {
  const fs::path bundle = fs::path(ORVEL_HOST_PROGRAM).parent_path().parent_path() / "bundle";
  const std::string relative = fs::relative(bundle, fs::current_path()).string();
  ASSERT_FALSE(fs::path(relative).is_absolute());
  const std::vector<std::string> targets{"targets", "orvel.quickRecordEntry", "--family", "small"};
  const ProgramRun absolute = runWith(targets, {"ORVEL_BUNDLE_DIR=" + bundle.string()});
  ASSERT_EQ(absolute.status, 0) << absolute.err;

  std::vector<std::string> option{"--bundle", relative};
  option.insert(option.end(), targets.begin(), targets.end());
  const ProgramRun given = run(option);
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_TRUE(given.err.empty()) << given.err;
  EXPECT_EQ(given.out, absolute.out);
  const ProgramRun set = runWith(targets, {"ORVEL_BUNDLE_DIR=" + relative});
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out, absolute.out);

  const fs::path picture = folder.path() / "relative.png";
  const ProgramRun render = run({"--bundle", relative, "render", "orvel.quickRecordEntry",
                                 "--family", "small", "--out", picture.string()});
  EXPECT_EQ(render.status, 0) << render.err;
  EXPECT_TRUE(render.err.empty()) << render.err;
  EXPECT_TRUE(fileText(picture).starts_with("\x89PNG"));
}

// Sixteen taps at once on one container: each report lists the one request it wrote and the
// notification it posted (and a tap-reload marker, were it to write one), never another tap's
// request.
TEST_F(HostProgram, EachOfSixteenTapsAtOnceReportsOnlyTheFilesItWrote) {
  const std::vector<std::string> tap{
      "tap",      "orvel.quickRecordEntry", "--family", "small", "--x", "122.5", "--y", "63.5",
      "--no-wait"};
  const auto runs = runAtOnce(std::vector<std::vector<std::string>>(16, tap));
  const fs::path inbox = container() / "QuickActionInbox";
  const std::string marker =
      (container() / "Library/Preferences/group.orvel.widgets/orvel.widget.tapReload.pending.v1")
          .string();
  const std::string notification =
      (container() / "Notifications/group.orvel.widgets.widget-action").string();
  std::set<std::string> requests;
  for (const ProgramRun& run : runs) {
    ASSERT_EQ(run.status, 0) << run.err;
    const json written = json::parse(run.out).at("filesWritten");
    std::vector<std::string> own;
    for (const auto& file : written) {
      const std::string path = file.get<std::string>();
      if (path == marker || path == notification) continue;
      EXPECT_EQ(fs::path(path).parent_path(), inbox) << run.out;
      EXPECT_TRUE(fs::exists(path)) << path;
      own.push_back(path);
    }
    EXPECT_EQ(own.size(), 1u) << run.out;
    EXPECT_NE(std::find(written.begin(), written.end(), notification), written.end()) << run.out;
    requests.insert(own.begin(), own.end());
  }
  EXPECT_EQ(requests.size(), 16u);
}

}  // namespace
}  // namespace orvel::host
