// Bad arguments, bad environment and odd files at the paths the program writes to: each gets a
// clear error or the documented fallback, and nothing at a path is destroyed.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/host/HostProgram.h"

namespace orvel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr const char* kTaskID = "89FA4D94-259E-526E-A002-D84B5244D532";
constexpr const char* kTemplateID = "1C8AE579-6937-5050-B5C6-3581DF3F3308";
// A byte that never appears in UTF-8.
constexpr std::string_view kNotUtf8 = "\xFF";

// One line on standard error.
void expectOneLine(const ProgramRun& run) {
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// The names of the files in `folder`.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::vector<std::string> renderTo(const fs::path& out) {
  return {"render", "orvel.agenda", "--family", "small", "--out", out.string()};
}

// The line says what stands at the path.
TEST_F(HostProgram, RenderNeverReplacesWhatIsNoRegularFile) {
  const fs::path pipe = folder.path() / "pipe.png";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder.path() / "folder.png");
  fs::create_symlink("pipe.png", folder.path() / "to-pipe.png");
  const fs::path socket = folder.path() / "socket.png";
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socket.c_str());
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(listening);
  const std::pair<const char*, std::string> rows[] = {
      {"pipe.png", "it is a FIFO, not a regular file"},
      {"folder.png", "it is a folder, not a regular file"},
      {"socket.png", "it is a socket, not a regular file"},
      {"to-pipe.png", "its link leads to " + pipe.string() + ", a FIFO, not a regular file"},
  };
  for (const auto& [name, reason] : rows) {
    SCOPED_TRACE(name);
    const fs::path out = folder.path() / name;
    const ProgramRun render = run(renderTo(out));
    EXPECT_EQ(render.status, 1);
    EXPECT_TRUE(render.out.empty()) << render.out;
    EXPECT_EQ(render.err, "orvel-widgets: cannot write " + out.string() + ": " + reason + "\n");
  }
  EXPECT_TRUE(fs::is_socket(fs::symlink_status(socket)));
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

// Each request is refused before anything is written, with one line that names what is wrong.
TEST_F(HostProgram, RefusalsNameTheValueAtFaultAndWriteNothing) {
  // A quick log with a page text that is not UTF-8 would write its action before the report.
  const std::string badPage = "workspacePageID=" + std::string(kNotUtf8);
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;  // the whole line, without its end
  };
  const Row rows[] = {
      {"an unknown command",
       {"frobnicate"},
       "orvel-widgets: no command \"frobnicate\" (list, timeline, render, targets, tap, perform "
       "or options)"},
      {"a parameter that is not UTF-8",
       {"perform", "RecordQuickTemplateIntent", std::string("templateID=") + kTemplateID, badPage},
       "orvel-widgets: \"workspacePageID=\uFFFD\" is not valid UTF-8"},
      {"a repeated parameter",
       {"perform", "ToggleWidgetTaskIntent", std::string("taskID=") + kTaskID, "isDone=true",
        "isDone=false"},
       "orvel-widgets: the parameter \"isDone\" is given more than once"},
      {"a repeated configuration value",
       {"timeline", "orvel.agenda", "--family", "small", "--config", "backgroundStyle=standard",
        "--config", "backgroundStyle=transparent"},
       "orvel-widgets: the parameter \"backgroundStyle\" is given more than once"},
      {"an x that is no number",
       {"tap", "orvel.agenda", "--family", "small", "--x", "NaN", "--y", "10"},
       "orvel-widgets: the point --x nan --y 10 is not two finite numbers"},
      {"a y that is infinite",
       {"tap", "orvel.agenda", "--family", "small", "--x", "10", "--y", "inf"},
       "orvel-widgets: the point --x 10 --y inf is not two finite numbers"},
      {"an empty x",
       {"tap", "orvel.agenda", "--family", "small", "--x", "", "--y", "10"},
       "orvel-widgets: --x \"\" is not a decimal number such as 12.5"},
      {"an empty y",
       {"tap", "orvel.agenda", "--family", "small", "--x", "10", "--y", ""},
       "orvel-widgets: --y \"\" is not a decimal number such as 12.5"},
      {"a hexadecimal x",
       {"tap", "orvel.agenda", "--family", "small", "--x", "0x10", "--y", "10"},
       "orvel-widgets: --x \"0x10\" is not a decimal number such as 12.5"},
      {"an x with a unit",
       {"tap", "orvel.agenda", "--family", "small", "--x", "10px", "--y", "10"},
       "orvel-widgets: --x \"10px\" is not a decimal number such as 12.5"},
      {"a hexadecimal scale",
       {"render", "orvel.agenda", "--family", "small", "--scale", "0x2", "--out", "never.png"},
       "orvel-widgets: --scale \"0x2\" is not a decimal number such as 12.5"},
      {"an empty entry",
       {"tap", "orvel.agenda", "--family", "small", "--entry", "", "--x", "10", "--y", "10"},
       "orvel-widgets: --entry \"\" is not a whole number such as 0 or 3"},
      {"a hexadecimal entry",
       {"targets", "orvel.agenda", "--family", "small", "--entry", "0x1"},
       "orvel-widgets: --entry \"0x1\" is not a whole number such as 0 or 3"},
      {"a fractional entry",
       {"targets", "orvel.agenda", "--family", "small", "--entry", "1.5"},
       "orvel-widgets: --entry \"1.5\" is not a whole number such as 0 or 3"},
      {"a kind of 1000 characters",
       {"timeline", std::string(1000, 'k'), "--family", "small"},
       "orvel-widgets: no widget of kind \"" + std::string(200, 'k') + "\u2026\""},
  };
  const auto tasks = namesIn(container() / "TaskCompletionInbox");
  const auto actions = namesIn(container() / "QuickActionInbox");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun refused = run(row.arguments);
    expectRefusal(refused);
    EXPECT_EQ(refused.err, row.message + "\n");
    EXPECT_EQ(namesIn(container() / "TaskCompletionInbox"), tasks);
    EXPECT_EQ(namesIn(container() / "QuickActionInbox"), actions);
  }
}

// A path that is not UTF-8 is reported with replacement characters; it never ends the program
// after its work is done.
TEST_F(HostProgram, ReportsShowPathsThatAreNotUtf8WithReplacementCharacters) {
  const fs::path picture = folder.path() / ("agenda" + std::string(kNotUtf8) + ".png");
  const ProgramRun render = run(renderTo(picture));
  ASSERT_EQ(render.status, 0) << render.err;
  EXPECT_EQ(json::parse(render.out).at("file"), (folder.path() / "agenda\uFFFD.png").string());
  EXPECT_TRUE(fileText(picture).starts_with(kPngSignature));

  const fs::path odd = folder.path() / ("group" + std::string(kNotUtf8));
  fs::rename(container(), odd);
  const ProgramRun perform = runBare(
      {"--container", odd.string(), "--at", "2026-12-21T09:30:00+08:00", "perform", "--no-wait",
       "ToggleWidgetTaskIntent", std::string("taskID=") + kTaskID, "isDone=true"},
      {});
  ASSERT_EQ(perform.status, 0) << perform.err;
  const json report = json::parse(perform.out);
  ASSERT_FALSE(report.at("filesWritten").empty());
  EXPECT_NE(report.at("filesWritten")[0].get<std::string>().find("group\uFFFD"), std::string::npos)
      << perform.out;
}

// Settings that cannot be used as given fall back as documented, with one warning line that
// names them, and the command does its work.
TEST_F(HostProgram, UnusableSettingsFallBackWithOneWarningLine) {
  const std::vector<std::string> agenda{"timeline", "orvel.agenda", "--family", "small"};
  const ProgramRun plain = run(agenda);
  ASSERT_EQ(plain.status, 0) << plain.err;
  const ProgramRun utc = runWith(agenda, {"TZ=UTC"});
  ASSERT_EQ(utc.status, 0) << utc.err;
  ASSERT_TRUE(utc.err.empty()) << utc.err;

  struct Row {
    const char* name;
    std::string variable;
    std::string named;
    const ProgramRun* same;  // the run whose answer the fallback gives
  };
  const Row rows[] = {
      {"an identifier of 242 bytes", "ORVEL_APP_GROUP_ID=" + std::string(242, 'g'),
       "ORVEL_APP_GROUP_ID", &plain},
      {"an identifier with a newline", "ORVEL_APP_GROUP_ID=group.orvel\nwidgets",
       "ORVEL_APP_GROUP_ID", &plain},
      {"an identifier that is not UTF-8", "ORVEL_APP_GROUP_ID=group." + std::string(kNotUtf8),
       "ORVEL_APP_GROUP_ID", &plain},
      {"a time zone given as a POSIX rule", "TZ=CST-8", "\"CST-8\"", &utc},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun warned = runWith(agenda, {row.variable});
    ASSERT_EQ(warned.status, 0) << warned.err;
    expectOneLine(warned);
    EXPECT_NE(warned.err.find("warning"), std::string::npos) << warned.err;
    EXPECT_NE(warned.err.find(row.named), std::string::npos) << warned.err;
    EXPECT_EQ(warned.out, row.same->out);
  }
  // The longest identifier that still leaves room for its notification's name is taken.
  const ProgramRun longest = runWith(agenda, {"ORVEL_APP_GROUP_ID=" + std::string(241, 'g')});
  EXPECT_EQ(longest.status, 0);
  EXPECT_TRUE(longest.err.empty()) << longest.err;
}

// The font library's warnings stay off standard error: with nowhere to keep its cache (no HOME,
// no XDG_CACHE_HOME) it works in a temporary folder that the run removes, and it never sees a
// locale setting that is no language tag.
TEST_F(HostProgram, TheFontLibraryWritesNothingOnStandardError) {
  const std::vector<std::string> targets{"targets", "orvel.agenda", "--family", "small"};
  const ProgramRun plain = run(targets);
  ASSERT_EQ(plain.status, 0) << plain.err;
  fs::create_directory(folder.path() / "tmp");
  const std::string temporary = "TMPDIR=" + (folder.path() / "tmp").string();
  struct Row {
    const char* name;
    ProgramRun quiet;
  };
  const Row rows[] = {
      {"no cache home", runWith(targets, {"HOME", "XDG_CACHE_HOME", temporary})},
      {"a locale setting that is a path", runWith(targets, {"LANG=../../x"})},
      {"a list of tags that are none", runWith(targets, {"LC_ALL=a:b"})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.quiet.status, 0);
    EXPECT_EQ(row.quiet.err, "");
    EXPECT_EQ(row.quiet.out, plain.out);
  }
  EXPECT_TRUE(fs::is_empty(folder.path() / "tmp"));
}

// Moments past the year 9999 are printed with an expanded year; one that no text can hold is
// null, never an empty text.
TEST_F(HostProgram, DatesBeyondTheYear9999AreExpandedOrNull) {
  const ProgramRun late =
      runBare({"--container", container().string(), "--at", "9999-12-31T23:59:59Z", "timeline",
               "orvel.timeline", "--family", "large"},
              {});
  ASSERT_EQ(late.status, 0) << late.err;
  const json answer = json::parse(late.out);
  EXPECT_EQ(answer.at("entries")[0].at("date"), "9999-12-31T23:59:59.000Z");
  EXPECT_EQ(answer.at("entries")[1].at("date"), "+010000-01-01T00:00:00.000Z");
  EXPECT_TRUE(answer.at("reloadDate").get<std::string>().starts_with("+010000-01-01T"));

  // A quick action dated 1e20 seconds after 2001.
  const fs::path inbox = container() / "QuickActionInbox";
  for (const auto& entry : fs::directory_iterator(inbox)) {
    if (entry.path().extension() != ".json") continue;
    json action = json::parse(fileText(entry.path()));
    action["date"] = 1e20;
    folder.writeFile(fs::relative(entry.path(), folder.path()), action.dump());
  }
  const ProgramRun far = run({"timeline", "orvel.quickRecordEntry", "--family", "small"});
  ASSERT_EQ(far.status, 0) << far.err;
  bool sawNull = false;
  const json entries = json::parse(far.out).at("entries");
  for (const auto& entry : entries) {
    const json& date = entry.at("date");
    if (date.is_null()) {
      sawNull = true;
    } else {
      EXPECT_FALSE(date.get<std::string>().empty()) << far.out;
    }
  }
  EXPECT_TRUE(sawNull) << far.out;
}

// A published snapshot that cannot be used draws what no snapshot draws, with exit status 0 and
// one warning line that names it and why, even from a command that loads it twice; without a
// snapshot nothing is said.
TEST_F(HostProgram, ASnapshotThatCannotBeUsedIsNamedInOneWarningLine) {
  const fs::path key =
      container() / "Library/Preferences/group.orvel.widgets/orvel.widgets.snapshot.v1";
  std::string padded = fileText(key);
  padded.resize(32 * 1024 * 1024 + 1, ' ');
  // Resolving the page loads the snapshot, and so does the timeline.
  const std::vector<std::string> agenda{"timeline", "orvel.agenda",
                                        "--family", "small",
                                        "--config", "page=00000000-0000-0000-0000-000000000000"};
  fs::remove(key);
  const ProgramRun missing = run(agenda);
  ASSERT_EQ(missing.status, 0) << missing.err;
  EXPECT_TRUE(missing.err.empty()) << missing.err;

  struct Row {
    const char* name;
    std::function<void()> place;
    std::string reason;
  };
  const Row rows[] = {
      {"a folder at its path", [&] { fs::create_directory(key); },
       "cannot be read (Is a directory)"},
      {"a link that leads to itself", [&] { fs::create_symlink(key.filename(), key); },
       "cannot be read (Too many levels of symbolic links)"},
      {"bytes that do not decode", [&] { folder.writeFile(fs::relative(key, folder.path()), "{"); },
       "does not decode (invalid JSON"},
      {"a valid snapshot padded past the bound",
       [&] { folder.writeFile(fs::relative(key, folder.path()), padded); },
       "is larger than 33554432 bytes"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(key);
    row.place();
    const ProgramRun warned = run(agenda);
    ASSERT_EQ(warned.status, 0) << warned.err;
    expectOneLine(warned);
    EXPECT_TRUE(warned.err.starts_with("orvel-widgets: warning: the published snapshot " +
                                       key.string() + " " + row.reason))
        << warned.err;
    EXPECT_EQ(warned.out, missing.out);
  }
}

// A failed intent's line names the path at fault; a link planted at the journal lock is never
// followed, so the quick log fails as it does with a folder there.
TEST_F(HostProgram, FailedIntentsNameThePathAtFault) {
  const std::vector<std::string> toggle{"perform", "--no-wait", "ToggleWidgetTaskIntent",
                                        std::string("taskID=") + kTaskID, "isDone=true"};
  const std::vector<std::string> quickLog{"perform", "--no-wait", "RecordQuickTemplateIntent",
                                          std::string("templateID=") + kTemplateID};
  const fs::path target = folder.path() / "made-by-the-lock";

  fs::remove_all(container() / "TaskCompletionInbox");
  folder.writeFile(fs::relative(container() / "TaskCompletionInbox", folder.path()), "a file");
  fs::remove(container() / "QuickActionInbox" / "journal.lock");
  fs::create_symlink(target, container() / "QuickActionInbox" / "journal.lock");
  const fs::path missing = folder.path() / "no-container";

  struct Row {
    const char* name;
    ProgramRun failed;
    fs::path named;
    std::string said;  // what the line says beside the path
  };
  const Row rows[] = {
      {"a file in place of the inbox folder", run(toggle), container() / "TaskCompletionInbox",
       "(a regular file where a folder belongs)"},
      {"a link at the journal lock", run(quickLog),
       container() / "QuickActionInbox" / "journal.lock",
       "fileWriteUnknown: " + (container() / "QuickActionInbox" / "journal.lock").string() +
           " (Too many levels of symbolic links)"},
      {"no container",
       runBare(
           [&] {
             std::vector<std::string> arguments{"--container", missing.string()};
             arguments.insert(arguments.end(), toggle.begin(), toggle.end());
             return arguments;
           }(),
           {}),
       missing / "TaskCompletionInbox", "fileNoSuchFile"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.failed.status, 1);
    expectOneLine(row.failed);
    EXPECT_NE(row.failed.err.find(row.named.string()), std::string::npos) << row.failed.err;
    EXPECT_NE(row.failed.err.find(row.said), std::string::npos) << row.failed.err;
  }
  EXPECT_FALSE(fs::exists(target));

  // A folder at the lock keeps the intent's own error and says why beside it.
  fs::remove(container() / "QuickActionInbox" / "journal.lock");
  fs::create_directory(container() / "QuickActionInbox" / "journal.lock");
  const ProgramRun folderAtLock = run(quickLog);
  EXPECT_EQ(folderAtLock.status, 1);
  EXPECT_EQ(folderAtLock.err,
            "orvel-widgets: RecordQuickTemplateIntent failed: fileWriteUnknown: " +
                (container() / "QuickActionInbox" / "journal.lock").string() +
                " (Is a directory)\n");
}

// The files written are listed as written, through a link at an inbox folder too.
TEST_F(HostProgram, FilesWrittenThroughALinkedInboxAreReported) {
  const fs::path elsewhere = folder.path() / "inbox-elsewhere";
  fs::rename(container() / "TaskCompletionInbox", elsewhere);
  fs::create_directory_symlink(elsewhere, container() / "TaskCompletionInbox");
  const ProgramRun perform = run({"perform", "--no-wait", "ToggleWidgetTaskIntent",
                                  std::string("taskID=") + kTaskID, "isDone=true"});
  ASSERT_EQ(perform.status, 0) << perform.err;
  const json written = json::parse(perform.out).at("filesWritten");
  const std::string request =
      (container() / "TaskCompletionInbox" / (std::string(kTaskID) + ".json")).string();
  EXPECT_NE(std::find(written.begin(), written.end(), request), written.end()) << written;
  EXPECT_TRUE(fs::exists(elsewhere / (std::string(kTaskID) + ".json")));
}

// A folder that cannot be read (a link that leads back to itself, which stops root as well)
// keeps nothing written elsewhere out of the report.
TEST_F(HostProgram, FilesWrittenGoOnPastAFolderThatCannotBeRead) {
  // The quick-record inbox is the first folder listed.
  fs::remove_all(container() / "QuickRecordInbox");
  fs::create_directory_symlink("QuickRecordInbox", container() / "QuickRecordInbox");
  const ProgramRun perform = run({"perform", "--no-wait", "ToggleWidgetTaskIntent",
                                  std::string("taskID=") + kTaskID, "isDone=true"});
  ASSERT_EQ(perform.status, 0) << perform.err;
  const json written = json::parse(perform.out).at("filesWritten");
  const std::string request =
      (container() / "TaskCompletionInbox" / (std::string(kTaskID) + ".json")).string();
  const std::string marker =
      (container() / "Library/Preferences/group.orvel.widgets/orvel.widget.tapReload.pending.v1")
          .string();
  EXPECT_NE(std::find(written.begin(), written.end(), request), written.end()) << written;
  EXPECT_NE(std::find(written.begin(), written.end(), marker), written.end()) << written;
}

// The size reported is the picture's own, even when the scale leaves a single pixel.
TEST_F(HostProgram, RenderReportsThePicturesOwnSize) {
  const fs::path picture = folder.path() / "tiny.png";
  std::vector<std::string> arguments = renderTo(picture);
  arguments.insert(arguments.end(), {"--scale", "1e-300"});
  const ProgramRun render = run(arguments);
  ASSERT_EQ(render.status, 0) << render.err;
  const json answer = json::parse(render.out);
  EXPECT_EQ(answer.at("width"), 1);
  EXPECT_EQ(answer.at("height"), 1);
}

// A file in the container far larger than what it may hold is never read: a huge inbox file is
// skipped and a huge marker or choice counts as none, each left in place, and the command answers
// as it does without the file. Sparse files cost no disk; a valid value padded with spaces past
// the bound (which JSON reads as the value itself) shows it was not read.
TEST_F(HostProgram, FilesLargerThanTheirBoundAreSkippedAndLeftInPlace) {
  const fs::path defaults = container() / "Library/Preferences/group.orvel.widgets";
  const fs::path completion =
      container() / "TaskCompletionInbox" / "50A4224C-D585-551A-ABCD-948064990860.json";
  const fs::path marker = defaults / "orvel.widget.tapReload.pending.v1";
  const fs::path selection = defaults / "orvel.widgets.timelineSelection.v1";
  const fs::path month =
      defaults / "orvel.widgets.stickerMonth.v1.879CCAE5-E456-58DC-B611-B33C4FEA8A8F";
  const std::string completed = fileText(completion);
  fs::remove(completion);
  const auto sparse = [](const fs::path& file, std::uintmax_t size) {
    return [file, size] {
      fs::create_directories(file.parent_path());
      { std::ofstream created(file); }
      fs::resize_file(file, size);
    };
  };
  const auto padded = [](const fs::path& file, std::string value) {
    return [file, value]() mutable {
      value.resize(1024 * 1024 + 1, ' ');
      std::ofstream(file, std::ios::binary) << value;
    };
  };
  const auto widget = [](const char* kind, const char* family) {
    return std::vector<std::string>{"timeline", kind, "--family", family};
  };
  // At the fixture's moment, 2026-12-21T01:30:00Z, which is 819509400 seconds after 2001.
  struct Row {
    const char* name;
    fs::path file;
    std::function<void()> place;
    std::vector<std::string> command;
  };
  const Row rows[] = {
      {"a 2 GB inbox file", container() / "QuickTimerInbox" / "sparse.json",
       sparse(container() / "QuickTimerInbox" / "sparse.json", std::uintmax_t{2} << 30),
       widget("orvel.agenda", "small")},
      {"a to-do completion padded past the bound", completion, padded(completion, completed),
       widget("orvel.agenda", "small")},
      {"a 1 GB marker", marker, sparse(marker, std::uintmax_t{1} << 30),
       widget("orvel.checklist", "medium")},
      {"a due marker padded past the bound", marker,
       padded(marker, R"({"kinds":["orvel.checklist"],"tappedAt":819509000})"),
       widget("orvel.checklist", "medium")},
      {"a 1 GB day choice", selection, sparse(selection, std::uintmax_t{1} << 30),
       widget("orvel.timeline", "large")},
      {"a fresh day choice padded past the bound", selection,
       padded(selection, R"({"all":{"day":819734400,"selectedAt":819509400}})"),
       widget("orvel.timeline", "large")},
      {"a fresh month choice padded past the bound", month,
       padded(month, R"({"month":815155200,"selectedAt":819509400})"),
       widget("orvel.stickerCalendar", "large")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun without = run(row.command);
    ASSERT_EQ(without.status, 0) << without.err;
    row.place();
    const auto size = fs::file_size(row.file);
    const ProgramRun with = run(row.command);
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_TRUE(with.err.empty()) << with.err;
    EXPECT_EQ(with.out, without.out);
    ASSERT_TRUE(fs::exists(row.file));
    EXPECT_EQ(fs::file_size(row.file), size);
    fs::remove(row.file);
  }
}

// A write the widgets want but that fails nothing outward (a day or month choice, the tap-reload
// marker, the notification) keeps the command's answer and exit status 0, and is named in one
// warning line after the answer, with the system's error. Root writes through any permission
// bits, so what stands in the way is a folder at the value's path, a link at the notification's,
// or a file in place of the defaults folder.
TEST_F(HostProgram, EachWriteThatCannotBeMadeIsNamedInOneWarningLine) {
  const fs::path defaults = container() / "Library/Preferences/group.orvel.widgets";
  const fs::path selection = defaults / "orvel.widgets.timelineSelection.v1";
  const fs::path month =
      defaults / "orvel.widgets.stickerMonth.v1.879CCAE5-E456-58DC-B611-B33C4FEA8A8F";
  const fs::path marker = defaults / "orvel.widget.tapReload.pending.v1";
  const fs::path notification = container() / "Notifications" / "group.orvel.widgets.widget-action";
  const fs::path fileDefaults = folder.path() / "defaults-file";
  const std::vector<std::string> showDay{"perform", "--no-wait", "ShowTimelineDayIntent",
                                         "day=2026-12-24T00:00:00+08:00", "pageKey=all"};
  const std::vector<std::string> showMonth{"perform", "--no-wait", "ShowStickerCalendarMonthIntent",
                                           "month=2026-11-01T00:00:00+08:00",
                                           "recordID=879CCAE5-E456-58DC-B611-B33C4FEA8A8F"};
  const std::vector<std::string> toggle{"perform", "--no-wait", "ToggleWidgetTaskIntent",
                                        std::string("taskID=") + kTaskID, "isDone=true"};
  struct Row {
    const char* name;
    std::function<void()> place;
    std::vector<std::string> command;
    fs::path named;
    const char* reason;
  };
  const Row rows[] = {
      {"the day choice", [&] { fs::create_directories(selection); }, showDay, selection,
       "(Is a directory)"},
      {"the month choice", [&] { fs::create_directories(month); }, showMonth, month,
       "(Is a directory)"},
      {"the tap-reload marker", [&] { fs::create_directories(marker); }, toggle, marker,
       "(Is a directory)"},
      {"the notification",
       [&] {
         fs::create_directories(notification.parent_path());
         fs::create_symlink(folder.path() / "elsewhere", notification);
       },
       toggle, notification, "(Too many levels of symbolic links)"},
      {"the day choice in a defaults folder that is a file",
       [&] { folder.writeFile(fileDefaults.filename(), ""); },
       [&] {
         std::vector<std::string> command{"--defaults", fileDefaults.string()};
         command.insert(command.end(), showDay.begin(), showDay.end());
         return command;
       }(),
       fileDefaults, "(File exists)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const fs::path& path : {selection, month, marker, notification}) fs::remove_all(path);
    row.place();
    const ProgramRun performed = run(row.command);
    EXPECT_EQ(performed.status, 0) << performed.err;
    EXPECT_TRUE(json::parse(performed.out).contains("intent")) << performed.out;
    expectOneLine(performed);
    EXPECT_TRUE(performed.err.starts_with("orvel-widgets: warning: ")) << performed.err;
    EXPECT_NE(performed.err.find(" " + row.named.string() + " could not be written " + row.reason),
              std::string::npos)
        << performed.err;
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));
  }
}

}  // namespace
}  // namespace orvel::host
