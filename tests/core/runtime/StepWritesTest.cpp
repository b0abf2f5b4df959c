// A step of a run that writes two files, record by record through its
// keeper, and is refused one of its writes: the files the step had written
// go back to their lengths at the step's start (the steps before keep
// theirs), going on writes each record once, and the message says for every
// file what the step left, also of a file the system does not let cut back.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "core/runtime/ProgramFolder.h"
#include "core/runtime/StepWrites.h"
#include "core/runtime/TextFile.h"
#include "core/support/KeptProgramFolder.h"
#include "tests/core/support/ScratchFolder.h"

namespace {

constexpr const char* kStopped = "Расчет остановлен.";
constexpr const char* kBeforeStep = "до этого шага";

class StepWritesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "Dat");
    setProgramFolder(folder_.path().string());
  }
  void TearDown() override {
    setWriteRefusalForTesting(0);
    setFileWriteRefusalForTesting("", 0);
    CloseAll();
  }

  std::string a() const { return programPath("\\Dat\\A.txt"); }
  std::string b() const { return programPath("\\Dat\\B.txt"); }
  static std::string bytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  static void record(StepWrites& writes, const std::string& path, const std::string& text) {
    writes.append(path, [&](int number) { PrintJoined(number, {text}); });
  }

 private:
  ScratchFolder folder_{"celvan-step-writes"};
  const KeptProgramFolder kept_;
};

TEST_F(StepWritesTest, ARefusedWriteTakesBackTheStepAndGoingOnWritesEachRecordOnce) {
  struct Case {
    const char* name;
    // The step's writes, the refusal set up among them by `refuse`.
    std::function<void(StepWrites&, const std::function<void()>& refuse)> step;
    std::function<void()> refuse;
    std::string kept;         // what the message says after the refused file
    bool aKeepsStep = false;  // A could not be cut back and holds the step's record
  };
  const std::string fileA = a(), fileB = b();
  const Case cases[] = {
      {"the step's first record refused",
       [&](StepWrites& w, const std::function<void()>& refuse) {
         refuse();
         record(w, fileA, "a2");
       },
       [&] { setFileWriteRefusalForTesting(fileA, EROFS); }, kStopped},
      {"B made read-only after A's record",
       [&](StepWrites& w, const std::function<void()>& refuse) {
         record(w, fileA, "a2");
         refuse();
         record(w, fileB, "b2");
       },
       [&] { setFileWriteRefusalForTesting(fileB, EROFS); },
       std::string(kStopped) + "\r\nУже сделанная запись в файл \\Dat\\A.txt убрана: файл такой, каким был до этого шага."},
      {"the disk full at B's second record",
       [&](StepWrites& w, const std::function<void()>& refuse) {
         record(w, fileA, "a2");
         record(w, fileB, "b2");
         refuse();
         record(w, fileB, "b2 again");
       },
       [&] { setFileWriteRefusalForTesting(fileB, ENOSPC); },
       std::string(kStopped) +
           "\r\nУже сделанные записи в файлы \\Dat\\A.txt и \\Dat\\B.txt убраны: файлы такие, какими были до этого "
           "шага."},
      {"the disk mounted read-only after A's record",
       [&](StepWrites& w, const std::function<void()>& refuse) {
         record(w, fileA, "a2");
         refuse();
         record(w, fileB, "b2");
       },
       [] { setWriteRefusalForTesting(EROFS); },
       std::string(kStopped) +
           "\r\nУже сделанную запись в файл \\Dat\\A.txt убрать не удалось (нет доступа: диск только для чтения): при "
           "продолжении она будет сделана в него еще раз.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(a());
    std::filesystem::remove(b());
    StepWrites writes;
    writes.beginStep();
    record(writes, a(), "a1");
    record(writes, b(), "b1");
    const std::string aAfterFirst = bytes(a()), bAfterFirst = bytes(b());

    writes.beginStep();
    std::optional<StepWriteRefused> refused;
    try {
      c.step(writes, c.refuse);
    } catch (const StepWriteRefused& refusal) {
      refused = refusal;
    }
    ASSERT_TRUE(refused.has_value());
    writes.takeBack();
    setWriteRefusalForTesting(0);
    setFileWriteRefusalForTesting("", 0);
    EXPECT_EQ(writes.whatWasKept(kStopped, kBeforeStep), c.kept);
    EXPECT_EQ(bytes(a()), c.aKeepsStep ? aAfterFirst + "a2\r\n" : aAfterFirst);
    EXPECT_EQ(bytes(b()), bAfterFirst);

    writes.beginStep();
    record(writes, a(), "a2");
    record(writes, b(), "b2");
    EXPECT_EQ(bytes(a()), c.aKeepsStep ? "a1\r\na2\r\na2\r\n" : "a1\r\na2\r\n");
    EXPECT_EQ(bytes(b()), "b1\r\nb2\r\n");
  }
}

// Only an error that names a file is a refusal of the step's write; any
// other error of the record passes on as it is.
TEST_F(StepWritesTest, AnErrorOfTheRecordItselfIsNoRefusal) {
  StepWrites writes;
  writes.beginStep();
  bool passedOn = false;
  try {
    writes.append(a(), [](int) { throw RuntimeError(ErrorCode::Overflow, "Overflow"); });
  } catch (const StepWriteRefused&) {
    ADD_FAILURE() << "taken for a refused file";
  } catch (const RuntimeError& error) {
    passedOn = error.code() == ErrorCode::Overflow;
  }
  EXPECT_TRUE(passedOn);
  EXPECT_EQ(writes.whatWasKept(kStopped, kBeforeStep), kStopped);
}

}  // namespace
