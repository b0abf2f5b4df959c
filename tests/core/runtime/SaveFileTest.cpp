// A record appended through the one helper for appends is there whole or
// not at all: whichever way its writing fails, the file keeps exactly the
// bytes it had before, the error reaches the caller and no file number is
// left open. Files saved together are all replaced or none: whichever of
// them fails, every old file keeps its bytes, with one message.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ErrorOf.h"
#include "core/runtime/MessageBoxRecorder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"
#include "tests/core/support/ScratchFolder.h"

namespace {

const std::string kOldBytes = "1 \r\n 2 \r\n";

class AppendTextRecord : public testing::Test {
 protected:
  void SetUp() override { std::ofstream(file(), std::ios::binary) << kOldBytes; }
  void TearDown() override {
    setDiskSpaceForTesting(std::nullopt);
    setWriteRefusalForTesting(0);
    CloseAll();
  }
  std::string file() const { return (folder_.path() / "series.txt").string(); }
  std::string bytes() const {
    std::ifstream stream(file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }

 private:
  ScratchFolder folder_{"celvan-append"};
};

TEST_F(AppendTextRecord, AddsTheWholeRecordAfterTheOldBytes) {
  appendTextRecord(file(), [](int number) {
    PrintZones(number, {3, 4});
    PrintJoined(number, {"end"});
  });
  // " 3 " fills its 14-column zone with blanks, " 4 " starts the next.
  EXPECT_EQ(bytes(), kOldBytes + " 3 " + std::string(11, ' ') + " 4 \r\nend\r\n");
  EXPECT_EQ(FreeFile(), 1);
}

TEST_F(AppendTextRecord, AFailedRecordLeavesTheFileAsItWas) {
  // A record long enough that its lines go to the disk while it is printed.
  const std::string line(100, 'x');
  const auto longRecord = [&](int number) {
    for (int i = 0; i < 1000; ++i) PrintJoined(number, {line});
  };
  struct Case {
    const char* name;
    std::optional<std::uintmax_t> diskSpace;  // bytes the disk still takes
    std::function<void(int)> write;
    ErrorCode error;
    int openingRefused = 0;  // the system error of every opening for writing
  };
  const Case cases[] = {
      {"the disk fills while a print hands lines over", 10, longRecord, ErrorCode::DeviceIOError},
      {"a print gives up after lines were printed", std::nullopt,
       [&](int number) {
         longRecord(number);
         throw RuntimeError(ErrorCode::Overflow, "Overflow");
       },
       ErrorCode::Overflow},
      {"the disk refuses the last lines at the close", 0, [](int number) { PrintZones(number, {3}); },
       ErrorCode::DeviceIOError},
      {"the disk is mounted read-only", std::nullopt, [](int number) { PrintZones(number, {3}); },
       ErrorCode::PathFileAccessError, EROFS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setDiskSpaceForTesting(c.diskSpace);
    setWriteRefusalForTesting(c.openingRefused);
    EXPECT_EQ(errorOf([&] { appendTextRecord(file(), c.write); }), c.error);
    setDiskSpaceForTesting(std::nullopt);
    setWriteRefusalForTesting(0);
    EXPECT_EQ(bytes(), kOldBytes);
    EXPECT_EQ(FreeFile(), 1);  // nothing left open
  }
}

class SaveTextFilesTogether : public testing::Test {
 protected:
  void TearDown() override {
    setDiskSpaceForTesting(std::nullopt);
    CloseAll();
  }
  std::string file(const std::string& name) const { return (folder_.path() / name).string(); }
  std::string bytes(const std::string& name) const {
    std::ifstream stream(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  static NewTextFile line(const std::string& path, const std::string& text) {
    return {path, [text](int number) { PrintJoined(number, {text}); }};
  }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  ScratchFolder folder_{"celvan-together"};
};

TEST_F(SaveTextFilesTogether, ReplacesEveryFileOrNone) {
  const FileMessages messages = {"cannot open", "cannot write", "title"};
  const std::vector<std::string> names = {"first.txt", "second.txt"};
  for (const std::string& name : names) std::ofstream(file(name), std::ios::binary) << "old " << name;
  MessageBoxRecorder boxes;
  struct Case {
    const char* name;
    std::vector<NewTextFile> files;
    std::optional<std::uintmax_t> diskSpace;  // bytes the disk still takes
    std::string message;                      // how it begins
  };
  // A file the system refused is named as the failed write it is; a print
  // that gives up keeps the handler's message.
  const auto refused = [&](const std::string& name, const std::string& cause) {
    return "Не удалось записать файл " + file(name) + ": " + cause + ".\r\nНи один из файлов не изменен.";
  };
  const Case cases[] = {
      {"the second cannot be opened",
       {line(file("first.txt"), "new"), line(file("no folder/second.txt"), "new")}, std::nullopt,
       refused("no folder/second.txt", "нет такого файла или папки")},
      {"the second one's print gives up",
       {line(file("first.txt"), "new"),
        {file("second.txt"), [](int) { throw RuntimeError(ErrorCode::Overflow, "Overflow"); }}},
       std::nullopt, "cannot write"},
      {"the disk takes the first file and refuses the second at the close",
       {line(file("first.txt"), "new"), line(file("second.txt"), "new")}, 5,  // "new\r\n"
       refused("second.txt", "нет места на диске")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    setDiskSpaceForTesting(c.diskSpace);
    EXPECT_FALSE(saveTextFilesTogether(c.files, messages));
    setDiskSpaceForTesting(std::nullopt);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    for (const std::string& name : names) EXPECT_EQ(bytes(name), "old " + name);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 2) << "nothing new beside";
    EXPECT_EQ(FreeFile(), 1);  // nothing left open
  }

  boxes.clear();
  EXPECT_TRUE(saveTextFilesTogether({line(file("first.txt"), "one"), line(file("second.txt"), "two")}, messages));
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(bytes("first.txt"), "one\r\n");
  EXPECT_EQ(bytes("second.txt"), "two\r\n");
}

}  // namespace
