// An observation run whose report records the system refuses: the run
// names the file and the reason, stands where it stood before the epoch it
// could not record, and once the cause is gone "Продолжить" writes the
// bytes of a run never interrupted. A start whose report files cannot be
// begun is refused and changes nothing.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/TextFile.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

constexpr const char* kKeptCopy = "Obs/GREN4_G_100L.txt";
constexpr const char* kRejected = "Dat/Bad_dataGREN4_100.txt";
constexpr const char* kTrace = "Dat/Ras_data_GREN4_100.txt";
constexpr const char* kStatistics = "Dat/StatGREN4_100.txt";

void allowWrites() {
  setWriteRefusalForTesting(0);
  setDiskSpaceForTesting(std::nullopt);
}

// What a run leaves: its report files, the statistics file of
// "++Статистика", the count of accepted epochs shown, and its messages.
struct Outputs {
  std::vector<std::string> files;
  std::string accepted;
  std::vector<std::string> messages;
  bool operator==(const Outputs&) const = default;
  // A failure shows the sizes of the files, not their bytes.
  friend void PrintTo(const Outputs& outputs, std::ostream* out) {
    *out << "files of";
    for (const std::string& file : outputs.files) *out << " " << file.size();
    *out << " bytes, " << outputs.accepted << " accepted, messages:";
    for (const std::string& message : outputs.messages) *out << " \"" << message << "\"";
  }
};

class Form10RefusedWritesTest : public Form10Test {
 protected:
  void TearDown() override {
    allowWrites();
    Form10Test::TearDown();
  }

  // GREN opened afresh for Mars, the epochs filtered by |dL| < 30" (some
  // kept, some rejected), with the kept copy, the rejected data, the trace
  // and the histogram.
  Form10& prepareRun() {
    Form10& form = chooseGreenwichAfresh();
    type(form.Text65, "2004");
    click(form.Option18);
    type(form.Text50, "30");
    for (ui::CheckBox* box : {&form.Check20, &form.Check22, &form.Check13, &form.Check21}) setTicked(*box, true);
    boxes.clear();
    return form;
  }

  std::vector<std::string> reportFiles() const {
    return {fileBytes(kKeptCopy), fileBytes(kRejected), fileBytes(kTrace)};
  }

  // After the run's end: the statistics file written, and what the run left.
  Outputs outputsAtTheEnd(Form10& form) {
    Outputs outputs{reportFiles(), form.Text23.Text(), {}};
    for (const MessageBoxRequest& box : boxes.boxes()) outputs.messages.push_back(box.text);
    click(form.Command15);
    outputs.files.push_back(fileBytes(kStatistics));
    return outputs;
  }
};

// The read-only disk refuses the first record of the epoch after the stop
// (its first trace line); the full disk the same; a disk with room for
// that line only, or for the epoch's whole trace, refuses the record after
// it, so that records of the epoch were written before the refusal.
TEST_F(Form10RefusedWritesTest, ARefusedRecordStopsTheRunBeforeItsEpochAndGoingOnWritesTheWholeRun) {
  Form10& clean = prepareRun();
  click(clean.Command1);
  const Outputs whole = outputsAtTheEnd(clean);
  ASSERT_GT(std::stoi(whole.accepted), 2);

  enum class Room { None, FirstTraceLine, EpochTrace };
  struct Refusal {
    const char* name;
    int systemError;  // 0: the disk is full instead, with the room given
    Room room;
    const char* cause;
    std::vector<const char*> files;  // the file the message may name
  };
  const std::vector<Refusal> refusals = {
      {"read-only disk", EROFS, Room::None, "нет доступа: диск только для чтения", {kTrace}},
      {"full disk", 0, Room::None, "нет места на диске", {kTrace}},
      {"room for the epoch's first trace line", 0, Room::FirstTraceLine, "нет места на диске", {kTrace}},
      {"room for the epoch's trace", 0, Room::EpochTrace, "нет места на диске", {kKeptCopy, kRejected}},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Form10& form = prepareRun();
    pressAtNextPass(form.Command4);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::vector<std::string> atStop = reportFiles();
    const int acceptedAtStop = form.statistics.N;
    ASSERT_LT(atStop[2].size(), whole.files[2].size());

    // The trace of the next epoch ends with its empty line.
    const std::string& trace = whole.files[2];
    const std::size_t epochTraceEnd = trace.find("\r\n\r\n", atStop[2].size()) + 4;
    const std::size_t firstLineEnd = trace.find("\r\n", atStop[2].size()) + 2;
    if (refusal.systemError != 0)
      setWriteRefusalForTesting(refusal.systemError);
    else if (refusal.room == Room::None)
      setDiskFullForTesting(true);
    else
      setDiskSpaceForTesting((refusal.room == Room::EpochTrace ? epochTraceEnd : firstLineEnd) - atStop[2].size());
    click(form.Command5);
    allowWrites();
    ASSERT_EQ(boxes.count(), 1);
    std::vector<std::string> expected;
    for (const char* file : refusal.files)
      expected.push_back("Не удалось записать файл " + shownFile(file) + ": " + refusal.cause +
                         ".\r\nОбработка остановлена перед эпохой, которую не удалось записать. Устраните причину "
                         "и нажмите \"Продолжить\": эта эпоха будет обработана снова и записана.");
    EXPECT_TRUE(std::ranges::find(expected, boxes.last().text) != expected.end()) << boxes.last().text;
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(reportFiles(), atStop) << "the epoch not recorded leaves no piece of itself";
    EXPECT_EQ(form.statistics.N, acceptedAtStop) << "the epoch not recorded is not counted";
    EXPECT_EQ(form.Text23.Text(), std::to_string(acceptedAtStop));

    boxes.clear();
    click(form.Command5);
    EXPECT_EQ(outputsAtTheEnd(form), whole);
  }
}

// Nothing of the run is begun when its report files cannot be: the window
// and the shared state are as they were, "Продолжить" has nothing to go on
// from, and "Начать" runs once the disk takes the files.
TEST_F(Form10RefusedWritesTest, AStartWhoseReportFilesCannotBeBegunIsRefusedAndChangesNothing) {
  Form10& clean = prepareRun();
  click(clean.Command1);
  const Outputs whole = outputsAtTheEnd(clean);
  ui::unloadAllForms();
  form1();

  Form10& form = prepareRun();
  const StateBeforePress before({&form, &form13()});
  setWriteRefusalForTesting(EROFS);
  click(form.Command1);
  allowWrites();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Не удалось записать файл " + shownFile(kKeptCopy) +
                                   ": нет доступа: диск только для чтения.\r\nОбработка не начата, ни один из ее "
                                   "файлов не изменен.");
  EXPECT_EQ(before.changed(), "");
  EXPECT_EQ(reportFiles()[0], whole.files[0]) << "the last run's files stay";

  click(form.Command5);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.last().text.starts_with("Расчет нельзя продолжить: в этом окне нет остановленного расчета. "))
      << boxes.last().text;
  EXPECT_EQ(before.changed(), "");

  boxes.clear();
  click(form.Command1);
  EXPECT_EQ(outputsAtTheEnd(form), whole);
}

}  // namespace
