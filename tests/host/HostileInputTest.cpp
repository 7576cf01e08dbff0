// Bad arguments, bad environment and odd files at the paths the program writes to: each gets a
// clear error or the documented fallback, and nothing at a path is destroyed.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "tests/host/HostProgram.h"

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kPngSignature = "\x89PNG";

std::vector<std::string> renderTo(const fs::path& out) {
  return {"render", "orvel.agenda", "--family", "small", "--out", out.string()};
}

TEST_F(HostProgram, RenderNeverReplacesWhatIsNoRegularFile) {
  const fs::path pipe = folder.path() / "pipe.png";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder.path() / "folder.png");
  fs::create_symlink("pipe.png", folder.path() / "to-pipe.png");
  for (const char* name : {"pipe.png", "folder.png", "to-pipe.png"}) {
    SCOPED_TRACE(name);
    const fs::path out = folder.path() / name;
    const ProgramRun render = run(renderTo(out));
    EXPECT_EQ(render.status, 1);
    EXPECT_TRUE(render.out.empty()) << render.out;
    EXPECT_NE(render.err.find(out.string()), std::string::npos) << render.err;
    EXPECT_EQ(render.err.find('\n'), render.err.size() - 1) << render.err;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder.path() / "folder.png")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / "to-pipe.png")));
}

TEST_F(HostProgram, RenderThroughALinkWritesTheLinksTarget) {
  fs::create_directory(folder.path() / "pictures");
  folder.writeFile("pictures/agenda.png", "old");
  const fs::path link = folder.path() / "latest.png";
  fs::create_symlink("pictures/agenda.png", link);
  const fs::path dangling = folder.path() / "next.png";
  fs::create_symlink("pictures/new.png", dangling);
  for (const fs::path& out : {link, dangling}) {
    SCOPED_TRACE(out.string());
    const ProgramRun render = run(renderTo(out));
    ASSERT_EQ(render.status, 0) << render.err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(out)));
    EXPECT_TRUE(fileText(out).starts_with(kPngSignature));
  }
  EXPECT_TRUE(folder.readFile("pictures/agenda.png").starts_with(kPngSignature));
  EXPECT_TRUE(folder.readFile("pictures/new.png").starts_with(kPngSignature));
}

}  // namespace
}  // namespace orvel::host
