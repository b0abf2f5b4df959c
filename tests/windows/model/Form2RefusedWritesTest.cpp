// A model run whose files the system refuses: the run names the file and
// the reason, stands where it stood before the pass it could not record,
// and once the cause is gone writes the bytes of a run never interrupted.
// A start whose files cannot be made is refused and changes nothing.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/TextFile.h"
#include "model/Form23.h"
#include "tests/windows/model/Form2Fixture.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"

namespace {

constexpr const char* kCoordinates = "Dat/Celvan1XYZ1.txt";
constexpr const char* kSeries = "Plan0/Txt1/Celvan1Ras1.txt";

// How the system refuses the run's files: a disk mounted read-only, or a
// disk with that many bytes of room.
struct Refusal {
  const char* name;
  int systemError;  // 0: the disk is full instead
  std::uintmax_t room;
  const char* cause;
};
const std::vector<Refusal> kRefusals = {
    {"read-only disk", EROFS, 0, "нет доступа: диск только для чтения"},
    {"full disk", 0, 0, "нет места на диске"},
    {"disk with room for less than a line", 0, 100, "нет места на диске"},
};

void refuseWrites(const Refusal& refusal) {
  if (refusal.systemError != 0)
    setWriteRefusalForTesting(refusal.systemError);
  else
    setDiskSpaceForTesting(refusal.room);
}

void allowWrites() {
  setWriteRefusalForTesting(0);
  setDiskSpaceForTesting(std::nullopt);
}

// What a model run computes with: the law of gravity pressure and the
// retardation of the options window, how the law takes the kinematics of
// the pairs, and on the model window the relativistic equations and the
// balance of energy (whose records then fill the series).
struct Interaction {
  const char* name;
  ui::OptionButton Form23::*law;
  ui::OptionButton Form23::*retardation;
  bool kinematicsEveryStage = true;
  bool kinematicsFromJerks = false;
  bool shortLienardWiechert = false;
  bool relativistic = false;
  bool energyBalance = false;
};
const std::vector<Interaction> kInteractions = {
    {.name = "Newton, traces stored (DX3)", .law = &Form23::Option1, .retardation = &Form23::Option11},
    {.name = "relativistic", .law = &Form23::Option1, .retardation = &Form23::Option9, .relativistic = true},
    {.name = "Weber, DX1", .law = &Form23::Option2, .retardation = &Form23::Option9},
    {.name = "Weber, DX2, kinematics once per step",
     .law = &Form23::Option2,
     .retardation = &Form23::Option10,
     .kinematicsEveryStage = false},
    {.name = "Weber, relativistic", .law = &Form23::Option2, .retardation = &Form23::Option9, .relativistic = true},
    {.name = "Gerber, DX3", .law = &Form23::Option3, .retardation = &Form23::Option11},
    {.name = "Gerber closed form, no retardation", .law = &Form23::Option4, .retardation = &Form23::Option8},
    {.name = "Л-В, DX1", .law = &Form23::Option5, .retardation = &Form23::Option9},
    {.name = "Л-В, DX2, kinematics once per step from jerks",
     .law = &Form23::Option5,
     .retardation = &Form23::Option10,
     .kinematicsEveryStage = false,
     .kinematicsFromJerks = true},
    {.name = "Л-В short form, DX3, kinematics from jerks",
     .law = &Form23::Option5,
     .retardation = &Form23::Option11,
     .kinematicsFromJerks = true,
     .shortLienardWiechert = true},
    {.name = "Зорвен, DX2, energy balance",
     .law = &Form23::Option6,
     .retardation = &Form23::Option10,
     .energyBalance = true},
    {.name = "relative speeds, DX1, kinematics once per step",
     .law = &Form23::Option7,
     .retardation = &Form23::Option9,
     .kinematicsEveryStage = false},
};

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where the files of a run differ from those of the run never interrupted:
// the first line that differs, with both versions; "" when no byte does.
std::string firstDifference(const std::vector<std::string>& files, const std::vector<std::string>& whole) {
  for (std::size_t f = 0; f < files.size(); ++f) {
    if (files[f] == whole[f]) continue;
    const std::string file = "file " + std::to_string(f);
    const std::vector<std::string> got = linesOf(files[f]), wanted = linesOf(whole[f]);
    for (std::size_t line = 0; line < std::max(got.size(), wanted.size()); ++line) {
      const std::string gotLine = line < got.size() ? got[line] : "(none)";
      const std::string wantedLine = line < wanted.size() ? wanted[line] : "(none)";
      if (gotLine != wantedLine)
        return file + " line " + std::to_string(line + 1) + ":\n  " + gotLine + "\n  " + wantedLine;
    }
    return file + ": its last line ends otherwise";
  }
  return "";
}

// The bytes of the header of a coordinate file: its first five lines.
std::size_t coordinateHeaderBytes(const std::string& file) {
  std::size_t end = 0;
  for (int line = 0; line < 5; ++line) {
    const std::size_t lineEnd = file.find('\n', end);
    if (lineEnd == std::string::npos) return file.size();
    end = lineEnd + 1;
  }
  return end;
}

class Form2RefusedWritesTest : public Form2Test {
 protected:
  void TearDown() override {
    allowWrites();
    Form2Test::TearDown();
  }

  // Mercury to the end of 1801 in steps of a day, an output pass every ten
  // days, with its coordinates and its orbit series written.
  Form2& prepareRun() {
    Form2& form = openModelWindow();
    setTicked(form.Check2, true);
    setTicked(form.Check20, true);
    type(form.Text38, "86400");
    type(form.Text37, "10");
    endInStartYear(form);
    return form;
  }

  std::vector<std::string> outputs() const { return {fileBytes(kCoordinates), fileBytes(kSeries)}; }

  // That run under the interaction given, with its orbit series or with
  // its coordinates alone.
  Form2& prepareRunUnder(const Interaction& in, bool withSeries) {
    Form2& form = prepareRun();
    setTicked(form.Check20, withSeries);
    setTicked(form.Check12, in.energyBalance);
    setTicked(form.Check13, true);  // a law needs the finite speed of gravity
    if (in.relativistic) click(form.Option8);
    click(form.Command9);
    Form23& options = form23();
    click(options.*in.law);
    click(options.*in.retardation);
    setTicked(options.Check2, in.kinematicsEveryStage);
    setTicked(options.Check5, in.kinematicsFromJerks);
    setTicked(options.Check6, in.shortLienardWiechert);
    click(options.Command1);
    click(options.Command2);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    return form;
  }

  // The outputs of the run never interrupted.
  std::vector<std::string> wholeRun() { return wholeRunOf(prepareRun()); }
  std::vector<std::string> wholeRunOf(Form2& prepared) {
    click(prepared.Command1);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::vector<std::string> whole = outputs();
    startAgain();
    return whole;
  }

  // "Продолжить" once the cause of a refusal is gone: the run goes on to
  // its end with no message more, and its files are those of the run
  // never interrupted. Then the next case starts afresh.
  void goOnToTheEnd(Form2& form, const std::vector<std::string>& whole) {
    const int messages = boxes.count();
    click(form.Command5);
    EXPECT_EQ(boxes.count(), messages) << boxes.last().text;
    EXPECT_EQ(firstDifference(outputs(), whole), "");
    startAgain();
  }

  // Every window closed and the program shown again, as for the next case.
  void startAgain() {
    ui::unloadAllForms();
    form1().Show();
    boxes.clear();
  }
};

TEST_F(Form2RefusedWritesTest, ARefusedRecordStopsTheRunBeforeItsPassAndGoingOnWritesTheWholeRun) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.name);
    const std::vector<std::string> whole = wholeRun();
    Form2& form = prepareRun();
    pressAtNextPass(form.Command4);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::vector<std::string> atStop = outputs();
    ASSERT_LT(atStop.front().size(), whole.front().size());
    const double stoppedAt = Main.JD;
    const std::string dayShown = form.Text42.Text();

    refuseWrites(refusal);
    click(form.Command5);
    allowWrites();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, std::string("Не удалось записать файл \\Dat\\Celvan1XYZ1.txt: ") + refusal.cause +
                                     ".\r\nРасчет остановлен там, где был последний вывод. Устраните причину и "
                                     "нажмите \"Продолжить\": этот вывод будет сделан снова и записан.");
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(Main.JD, stoppedAt) << "the pass not recorded is not counted as done";
    EXPECT_EQ(form.Text42.Text(), dayShown);
    EXPECT_EQ(outputs(), atStop);

    click(form.Command5);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text;
    EXPECT_EQ(outputs(), whole);
    startAgain();
  }
}

// The pass repeated starts from all that the run carried into it, the
// kinematics of the pairs that a law keeps from step to step and the
// stored traces among it, and not from what the refused pass left.
TEST_F(Form2RefusedWritesTest, UnderEveryInteractionAPassRefusedAfterAStopGoesOnAsTheWholeRun) {
  for (const Interaction& in : kInteractions) {
    SCOPED_TRACE(in.name);
    const std::vector<std::string> whole = wholeRunOf(prepareRunUnder(in, true));
    Form2& form = prepareRunUnder(in, true);
    pressAtNextPass(form.Command4);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

    setWriteRefusalForTesting(EROFS);
    click(form.Command5);
    allowWrites();
    ASSERT_EQ(boxes.count(), 1);
    goOnToTheEnd(form, whole);
  }
}

// The first pass of a run starts from the start state, whose kinematics
// have no rates yet: the repeated pass takes its first rates afresh.
TEST_F(Form2RefusedWritesTest, UnderEveryInteractionARefusedFirstPassGoesOnAsTheWholeRun) {
  for (const Interaction& in : kInteractions) {
    SCOPED_TRACE(in.name);
    const std::vector<std::string> whole = wholeRunOf(prepareRunUnder(in, false));
    const std::size_t header = coordinateHeaderBytes(whole.front());
    Form2& form = prepareRunUnder(in, false);

    setDiskSpaceForTesting(header);  // room for the header and no line more
    click(form.Command1);
    allowWrites();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind("Не удалось записать файл \\Dat\\Celvan1XYZ1.txt: нет места на диске.", 0), 0u)
        << boxes.last().text;
    EXPECT_EQ(fileBytes(kCoordinates), whole.front().substr(0, header));
    goOnToTheEnd(form, whole);
  }
}

TEST_F(Form2RefusedWritesTest, AStartWhoseFilesCannotBeMadeIsRefusedAndChangesNothing) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.name);
    const std::vector<std::string> whole = wholeRun();
    std::filesystem::remove(programFile(kCoordinates));
    std::filesystem::remove(programFile(kSeries));
    Form2& form = prepareRun();
    const StateBeforePress before({&form, &form1()});

    refuseWrites(refusal);
    click(form.Command1);
    allowWrites();
    ASSERT_EQ(boxes.count(), 1);
    const std::string& text = boxes.last().text;
    const std::string rest = std::string(": ") + refusal.cause + ".\r\nРасчет не начат, ни один из его файлов не изменен.";
    EXPECT_TRUE(text == "Не удалось записать файл \\Dat\\Celvan1XYZ1.txt" + rest ||
                text == "Не удалось записать файл \\Plan0\\Txt1\\Celvan1Ras1.txt" + rest)
        << text;
    EXPECT_EQ(before.changed(), "");
    EXPECT_FALSE(programFileExists(kCoordinates));
    EXPECT_FALSE(programFileExists(kSeries));

    click(form.Command5);  // nothing to go on from
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text.rfind("Расчет нельзя продолжить: в этом окне нет остановленного расчета. ", 0), 0u)
        << boxes.last().text;
    EXPECT_EQ(before.changed(), "");

    click(form.Command1);
    EXPECT_EQ(boxes.count(), 2) << boxes.last().text;
    EXPECT_EQ(outputs(), whole);
    startAgain();
  }
}

// A run ended by an error rewrites the count line of its series; the
// system refusing that rewrite is named as a failed write of the series,
// which keeps its bytes, not as a second error of the equations.
TEST_F(Form2RefusedWritesTest, ARefusedCountLineAfterAnErrorNamesTheSeries) {
  Form2& form = prepareRun();
  pressAtNextPass(form.Command4);
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string series = fileBytes(kSeries);

  pressWatchingPasses(form.Command5, [&](int pass) {
    if (pass != 1) return;
    // No end year and steps of some 300 000 years: the date soon leaves the
    // calendar, which ends the run with its error.
    click(form.Check14);
    type(form.Text38, "10000000000000");
    setFileWriteRefusalForTesting(programFile(kSeries).string(), EACCES);
  });
  setFileWriteRefusalForTesting("", 0);
  // The date shown leaving the calendar, the run's error, then the refused write.
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.boxes()[1].text, "Ошибка решения уравнений");
  EXPECT_EQ(boxes.last().text, "Не удалось записать файл \\Plan0\\Txt1\\Celvan1Ras1.txt: нет доступа.\r\nСтрока "
                               "числа записей ряда не исправлена: файл остался таким, каким был.");
  EXPECT_EQ(fileBytes(kSeries), series);
}

// A record box ticked once a run has begun without it: its file would
// begin mid-run under a header that describes the run from its start, so
// the box takes effect from the next start and says so; the run writes no
// file for it. Ticked again after being cleared, a box whose file the run
// has is quiet.
TEST_F(Form2RefusedWritesTest, ARecordBoxTickedDuringARunSaysItActsFromTheNextStart) {
  struct Case {
    const char* caption;
    ui::CheckBox& (*box)(Form2&);
    const char* file;
  };
  const Case cases[] = {
      {"Записать координаты  X, Y, Z", [](Form2& f) -> ui::CheckBox& { return f.Check2; }, kCoordinates},
      {"Записать параметры орбиты в файл", [](Form2& f) -> ui::CheckBox& { return f.Check20; }, kSeries},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Form2& form = prepareRun();
    setTicked(c.box(form), false);
    pressAtNextPass(form.Command4);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

    click(c.box(form));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, std::string("Флажок \"") + c.caption +
                                     "\" начнет действовать со следующего нажатия \"Начать\": файл для этой записи "
                                     "открывается в начале расчета, а этот расчет начат без него.");
    click(form.Command5);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text;
    EXPECT_FALSE(programFileExists(c.file));

    click(form.Command1);  // the next start names the file
    EXPECT_TRUE(programFileExists(c.file));
    click(c.box(form));
    click(c.box(form));
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text;
    startAgain();
    std::filesystem::remove(programFile(kCoordinates));
    std::filesystem::remove(programFile(kSeries));
  }
}

}  // namespace
