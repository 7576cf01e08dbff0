#pragma once

// The built orvel-widgets program, run as a child process on a copy of the example container.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"

namespace orvel::host {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not start or a signal ended it
  std::string out;
  std::string err;
};

// The whole content of `file`; empty when it cannot be read.
[[nodiscard]] std::string fileText(const std::filesystem::path& file);

// The example container copied into a temporary folder; runs the program on it in Shanghai at
// the example's moment.
struct HostProgram : ::testing::Test {
  HostProgram();

  [[nodiscard]] std::filesystem::path container() const { return folder.path() / "app-group"; }

  // Runs the program with the global options and then `arguments`, each passed as it is (no
  // shell), with standard output and error going to files of the temporary folder.
  [[nodiscard]] ProgramRun run(const std::vector<std::string>& arguments) const;
  // The same with `environment` ("NAME=VALUE") added to (or replacing) the fixture's own; a
  // "NAME" alone leaves the variable unset.
  [[nodiscard]] ProgramRun runWith(const std::vector<std::string>& arguments,
                                   std::initializer_list<std::string> environment) const;
  // `run` of each of `argumentLists`, all started before any is waited for.
  [[nodiscard]] std::vector<ProgramRun> runAtOnce(
      const std::vector<std::vector<std::string>>& argumentLists) const;
  // The program with exactly `arguments` (no global options of the fixture's) and `environment`.
  [[nodiscard]] ProgramRun runBare(const std::vector<std::string>& arguments,
                                   std::initializer_list<std::string> environment) const;

  orvel::test_support::TemporaryFolder folder;

 private:
  // The fixture's global options (its container and moment), then `arguments`.
  [[nodiscard]] std::vector<std::string> withGlobalOptions(
      const std::vector<std::string>& arguments) const;
};

// Exit status 2, nothing on standard output, one line on standard error.
void expectRefusal(const ProgramRun& run);

}  // namespace orvel::host
