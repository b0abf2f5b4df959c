// The files of the observation window when the system refuses them: a disk
// that fills during a run leaves whole records in every file the run
// appends to, a refusal names the file and the reason beside the window's
// own message, and the run's files are replaced whole, never through a link.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Form2.h"
#include "windows/observations/Form10Fixture.h"

namespace {

namespace fs = std::filesystem;

class Form10FilesTest : public Form10Test {
 protected:
  static constexpr const char* kKeptCopy = "Obs/GREN4_G_100L.txt";
  static constexpr const char* kRejected = "Dat/Bad_dataGREN4_100.txt";
  static constexpr const char* kTrace = "Dat/Ras_data_GREN4_100.txt";
  static constexpr const char* kStatistics = "Dat/StatGREN4_100.txt";

  // The boxes of a run: "++File Bad, Good №", the filter with the limit 0
  // (every epoch rejected), "+File Отладка" and "+Статистика".
  struct RunFiles {
    bool keptAndRejected = false, rejectAll = false, trace = false, statistics = false;
  };

  void SetUp() override {
    Form10Test::SetUp();
    // The header and the first three records of the Mars file: short runs.
    const std::vector<std::string> lines = fileLines(kMarsFile);
    std::string text;
    for (int i = 0; i < 8; ++i) text += lines[i] + "\r\n";
    writeFileBytes(kMarsFile, utf8ToCp1251(text));
  }
  void TearDown() override {
    setDiskSpaceForTesting(std::nullopt);
    Form10Test::TearDown();
  }

  // GREN chosen for Mars, then the run below.
  Form10& run(const RunFiles& files) { return start(chooseGreenwichAfresh(), files); }

  // The criterion |dL|, the last year 2004, the boxes of the files, then
  // "Начать".
  Form10& start(Form10& form, const RunFiles& files) {
    click(form.Option18);
    type(form.Text50, files.rejectAll ? "0" : "200");
    type(form.Text65, "2004");
    setTicked(form.Check22, files.keptAndRejected);
    setTicked(form.Check20, files.rejectAll);
    setTicked(form.Check13, files.trace);
    setTicked(form.Check21, files.statistics);
    click(form.Command1);
    return form;
  }

  // A write the system refused: the file, the reason, and on the next line
  // what the refusal left.
  std::string refusedWrite(const std::string& relative, const std::string& cause) const {
    return "Не удалось записать файл " + shownFile(relative) + ": " + cause + ".\r\n";
  }
  static constexpr const char* kNotStarted = "Обработка не начата, ни один из ее файлов не изменен.";
};

// The disk fills three bytes before the end of a run: the file being
// appended to lacks the records of the last epoch, whole, instead of
// ending in a piece of them, and the run's message names the file and the
// reason. The kept copy so reads back as the observatory file it is.
TEST_F(Form10FilesTest, ADiskFilledDuringARunLeavesEveryAppendedRecordWhole) {
  struct Case {
    const char* file;
    RunFiles files;
  };
  const std::vector<Case> cases = {
      {kKeptCopy, {.keptAndRejected = true}},                     // every epoch accepted and kept
      {kRejected, {.keptAndRejected = true, .rejectAll = true}},  // every epoch rejected
      {kTrace, {.trace = true}},                                  // the stages of every epoch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (const char* file : {kKeptCopy, kRejected, kTrace}) fs::remove(programFile(file));
    run(c.files);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::string whole = fileBytes(c.file);
    std::uintmax_t written = 0;
    for (const char* file : {kKeptCopy, kRejected, kTrace})
      if (programFileExists(file)) written += fs::file_size(programFile(file));

    setDiskSpaceForTesting(written - 3);
    Form10& form = run(c.files);
    setDiskSpaceForTesting(std::nullopt);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(
        boxes.last().text.starts_with("Не удалось записать файл " + shownFile(c.file) + ": нет места на диске.\r\n"))
        << boxes.last().text;
    const std::string left = fileBytes(c.file);
    ASSERT_TRUE(whole.starts_with(left));
    EXPECT_TRUE(left.ends_with("\r\n")) << "the file ends within a record";
    // An epoch's records: one line in the kept copy and the rejected data,
    // lines ended by an empty one in the trace.
    const std::string lastEpoch = whole.substr(left.size());
    const std::string epochEnd = c.file == kTrace ? "\r\n\r\n" : "\r\n";
    ASSERT_GT(lastEpoch.size(), epochEnd.size());
    EXPECT_EQ(lastEpoch.find(epochEnd), lastEpoch.size() - epochEnd.size()) << "more than the last epoch is missing";

    if (c.file == kKeptCopy) {  // "+Good File Obs": the copy is the source
      setTicked(form.Check22, false);
      setTicked(form.Check3, true);
      chooseGreenwichAfresh();
      click(form.Command1);
      EXPECT_EQ(boxes.count(), 1) << boxes.last().text;
      EXPECT_EQ(form.statistics.N, 2);
      setTicked(form.Check3, false);
    }
    boxes.clear();
  }
}

// The model window's run names itself in the shared name of the theory
// ("КЛАССИКА   SER0"). An observation run started after it, the
// observatory not chosen again, still names its files, their headers and
// the plan's experiment file by the observatory, as without it.
TEST_F(Form10FilesTest, AModelRunBeforeTheStartLeavesTheNamesOfTheFiles) {
  Form10& form = chooseGreenwichAfresh();
  addPlanFolders(0);
  click(form1().Command1);  // "К моделированию"
  Form2& model = form2();
  model.Show();
  type(model.Text40, "1801");  // a year of the default model
  click(model.Command1);       // "Начать"
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(Main.TheoryName, "КЛАССИКА   SER0");

  start(form, {.keptAndRejected = true, .trace = true, .statistics = true});
  click(form.Command15);  // "++Статистика"
  fs::create_directories(programFile("Obs/Plan1"));
  Form13& plan = form13();
  click(plan.Command1);  // the template: the plan's caption
  click(plan.Command2);  // the plan-experiment file
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  for (const char* folder : {"Obs", "Obs/Plan1", "Dat"})
    for (const auto& entry : fs::directory_iterator(programFile(folder)))
      EXPECT_EQ(entry.path().filename().string().find("КЛАССИКА"), std::string::npos) << entry.path();
  const std::string planFile = "Obs/Plan1/GREN4_100_1.dat";
  for (const char* file : {kKeptCopy, kRejected, kTrace, kStatistics, planFile.c_str()})
    ASSERT_TRUE(programFileExists(file)) << file;
  EXPECT_EQ(fileLines(kRejected)[1], "планета  № 4   обсерватория GREN");
  EXPECT_EQ(fileLines(kTrace)[1], "планета  № 4   обсерватория GREN");
  EXPECT_EQ(fileLines(kStatistics)[0], "статистика данных  GREN  по планете 4");
  EXPECT_NE(fileLines(planFile)[0].find(" по планете № 4 для GREN в эпохе "), std::string::npos);
  EXPECT_EQ(plan.Label20.Caption().rfind("GREN4  (с ", 0), 0u) << plan.Label20.Caption();
}

// A file the window cannot write is worded as a write that failed, with
// the file once and the system's reason; one it cannot read keeps the
// window's own message, and a second line names the file and the reason.
TEST_F(Form10FilesTest, RefusalsNameTheFileAndTheReason) {
  // A report header at "Начать": the disk full, or the folder "Dat" a file.
  setDiskFullForTesting(true);
  run({.keptAndRejected = true});
  setDiskFullForTesting(false);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, refusedWrite(kKeptCopy, "нет места на диске") + kNotStarted);
  EXPECT_EQ(boxes.last().title, "Celvan7.0");

  fs::rename(programFile("Dat"), programFile("Dat.away"));
  writeFileBytes("Dat", "not a folder");
  run({.keptAndRejected = true});
  fs::remove(programFile("Dat"));
  fs::rename(programFile("Dat.away"), programFile("Dat"));
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().text, refusedWrite(kRejected, "в пути файл на месте папки") + kNotStarted);

  // The statistics file of "++Статистика".
  Form10& form = run({.statistics = true});
  ASSERT_EQ(boxes.count(), 2) << boxes.last().text;
  setDiskFullForTesting(true);
  click(form.Command15);
  setDiskFullForTesting(false);
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.last().text,
            refusedWrite(kStatistics, "нет места на диске") + "Файл остался таким, каким был до записи.");
  EXPECT_FALSE(programFileExists(kStatistics));

  // The observatory file, chosen with its observatory.
  struct Case {
    const char* what;
    void (*make)(const fs::path& file);
    const char* cause;
  };
  const Case cases[] = {
      {"over the size limit", [](const fs::path& f) { fs::resize_file(f, std::uintmax_t{300} << 20); },
       "файл больше 256 МБ"},
      {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }, "файл пуст"},
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       "это папка, а не файл"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(programFile(kMarsFile));
    writeFileBytes(kMarsFile, "1");
    c.make(programFile(kMarsFile));
    boxes.clear();
    chooseGreenwichAfresh();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, observatoryFileNotFound("\\Obs\\GREN4_G_100.txt", c.cause));
    EXPECT_EQ(boxes.last().title, "Celvan7");
  }
}

// A start refused over one of its files writes none of them: a number in
// "файл Obs №" that can name no file, a folder "Dat" that is a file, or a
// disk that takes the kept copy's header and no more leave the kept copy,
// the rejected data and the trace as the last run left them, with nothing
// new beside them, and the one message of the refusal.
TEST_F(Form10FilesTest, ARefusedStartLeavesEveryFileOfTheRunAsItWas) {
  const RunFiles files = {.keptAndRejected = true, .rejectAll = true, .trace = true};
  run(files);  // every epoch rejected: the kept copy holds its header alone
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::uintmax_t keptHeaderBytes = fs::file_size(programFile(kKeptCopy));
  const std::vector<std::string> runFiles = {kKeptCopy, kRejected, kTrace};
  for (const std::string& file : runFiles) writeFileBytes(file, "the last run's " + file);

  struct Case {
    const char* what;
    std::function<void(Form10&)> before;  // after the observatory is chosen
    std::function<void(Form10&)> after;
  };
  const Case cases[] = {
      {"ten thousand digits in \"файл Obs №\"", [](Form10& f) { type(f.Text56, std::string(10000, '1')); },
       [](Form10& f) { type(f.Text56, "100"); }},
      {"\"Dat\" a file",
       [this](Form10&) {
         fs::rename(programFile("Dat"), programFile("Dat.away"));
         writeFileBytes("Dat", "not a folder");
       },
       [this](Form10&) {
         fs::remove(programFile("Dat"));
         fs::rename(programFile("Dat.away"), programFile("Dat"));
       }},
      {"room for the kept copy's header only", [&](Form10&) { setDiskSpaceForTesting(keptHeaderBytes); },
       [](Form10&) { setDiskSpaceForTesting(std::nullopt); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    Form10& form = chooseGreenwichAfresh();
    c.before(form);
    start(form, files);
    c.after(form);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text;
    EXPECT_TRUE(boxes.last().text.starts_with("Не удалось записать файл ")) << boxes.last().text;
    EXPECT_TRUE(boxes.last().text.ends_with(kNotStarted)) << boxes.last().text;
    for (const std::string& file : runFiles) {
      EXPECT_EQ(fileBytes(file), "the last run's " + file);
      EXPECT_FALSE(fs::exists(fs::symlink_status(programFile(file + ".tmp")))) << file;
    }
  }
}

// Every file a run replaces (the headers of the kept copy, the rejected
// data and the trace, and the statistics file) is written into a new file
// of its own: a link put where the new file goes is not written through,
// so the file it points to keeps its bytes, and nothing is left beside.
TEST_F(Form10FilesTest, TheRunsFilesAreReplacedWholeNeverThroughALink) {
  writeFileBytes("Dat/other.txt", "other");
  const std::vector<std::string> files = {kKeptCopy, kRejected, kTrace, kStatistics};
  for (const std::string& file : files) fs::create_symlink(programFile("Dat/other.txt"), programFile(file + ".tmp"));
  Form10& form = run({.keptAndRejected = true, .trace = true, .statistics = true});
  click(form.Command15);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  EXPECT_EQ(fileBytes("Dat/other.txt"), "other");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(programFile(file))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(programFile(file + ".tmp"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(programFile(file + ".new"))));
  }
  const std::vector<std::string> kept = fileLines(kKeptCopy);
  ASSERT_EQ(kept.size(), 8u);  // the header and the three records, all accepted
  EXPECT_EQ(kept[7], fileLines(kMarsFile)[7]);
  EXPECT_EQ(fileLines(kRejected)[1], "планета  № 4   обсерватория GREN");
  EXPECT_EQ(fileLines(kStatistics)[0], "статистика данных  GREN  по планете 4");
}

}  // namespace
