// An observation run whose report records the system refuses: the run
// names the file and the reason, stands where it stood before the epoch it
// could not record, and once the cause is gone "Продолжить" writes the
// bytes of a run never interrupted. A start whose report files cannot be
// begun is refused and changes nothing.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/TextFile.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

constexpr const char* kKeptCopy = "Obs/GREN4_G_100L.txt";
// The kept copy of a run whose criterion is dR, the window's default.
constexpr const char* kKeptCopyLB = "Obs/GREN4_G_100LB.txt";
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
// it, so that records of the epoch were written before the refusal: the
// message says they were taken back.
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
    bool traceTakenBack = false;     // the epoch wrote trace lines before the refusal
  };
  const std::vector<Refusal> refusals = {
      {"read-only disk", EROFS, Room::None, "нет доступа: диск только для чтения", {kTrace}},
      {"full disk", 0, Room::None, "нет места на диске", {kTrace}},
      {"room for the epoch's first trace line", 0, Room::FirstTraceLine, "нет места на диске", {kTrace}, true},
      {"room for the epoch's trace", 0, Room::EpochTrace, "нет места на диске", {kKeptCopy, kRejected}, true},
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
    const std::string takenBack = refusal.traceTakenBack ? "\r\nУже сделанная запись в файл " + shownFile(kTrace) +
                                                               " убрана: файл такой, каким был до этой эпохи."
                                                         : "";
    for (const char* file : refusal.files)
      expected.push_back("Не удалось записать файл " + shownFile(file) + ": " + refusal.cause +
                         ".\r\nОбработка остановлена перед эпохой, которую не удалось записать. Устраните причину "
                         "и нажмите \"Продолжить\": эта эпоха будет обработана снова и записана." +
                         takenBack);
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

// What the window shows of a run's result: the counts, the last accepted
// deviations, the means and root-mean-square values, the weight.
std::vector<std::string> shownResult(const Form10& form) {
  std::vector<std::string> texts;
  for (const ui::TextBox* box : {&form.Text23, &form.Text60, &form.Text78, &form.Text7, &form.Text8, &form.Text15,
                                 &form.Text9, &form.Text10, &form.Text13, &form.Text11, &form.Text12, &form.Text29})
    texts.push_back(box->Text());
  return texts;
}

// The kept copy of an accepted epoch is the last record its pass writes,
// after the boxes show the epoch and the pass has written all it writes to
// the shared state. Refused, it leaves the run where a stop before that
// epoch leaves it: the boxes show N and the means of the same epochs, and
// Main (its open files aside) and Stat stand as they stood at the stop,
// whatever the reduction chain the options choose.
TEST_F(Form10RefusedWritesTest, ARefusedLastRecordOfAPassLeavesTheRunAsAStopBeforeItsEpoch) {
  struct Options {
    const char* name;
    std::vector<ui::Control*> (*clicks)(Form10&);
  };
  const std::vector<Options> rows = {
      {"the defaults", [](Form10&) { return std::vector<ui::Control*>{}; }},
      {"parallax and refraction", [](Form10& f) { return std::vector<ui::Control*>{&f.Check24, &f.Check23}; }},
      {"the perturbations of the planet and of the Earth and Moon",
       [](Form10& f) { return std::vector<ui::Control*>{&f.Check27, &f.Check31}; }},
      {"Ser0 for the planet and for the Earth and Moon",
       [](Form10& f) { return std::vector<ui::Control*>{&f.Option12, &f.Option20}; }},
      {"without pictures", [](Form10& f) { return std::vector<ui::Control*>{&f.Check4}; }},
  };
  for (const Options& row : rows) {
    SCOPED_TRACE(row.name);
    Form10& form = chooseGreenwichAfresh();
    type(form.Text65, "2004");
    for (ui::Control* control : row.clicks(form)) click(*control);
    setTicked(form.Check22, true);
    boxes.clear();
    pressAtNextPass(form.Command4);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    ASSERT_GT(form.statistics.N, 0);
    const std::vector<std::string> atStop = shownResult(form);
    const auto mainAtStop = std::make_unique<const MainModule>(Main);
    const auto statAtStop = std::make_unique<const StatModule>(Stat);
    const std::string keptCopy = fileBytes(kKeptCopyLB);

    setDiskFullForTesting(true);
    click(form.Command5);
    allowWrites();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_NE(boxes.last().text.find(shownFile(kKeptCopyLB)), std::string::npos) << boxes.last().text;
    EXPECT_EQ(fileBytes(kKeptCopyLB), keptCopy);
    EXPECT_EQ(shownResult(form), atStop);
    auto expectedMain = std::make_unique<MainModule>(Main);
    putBackButOpenFiles(*expectedMain, *mainAtStop);
    EXPECT_TRUE(Main == *expectedMain) << "the pass wrote a value of Main that going back leaves";
    EXPECT_TRUE(Stat == *statAtStop) << "the pass wrote a value of Stat that going back leaves";
    ui::unloadAllForms();
    form1();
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
