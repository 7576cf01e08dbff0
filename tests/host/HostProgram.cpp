/*
 * Starts the host program as a child process on a private copy of the example container and hands
 * back its exit status and captured text. run and runWith put the fixture's options first and end
 * in runBare, which pairs start with waitFor; runAtOnce calls start for each list before the first
 * waitFor. Output travels through files in the fixture's folder, so waitFor reads them once the
 * child has ended.
 */
#include "tests/host/HostProgram.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace orvel::host {

namespace fs = std::filesystem;

namespace {

// The test's own environment for the child, without the settings that would steer it elsewhere
// (the host's settings, the time zone and the locale), which the fixture gives explicitly; then
// `own`, each replacing a variable of its name ("NAME" alone removes it).
std::vector<std::string> childEnvironment(const std::vector<std::string>& own) {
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
  for (const std::string& variable : own) {
    const auto equals = variable.find('=');
    // The "=" keeps a longer name intact: "TZ=" does not match "TZDIR=...". Since `own` is applied
    // in order, a later entry also replaces an earlier one of the same name.
    const std::string name = variable.substr(0, equals) + "=";
    std::erase_if(result, [&](const std::string& earlier) { return earlier.starts_with(name); });
    if (equals != std::string::npos) result.push_back(variable);
  }
  return result;
}

}  // namespace

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

HostProgram::HostProgram() {
  fs::copy(fs::path(ORVEL_SOURCE_DIR) / "examples/app-group", container(),
           fs::copy_options::recursive);
}

ProgramRun HostProgram::run(const std::vector<std::string>& arguments) const {
  return runWith(arguments, {});
}

std::vector<std::string> HostProgram::withGlobalOptions(
    const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv{"--container", container().string(), "--at",
                                "2026-12-21T09:30:00+08:00"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

ProgramRun HostProgram::runWith(const std::vector<std::string>& arguments,
                                std::initializer_list<std::string> environment) const {
  return runBare(withGlobalOptions(arguments), environment);
}

namespace {

// A started program and the files its standard output and error go to.
struct StartedRun {
  pid_t pid = -1;
  fs::path outFile;
  fs::path errFile;
};

StartedRun start(const std::vector<std::string>& arguments,
                 std::initializer_list<std::string> environment, const fs::path& outFile,
                 const fs::path& errFile) {
  std::vector<std::string> argv{ORVEL_HOST_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // Under the leak checker, a run that loaded the fonts would list the suppressed leaks of the
  // font library after its own lines.
  std::vector<std::string> own{"TZ=Asia/Shanghai", "LANG=en_US.UTF-8",
                               "LSAN_OPTIONS=print_suppressions=0"};
  // The caller's variables come last so that they win over the three above: with "LANG=../../x"
  // the child gets that value, not en_US.UTF-8.
  own.insert(own.end(), environment.begin(), environment.end());
  const std::vector<std::string> env = childEnvironment(own);
  std::vector<char*> argp;
  // argp and envp borrow the strings' buffers, so argv and env must stay unchanged until
  // posix_spawn has returned.
  for (const auto& a : argv) argp.push_back(const_cast<char*>(a.c_str()));
  argp.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC matters because successive runBare calls reuse the same two files; a shorter output
  // would otherwise keep the tail of the previous one.
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  StartedRun started{.pid = -1, .outFile = outFile, .errFile = errFile};
  const int spawned =
      posix_spawn(&started.pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    // posix_spawn returns the error number itself, so the text comes from `spawned` and not from
    // errno.
    ADD_FAILURE() << "cannot start " << argp[0] << ": " << std::strerror(spawned);
    // The pid is unspecified after a failed spawn; -1 is what waitFor recognises as not started.
    started.pid = -1;
  }
  return started;
}

ProgramRun waitFor(const StartedRun& started) {
  ProgramRun result;
  // Passing -1 on to waitpid would wait for any child and could reap another run of runAtOnce.
  if (started.pid < 0) return result;
  int status = 0;
  if (waitpid(started.pid, &status, 0) == started.pid && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  result.out = fileText(started.outFile);
  result.err = fileText(started.errFile);
  return result;
}

}  // namespace

ProgramRun HostProgram::runBare(const std::vector<std::string>& arguments,
                                std::initializer_list<std::string> environment) const {
  return waitFor(start(arguments, environment, folder.path() / "stdout", folder.path() / "stderr"));
}

std::vector<ProgramRun> HostProgram::runAtOnce(
    const std::vector<std::vector<std::string>>& argumentLists) const {
  std::vector<StartedRun> started;
  for (std::size_t i = 0; i < argumentLists.size(); ++i) {
    const std::string name = std::to_string(i);
    // Runs overlap here, so each gets its own pair of files, such as stdout-0 and stderr-0.
    started.push_back(start(withGlobalOptions(argumentLists[i]), {},
                            folder.path() / ("stdout-" + name),
                            folder.path() / ("stderr-" + name)));
  }
  std::vector<ProgramRun> runs;
  // Waiting in starting order keeps runs[i] the answer to argumentLists[i], whichever child ends
  // first.
  for (const StartedRun& run : started) runs.push_back(waitFor(run));
  return runs;
}

void expectRefusal(const ProgramRun& run) {
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
  // Needed before the next check: on empty text find gives npos and size() - 1 wraps to the same
  // value, so the comparison would pass.
  ASSERT_FALSE(run.err.empty());
  // The first newline must be the last character: "a\n" gives 1 == 2 - 1, while "a\nb\n" gives 1
  // against 3.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

}  // namespace orvel::host
