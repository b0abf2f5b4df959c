// What an observatory run leaves on the window and for the next run: a run
// ended by an error, a run that accepts no epoch, records whose month is
// none of the twelve names, and months written only where they change.
#include <optional>
#include <string>

#include "windows/observations/Form10Fixture.h"

namespace {

constexpr double kArcSecondsPerDegree = 3600;

using Form10RunOutcomeTest = Form10Test;

// A run stopped by the disk filling while the run keeps its records
// ("++File Bad, Good №"), as one ended by an error, leaves the file half
// read: with room on the disk again, a new start asks for the file again,
// as after "Остановить", naming it and the way to open it, and the file
// opened that way gives every record.
TEST_F(Form10RunOutcomeTest, RunStoppedByAFullDiskStartsAgainFromTheFirstRecord) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check22, true);
  setDiskSpaceForTesting(2000);  // the headers and some twenty records
  click(form.Command1);
  setDiskSpaceForTesting(std::nullopt);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(
      boxes.last().text.starts_with("Не удалось записать файл \\Obs\\GREN4_G_100LB.txt: нет места на диске.\r\n"))
      << boxes.last().text;
  EXPECT_GT(form.statistics.N, 0);
  EXPECT_LT(form.statistics.N, kMarsRecords);

  click(form.Command18);  // "JD = JD0"
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().text,
            "Надо открыть файл снова \\Obs\\GREN4_G_100.txt\r\n"
            "Выберите обсерваторию заново (другую, затем снова \"GREN\"): файл откроется с первой записи.");

  click(form.Option9[2]);  // another observatory (PARI has no file of Mars here: said)
  click(form.Option9[1]);  // then GREN again
  boxes.clear();
  click(form.Command1);
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  EXPECT_EQ(boxes.count(), 1) << "the note of the file's empty line";
  EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u) << boxes.last().text;
}

// A run that accepts no epoch shows its own result: no epochs and no
// means, not those of the run before it.
TEST_F(Form10RunOutcomeTest, RunWithoutAcceptedEpochShowsNoMeans) {
  Form10& form = prepareMarsRun();
  click(form.Command1);
  ASSERT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  ASSERT_FALSE(form.Text11.Text().empty());

  type(form.Text4, "2005");  // after every record
  type(form.Text65, "2006");
  click(form.Command1);
  EXPECT_EQ(form.statistics.N, 0);
  EXPECT_EQ(form.Text23.Text(), "0");
  for (ui::TextBox* mean : {&form.Text9, &form.Text10, &form.Text11, &form.Text12, &form.Text13})
    EXPECT_EQ(mean->Text(), "");
}

// A record whose month is written in capitals is no record: it is passed
// over and counted with the empty lines, instead of being reduced with the
// month of the record before it. The other records keep the deviations of
// the theory (tens of arc seconds; a month off would be degrees).
TEST_F(Form10RunOutcomeTest, RecordWithAnUnknownMonthIsPassedOverAndCounted) {
  std::string text = fileBytes(kMarsFile);
  const std::string::size_type march = text.find(" Mar ");
  ASSERT_NE(march, std::string::npos);
  text.replace(march, 5, " MAR ");
  writeFileBytes(kMarsFile, text);

  Form10& form = prepareMarsRun();
  click(form.Command1);
  EXPECT_EQ(form.statistics.N, kMarsRecords - 1);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Пропущено строк в файле наблюдений (пустых, коротких или с неизвестным месяцем): 2");
  EXPECT_LT(form.statistics.cell(2, 1), 60);  // mean |dL|, arc seconds
  EXPECT_LT(shown(form.Text11) * kArcSecondsPerDegree, 60);
}

// A file that writes the month only where it changes, its first record's
// month left blank as well: every record with a blank month is reduced at
// the month of the record before, so that the deviations stay the theory's
// (tens of arc seconds; a month off would be degrees), except the records
// of the first month, which have no month before them and are passed over
// and counted. A second run over the file, opened again at its first
// record, knows no month before them either.
TEST_F(Form10RunOutcomeTest, MonthsWrittenOnlyWhereTheyChange) {
  const std::string text = fileBytes(kMarsFile);
  constexpr int kFirstRecordLine = 6;
  constexpr std::size_t kMonthOffset = 18;  // columns 19-21
  std::string blanked, firstMonth, lastMonth;
  int lineNumber = 0, recordsOfTheFirstMonth = 0;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = text.substr(start, end - start);
    if (++lineNumber >= kFirstRecordLine && !line.empty()) {  // the empty last line aside
      const std::string month = line.substr(kMonthOffset, 3);
      if (lineNumber == kFirstRecordLine) firstMonth = month;
      if (month == firstMonth && recordsOfTheFirstMonth == lineNumber - kFirstRecordLine) ++recordsOfTheFirstMonth;
      if (lineNumber == kFirstRecordLine || month == lastMonth) line.replace(kMonthOffset, 3, "   ");
      lastMonth = month;
    }
    blanked += line + "\r\n";
  }
  ASSERT_EQ(recordsOfTheFirstMonth, 7);  // January 1, 6, ..., 31
  writeFileBytes(kMarsFile, blanked + text.substr(blanked.size()));

  Form10& form = prepareMarsRun();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 2) click(form.Command18);  // "JD = JD0"
    click(form.Command1);
    EXPECT_EQ(form.statistics.N, kMarsRecords - recordsOfTheFirstMonth);
    ASSERT_EQ(boxes.count(), run);
    EXPECT_EQ(boxes.last().text, "Пропущено строк в файле наблюдений (пустых, коротких или с неизвестным месяцем): " +
                                     std::to_string(recordsOfTheFirstMonth + 1));
    EXPECT_LT(form.statistics.cell(2, 1), 60);  // mean |dL|, arc seconds
  }
}

}  // namespace
