// A handler's error trap: one message box with the handler's text and title,
// values changed before the error kept.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TypedValue.h"

namespace {

class ErrorTrapTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = setMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes_.push_back(request);
      return MsgBoxResult::Ok;
    });
  }
  void TearDown() override { setMessageBoxHandler(previous_); }

  std::vector<MessageBoxRequest> boxes_;

 private:
  MessageBoxHandler previous_;
};

// Values the compiler cannot fold, as typed input would be.
volatile double zero = 0.0;
volatile double minusOne = -1.0;
volatile double huge = 1e308;
volatile double sink = 0.0;  // keeps a result the test does not use

TEST_F(ErrorTrapTest, EachKindOfErrorShowsOneBoxAndKeepsWhatWasChanged) {
  struct Case { const char* kind; std::function<double()> failingStep; };
  const std::vector<Case> cases = {
      {"division by zero", [] { return 1.0 / zero; }},
      {"bad number", [] { return CDbl("abc"); }},
      {"overflow", [] { return huge * 10.0; }},
      {"square root of a negative", [] { return std::sqrt(minusOne); }},
      {"16-bit overflow", [] { return double(CInt(40000.0)); }},
      {"other exception", []() -> double { throw std::out_of_range("index"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    boxes_.clear();
    double changedBefore = 0.0, changedAfter = 0.0;
    const bool finished = withErrorTrap("Введите правильно данные", "Celvan7", [&] {
      changedBefore = 5.0;
      const double result = c.failingStep();
      throwOnFloatingPointFlags();  // as a long loop tests at each pass
      changedAfter = result;
    });
    EXPECT_FALSE(finished);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Введите правильно данные");
    EXPECT_EQ(boxes_[0].title, "Celvan7");
    EXPECT_EQ(boxes_[0].buttons, MsgBoxButtons::Ok);
    EXPECT_EQ(changedBefore, 5.0);
    EXPECT_EQ(changedAfter, 0.0);
  }
}

TEST_F(ErrorTrapTest, AFlagRaisedAtTheLastStepIsCaughtWhereTheWorkEnds) {
  double result = 0.0;
  EXPECT_FALSE(withErrorTrap("Ошибка", "Celvan7.0", [&] { result = 1.0 / zero; }));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(std::isinf(result));  // the value written stays
}

TEST_F(ErrorTrapTest, WorkWithoutErrorShowsNothing) {
  int runs = 0;
  EXPECT_TRUE(withErrorTrap("Ошибка", "Celvan7", [&] {
    runs += 1;
    sink = CDbl("0,001") / 3.0;
  }));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ErrorTrapTest, NestedTrapsReportEachErrorOnceInItsOwnTrap) {
  // The outer work divides by zero before a nested handler runs: the inner
  // trap must neither report nor hide the outer error.
  const bool outer = withErrorTrap("внешняя", "Celvan7", [&] {
    sink = 1.0 / zero;
    EXPECT_TRUE(withErrorTrap("внутренняя", "Celvan7m", [] {}));
  });
  EXPECT_FALSE(outer);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "внешняя");

  // An inner error is shown by the inner trap and does not fail the outer work.
  boxes_.clear();
  const bool outerAfterInnerError = withErrorTrap("внешняя", "Celvan7", [&] {
    EXPECT_FALSE(withErrorTrap("внутренняя", "Celvan7m", [] { sink = 1.0 / zero; }));
  });
  EXPECT_TRUE(outerAfterInnerError);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "внутренняя");
  EXPECT_EQ(boxes_[0].title, "Celvan7m");
}

// What a trap leaves behind. The handler's work raised an overflow outside
// any trap, then its trap ran: whether the trap fails or not, the overflow
// is put back for the handler's edge to report, a fault of its own besides
// the trap's message; the invalid operation of the failing trap's own work
// is its message and is not left behind.
TEST_F(ErrorTrapTest, ATrapDropsOnlyWhatItsOwnWorkRaised) {
  for (const bool trapFails : {true, false}) {
    SCOPED_TRACE(trapFails ? "the trap fails" : "the trap succeeds");
    boxes_.clear();
    std::feclearexcept(FE_ALL_EXCEPT);
    sink = huge * 10.0;  // outside any trap
    const bool finished = withErrorTrap("Ошибка при расчете", "Celvan7", [&] {
      if (trapFails) sink = std::sqrt(minusOne);
    });
    EXPECT_EQ(finished, !trapFails);
    EXPECT_EQ(boxes_.size(), trapFails ? 1u : 0u);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
}

// A failing inner trap hides nothing of the work around it: the outer
// work's own division by zero, raised before, is still reported by the outer
// trap, after the inner message.
TEST_F(ErrorTrapTest, AFailedInnerTrapLeavesTheOuterErrorToTheOuterTrap) {
  const bool outer = withErrorTrap("внешняя", "Celvan7", [&] {
    sink = 1.0 / zero;
    EXPECT_FALSE(withErrorTrap("внутренняя", "Celvan7m", [] { sink = std::sqrt(minusOne); }));
  });
  EXPECT_FALSE(outer);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, "внутренняя");
  EXPECT_EQ(boxes_[1].text, "внешняя");
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
}

// A typed value refused names its box after the trap's message, in either
// kind of trap; a file's error in a trap for a file below the program
// folder names the file as the messages name it, not by its full path.
TEST_F(ErrorTrapTest, ARefusalNamesItsBoxAndAFileIsNamedAsGiven) {
  const auto refused = [] { typedWithin("91", "ObsB, град", -90, 90); };
  EXPECT_FALSE(withErrorTrap("Введите правильно данные", "Celvan7.0", refused));
  EXPECT_FALSE(withFileErrorTrap("Ошибка решения уравнений", "Celvan7.0", refused));
  const auto missing = [] {
    throw RuntimeError(ErrorCode::FileNotFound, "File not found", "/home/user/celvan/Obs/PARI4_G_100.txt",
                       "нет такого файла или папки");
  };
  EXPECT_FALSE(withFileErrorTrap("Не найден файл", "Celvan7", "\\Obs\\PARI4_G_100.txt", missing));
  EXPECT_FALSE(withFileErrorTrap("Не найден файл", "Celvan7", missing));
  ASSERT_EQ(boxes_.size(), 4u);
  EXPECT_EQ(boxes_[0].text, "Введите правильно данные: \"ObsB, град\" - число от -90 до 90");
  EXPECT_EQ(boxes_[1].text, "Ошибка решения уравнений: \"ObsB, град\" - число от -90 до 90");
  EXPECT_EQ(boxes_[2].text, "Не найден файл\r\n\\Obs\\PARI4_G_100.txt: нет такого файла или папки");
  EXPECT_EQ(boxes_[3].text, "Не найден файл\r\n/home/user/celvan/Obs/PARI4_G_100.txt: нет такого файла или папки");
}

// A file's error names a file below the program folder without the folder
// of this machine; a file beside it, in a folder whose name merely begins
// like the program folder's, by its full path.
TEST_F(ErrorTrapTest, AFileBelowTheProgramFolderIsNamedWithoutTheFolder) {
  const std::string previous = ProgramFolder();
  setProgramFolder("/opt/celvan/");
  const struct {
    std::string file, shown;
  } cases[] = {
      {"/opt/celvan/Dat/Celvan1.dat", "\\Dat\\Celvan1.dat"},
      {"/opt/celvan/Plan0/Txt1/Celvan1Ras1.txt", "\\Plan0\\Txt1\\Celvan1Ras1.txt"},
      {"/opt/celvan2/Dat/Celvan1.dat", "/opt/celvan2/Dat/Celvan1.dat"},
      {"/opt/celvan", "/opt/celvan"},
  };
  for (const auto& c : cases) {
    boxes_.clear();
    EXPECT_FALSE(withFileErrorTrap("Не могу найти файл", "Celvan7m", [&] {
      throw RuntimeError(ErrorCode::PathFileAccessError, "Path/File access error", c.file,
                         "нет доступа: диск только для чтения");
    }));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Не могу найти файл\r\n" + c.shown + ": нет доступа: диск только для чтения");
  }
  setProgramFolder(previous);
}

// A write trap words the system's refusal of a file it writes as a failed
// write, the file named once, with what the refusal left; the error of any
// other file (one read on the way) and an error of no file keep the
// handler's message, as the file trap gives it.
TEST_F(ErrorTrapTest, AWriteTrapWordsARefusalOfAWrittenFileAsAFailedWrite) {
  const std::string previous = ProgramFolder();
  setProgramFolder("/opt/celvan/");
  const WrittenFiles written{{"/opt/celvan/Dat/dL1.dat", "/opt/celvan\\Dat\\TimeYer_data.txt"},
                             "Файл остался таким, каким был до записи."};
  const struct {
    const char* what;
    RuntimeError error;
    std::string message;
  } cases[] = {
      {"a written file refused",
       RuntimeError(ErrorCode::DeviceIOError, "Device I/O error", "/opt/celvan/Dat/dL1.dat", "нет места на диске"),
       "Не удалось записать файл \\Dat\\dL1.dat: нет места на диске.\r\nФайл остался таким, каким был до записи."},
      {"a written file given with backslashes",
       RuntimeError(ErrorCode::PathFileAccessError, "Path/File access error", "/opt/celvan/Dat/TimeYer_data.txt",
                    "нет доступа: диск только для чтения"),
       "Не удалось записать файл \\Dat\\TimeYer_data.txt: нет доступа: диск только для чтения.\r\nФайл остался "
       "таким, каким был до записи."},
      {"a file read on the way",
       RuntimeError(ErrorCode::FileNotFound, "File not found", "/opt/celvan/Dat/Celvan1.dat",
                    "нет такого файла или папки"),
       "Введите правильно данные\r\n\\Dat\\Celvan1.dat: нет такого файла или папки"},
      {"no file", RuntimeError(ErrorCode::TypeMismatch, "Type mismatch"), "Введите правильно данные"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.clear();
    EXPECT_FALSE(withWriteErrorTrap("Введите правильно данные", "Celvan7", written, [&] { throw c.error; }));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, c.message);
    EXPECT_EQ(boxes_[0].title, "Celvan7");
  }
  setProgramFolder(previous);
}

}  // namespace
