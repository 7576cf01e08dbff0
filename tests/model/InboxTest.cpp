/*
 * Checks the inboxes, folders in an app group that hold one JSON file for each waiting request.
 * Writers are tested for the file name they choose, for what they do when the container or folder
 * is missing and for a value they refuse. Readers are also given files placed by hand, and have to
 * return the usable ones in a fixed order while leaving the rest on disk. Each test works in a
 * temporary folder of its own.
 */
#include <algorithm>
#include <cerrno>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/inbox/Inbox.h"
#include "platform/foundation/FileSystem.h"
#include "tests/model/StoreTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::AppGroup;
using platform::foundation::FileError;
using platform::foundation::Uuid;
using test_support::at;
using test_support::encoded;
using test_support::quickTemplate;
using test_support::StoreFolder;
using test_support::testUuid;

// A folder that is missing or cannot be listed gives an empty list, just as an empty one does.
// Sorting is needed because a directory listing has no order to rely on.
std::vector<std::string> sortedNames(const std::filesystem::path& folder) {
  auto names = platform::foundation::listDirectory(folder);
  if (!names) return {};
  std::sort(names->begin(), names->end());
  return *names;
}

// recordID is shifted by 100 so that it never equals id, and a mix-up of the two would show in a
// comparison. No page is set.
OrvelWidgetQuickAction action(int id, double date, OrvelWidgetQuickAction::Kind kind = {}) {
  OrvelWidgetQuickAction a;
  a.id = testUuid(id);
  a.recordID = testUuid(100 + id);
  a.quickTemplate = quickTemplate(1);
  a.kind = kind;
  a.date = at(date);
  return a;
}

TEST(Inbox, WithoutAContainerReadersGiveNothingAndWritersFailBeforeTouchingTheDisk) {
  test_support::TemporaryFolder tmp;
  const AppGroup group(tmp.path() / "missing");
  EXPECT_EQ(quickActionInboxURL(group), std::nullopt);
  EXPECT_TRUE(pendingRecordRequests(group).empty());
  EXPECT_TRUE(pendingTimerRequests(group).empty());
  EXPECT_TRUE(pendingTaskCompletions(group).empty());
  EXPECT_TRUE(pendingStepCompletions(group).empty());
  EXPECT_TRUE(pendingQuickActions(group).empty());

  struct Row {
    const char* name;
    platform::foundation::Status status;
  };
  // The writers run while this table is built; the rows only keep their results for the loop.
  const Row rows[] = {
      {"task", writeTaskCompletion(group, testUuid(1), true, at(5), std::nullopt)},
      {"step", writeStepCompletion(group, testUuid(1), testUuid(2), true, at(5))},
      {"quick action", writeQuickAction(group, action(1, 5))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(row.status);
    EXPECT_EQ(row.status.error(), FileError::noSuchFile());
  }
  // A writer that made its parent folders first would leave the container behind even though it
  // failed.
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "missing"));
}

TEST(Inbox, CompletionWritersCreateTheFolderAndNameTheFileByTheUuid) {
  StoreFolder store;
  const Uuid step = *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_TRUE(pendingStepCompletions(store.group).empty());
  ASSERT_TRUE(writeStepCompletion(store.group, testUuid(1), step, true, at(7.5)));
  EXPECT_EQ(sortedNames(store.tmp.path() / "StepCompletionInbox"),
            std::vector<std::string>{"0F8FAD5B-D9CB-469F-A165-70867728950E.json"});
  EXPECT_EQ(pendingStepCompletions(store.group),
            (std::vector<OrvelWidgetStepCompletionRequest>{
                {.taskID = testUuid(1), .stepID = step, .isDone = true, .requestedAt = at(7.5)}}));

  // A second tap on the same to-do replaces the first request.
  const snapshot::RecurringOccurrence occurrence{.seriesID = testUuid(9), .date = at(100)};
  ASSERT_TRUE(writeTaskCompletion(store.group, testUuid(3), true, at(1), std::nullopt));
  // The name comes from the to-do's UUID alone, so this goes to the same file, and the whole
  // request is replaced, including the occurrence.
  ASSERT_TRUE(writeTaskCompletion(store.group, testUuid(3), false, at(2), occurrence));
  EXPECT_EQ(sortedNames(store.tmp.path() / "TaskCompletionInbox"),
            std::vector<std::string>{testUuid(3).uuidString() + ".json"});
  EXPECT_EQ(pendingTaskCompletions(store.group),
            (std::vector<OrvelWidgetTaskCompletionRequest>{{.taskID = testUuid(3),
                                                            .isDone = false,
                                                            .requestedAt = at(2),
                                                            .occurrence = occurrence}}));

  // Infinity has no JSON number, so the request cannot be encoded and the writer reports EINVAL,
  // which tells it apart from a missing container.
  const auto nonFinite = writeTaskCompletion(store.group, testUuid(4), true,
                                             at(std::numeric_limits<double>::infinity()), {});
  ASSERT_FALSE(nonFinite);
  EXPECT_EQ(nonFinite.error(), FileError::fromErrno(EINVAL));
}

TEST(Inbox, QuickActionWriterNeedsTheFolderAndWritesTheActionUnchanged) {
  StoreFolder store;
  // Unlike the completion writers, this one does not create its folder: the container exists, the
  // inbox does not, and the write fails with ENOENT.
  const auto missing = writeQuickAction(store.group, action(1, 5));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), FileError::fromErrno(ENOENT));

  std::filesystem::create_directory(store.tmp.path() / "QuickActionInbox");
  const auto written = action(1, 5.25, OrvelWidgetQuickAction::Kind::start);
  ASSERT_TRUE(writeQuickAction(store.group, written));
  const std::string file = "QuickActionInbox/" + written.id.uuidString() + ".json";
  // An absent page is left out of the JSON instead of being written as null.
  EXPECT_EQ(store.tmp.readFile(file).find("workspacePageID"), std::string::npos);
  EXPECT_EQ(pendingQuickActions(store.group), std::vector<OrvelWidgetQuickAction>{written});
}

// A good record padded with spaces to `size` bytes, which JSON reads as the record itself.
std::string paddedTo(std::string record, std::size_t size) {
  // Works only while the record is no longer than size; resize would cut a longer one.
  record.resize(size, ' ');
  return record;
}

TEST(Inbox, ReadersSkipAndKeepWhatTheyCannotUse) {
  StoreFolder store;
  const auto folder = store.tmp.path() / "TaskCompletionInbox";
  const OrvelWidgetTaskCompletionRequest good{
      .taskID = testUuid(1), .isDone = false, .requestedAt = at(1), .occurrence = std::nullopt};
  // Has the earliest moment of all, so if it were read it would come first and upset the check on
  // requests[0].
  const OrvelWidgetTaskCompletionRequest tooLarge{
      .taskID = testUuid(4), .isDone = true, .requestedAt = at(0), .occurrence = std::nullopt};
  struct Row {
    const char* name;
    std::string content;
  };
  // upper.JSON, journal.lock and good.json.tmp hold a good record, so only their names rule them
  // out. The number 1 is not taken for true, and the padded record is one byte over the bound.
  const Row skipped[] = {
      {"upper.JSON", encoded(good)},
      {"journal.lock", encoded(good)},
      {"noDone.json", R"({"taskID":"00000000-0000-0000-0000-000000000002","requestedAt":1})"},
      {"badType.json",
       R"({"taskID":"00000000-0000-0000-0000-000000000002","isDone":1,"requestedAt":1})"},
      {"truncated.json", R"({"taskID":"00000000-0000-0000-)"},
      {"array.json", "[]"},
      {"good.json.tmp", encoded(good)},
      {"padded.json", paddedTo(encoded(tooLarge), kMaxRecordBytes + 1)},
  };
  for (const auto& row : skipped)
    store.writeFile(std::filesystem::path("TaskCompletionInbox") / row.name, row.content);
  // A record of exactly the bound is read.
  store.writeFile("TaskCompletionInbox/good.json", paddedTo(encoded(good), kMaxRecordBytes));
  // A leading dot does not hide a file from the reader. Its moment 2 puts it after the good record
  // at 1.
  store.writeFile(
      "TaskCompletionInbox/.hidden.json",
      R"({"taskID":"00000000-0000-0000-0000-000000000003","isDone":true,"requestedAt":2})");
  // Neither a FIFO nor a folder is opened as a file: the FIFO would block the load.
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  // The name ends in .json, so the reader has to look at the kind of entry and not just at the
  // name.
  std::filesystem::create_directory(folder / "folder.json");

  const auto before = sortedNames(folder);
  const auto requests = pendingTaskCompletions(store.group);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], good);
  EXPECT_EQ(requests[1].taskID, testUuid(3));
  EXPECT_EQ(sortedNames(folder), before);
  for (const auto& row : skipped) EXPECT_EQ(store.tmp.readFile(folder / row.name), row.content);
}

TEST(Inbox, QuickActionsWithAnUnknownKindOrWithoutIsAppliedAreSkippedWhole) {
  StoreFolder store;
  auto json = nlohmann::json::parse(encoded(action(1, 5)));
  // Each of the first two files has one changed field; the third is untouched and shows that a bad
  // neighbour does not stop the load.
  json["kind"] = "Record";
  store.writeFile("QuickActionInbox/a.json", json.dump());
  json = nlohmann::json::parse(encoded(action(2, 5)));
  // A missing flag is not taken as false: the action is dropped.
  json.erase("isApplied");
  store.writeFile("QuickActionInbox/b.json", json.dump());
  store.writeFile("QuickActionInbox/c.json", encoded(action(3, 5)));
  const auto actions = pendingQuickActions(store.group);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].id, testUuid(3));
}

TEST(Inbox, SortOrders) {
  StoreFolder store;
  // Quick actions: by date, then by id text, whatever the file names.
  const OrvelWidgetQuickAction actions[] = {action(0xB0, 20), action(0x0A, 20), action(0xFF, 10),
                                            action(0x1C, 20)};
  const char* names[] = {"1.json", "2.json", "3.json", "0.json"};
  // By file name the order would be 0x1C, 0xB0, 0x0A, 0xFF. By date 0xFF at 10 comes first, and
  // the three at 20 follow by id text: 0x0A, 0x1C, 0xB0.
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    store.writeFile(std::filesystem::path("QuickActionInbox") / names[i], encoded(actions[i]));
  }
  std::vector<Uuid> ids;
  for (const auto& a : pendingQuickActions(store.group)) ids.push_back(a.id);
  EXPECT_EQ(ids,
            (std::vector<Uuid>{testUuid(0xFF), testUuid(0x0A), testUuid(0x1C), testUuid(0xB0)}));

  // Record requests: by occurredAt; equal moments keep file-name order.
  struct Row {
    const char* file;
    int id;
    double occurredAt;
  };
  // Ids 1 and 3 share the moment 30. c.json is written before b.json and has the lower id, yet
  // b.json comes first by name, so the expected order is 2, 4, 3, 1.
  const Row records[] = {
      {"c.json", 1, 30}, {"a.json", 2, 10}, {"b.json", 3, 30}, {"d.json", 4, 20}};
  for (const auto& row : records) {
    store.writeFile(std::filesystem::path("QuickRecordInbox") / row.file,
                    encoded(OrvelWidgetRecordRequest{.id = testUuid(row.id),
                                                     .quickTemplate = quickTemplate(1),
                                                     .occurredAt = at(row.occurredAt),
                                                     .workspacePageID = std::nullopt}));
  }
  ids.clear();
  for (const auto& r : pendingRecordRequests(store.group)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<Uuid>{testUuid(2), testUuid(4), testUuid(3), testUuid(1)}));

  // Timer requests: by requestedAt.
  for (const auto& row : records) {
    store.writeFile(std::filesystem::path("QuickTimerInbox") / row.file,
                    encoded(OrvelWidgetTimerRequest{.id = testUuid(row.id),
                                                    .quickTemplate = quickTemplate(1),
                                                    .starts = true,
                                                    .requestedAt = at(row.occurredAt),
                                                    .workspacePageID = std::nullopt}));
  }
  ids.clear();
  for (const auto& r : pendingTimerRequests(store.group)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<Uuid>{testUuid(2), testUuid(4), testUuid(3), testUuid(1)}));
}

}  // namespace
}  // namespace orvel
