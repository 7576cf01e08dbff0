// The built orvel-widgets program, run as a child process on a copy of the example container.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not start or a signal ended it
  std::string out;
  std::string err;
};

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The test's own environment for the child, without the settings that would steer it elsewhere
// (the host's settings, the time zone and the locale), which the fixture gives explicitly.
std::vector<std::string> childEnvironment(std::initializer_list<std::string> own) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    if (name.starts_with("ORVEL_") || name.starts_with("LC_") || name == "TZ" || name == "LANG" ||
        name == "LANGUAGE") {
      continue;
    }
    result.emplace_back(text);
  }
  result.insert(result.end(), own);
  return result;
}

// The example container copied into a temporary folder; runs the program on it in Shanghai at
// the example's moment.
struct HostProgram : ::testing::Test {
  HostProgram() {
    fs::copy(fs::path(ORVEL_SOURCE_DIR) / "examples/app-group", container(),
             fs::copy_options::recursive);
  }

  [[nodiscard]] fs::path container() const { return folder.path() / "app-group"; }

  // Runs the program with the global options and then `arguments`, each passed as it is (no
  // shell), with standard output and error going to files of the temporary folder.
  ProgramRun run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> argv{ORVEL_HOST_PROGRAM, "--container", container().string(), "--at",
                                  "2026-12-21T09:30:00+08:00"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::vector<std::string> env = childEnvironment({"TZ=Asia/Shanghai", "LANG=en_US.UTF-8"});
    std::vector<char*> argp;
    for (const auto& a : argv) argp.push_back(const_cast<char*>(a.c_str()));
    argp.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const fs::path outFile = folder.path() / "stdout";
    const fs::path errFile = folder.path() / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    ProgramRun result;
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << argp[0] << ": " << std::strerror(spawned);
      return result;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = fileText(outFile);
    result.err = fileText(errFile);
    return result;
  }

  orvel::testing::TemporaryFolder folder;
};

// Exit status 2, nothing on standard output, one line on standard error.
void expectRefusal(const ProgramRun& run) {
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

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

TEST_F(HostProgram, RequestsItCannotAnswerExitTwoWithOneLine) {
  {
    SCOPED_TRACE("an unknown kind");
    expectRefusal(run({"timeline", "orvel.nothing", "--family", "small"}));
  }
  {
    SCOPED_TRACE("a widget without a view");
    const fs::path picture = folder.path() / "timeline.png";
    expectRefusal(
        run({"render", "orvel.timeline", "--family", "medium", "--out", picture.string()}));
    EXPECT_FALSE(fs::exists(picture));
  }
}

}  // namespace
}  // namespace orvel::host
