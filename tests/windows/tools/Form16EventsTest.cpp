// The events of the eclipse window with DE405 as it reports them, pass by
// pass through its controls: the equinox report around the March equinox
// of 2006 against its published time, the contact report during the solar
// eclipse of 2006-03-29 in Accra, and the passes of the events shown as the
// run goes. (The computation of the events, without the window:
// tests/science/eclipse/EclipsePassTest.cpp.)
#include <QLineEdit>
#include <QTimer>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "Form16Fixture.h"
#include "core/runtime/TextFile.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;  // days
// 2006 March 20, 0h UT (Meeus ch. 7: 2000 January 1.5 is JD 2451545.0).
constexpr double kJD2006March20 = 2453814.5;

class Form16EventsTest : public Form16Test {
 protected:
  // The road of the refused steps: the day of the solar eclipse of
  // 2015-03-20, a day from the March equinox, with JPL0 and an observer at
  // 0.1 W, 51.5 N, the equinox test and the contact report on, steps of
  // 0.002 day from the day and its fraction given (UT): every step near
  // the equinox writes an equinox record, and a contact record while the
  // disks touch.
  static void typeEclipseDayRoad(Form16& form, const std::string& day) {
    click(form.Option9[2]);  // JPL0
    setTicked(form.Check5, true);
    type(form.Text14, "1,08");
    setTicked(form.Check6, true);
    type(form.Text15, "0");
    typeObserver(form, "-0,1", "51,5");
    setTicked(form.Check13, true);
    setTicked(form.Check30, true);
    type(form.Text26, "0,002");
    type(form.Text8, "1");
    typeDate(form, "2015", "3", day);
  }
  // The equinox file refuses its writes, as a file made read-only does.
  void refuseEquinoxRecords() const {
    setFileWriteRefusalForTesting(programFile("Dat/TimeYer_data.txt").string(), EROFS);
  }
};

// The records of the equinox report: JDut and the direct longitude of date.
struct EquinoxRecord {
  double julianDay, longitude;
};

// The numbers of a record line follow fixed heads: "JDut=", then "L=" with
// the direct and inverse ecliptic longitude, "L=" and "B=" geocentric, "L="
// and "B=" topocentric, "A=" and "H=" azimuth and altitude.
std::vector<EquinoxRecord> equinoxRecords(const std::string& bytes) {
  std::istringstream in(bytes);
  std::vector<EquinoxRecord> records;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("LTet2=", 0) != 0) continue;
    std::istringstream fields(line);
    std::vector<std::string> t;
    for (std::string field; fields >> field;) t.push_back(field);
    size_t j = 0;
    while (j < t.size() && t[j] != "JDut=") ++j;
    if (j + 22 >= t.size()) {
      ADD_FAILURE() << "short record: " << line;
      continue;
    }
    records.push_back({CDbl(t[j + 1]), CDbl(t[j + 3])});
  }
  return records;
}

// The March equinox of 2006, 2006-03-20 18:26 UT (US Naval Observatory),
// lies within one step of the pass where the Sun's longitude of date in the
// equinox report passes 0.
TEST_F(Form16EventsTest, MarchEquinoxFallsWithinTheStep) {
  Form16& form = windowWithDE405();
  setTicked(form.Check13, true);
  const double step = 0.002;
  type(form.Text26, "0,002");
  type(form.Text8, "1");
  typeDate(form, "2006", "3", "20,7");
  startOnePass(form);
  for (int pass = 0; pass < 60; ++pass) nextPass(form);
  const std::vector<EquinoxRecord> records = equinoxRecords(fileBytes("Dat/TimeYer_data.txt"));
  ASSERT_EQ(records.size(), 61u);
  const double published = kJD2006March20 + (18 * 60 + 26) * kMinute;
  int crossings = 0;
  for (size_t i = 1; i < records.size(); ++i) {
    if (!(records[i - 1].longitude > 359.0 && records[i].longitude < 1.0)) continue;
    ++crossings;
    EXPECT_LT(records[i - 1].julianDay, published + kMinute);
    EXPECT_GT(records[i].julianDay, published - kMinute);
    EXPECT_NEAR(records[i].julianDay - records[i - 1].julianDay, step, 1e-4);
  }
  EXPECT_EQ(crossings, 1);
}

// A record of the equinox report that the system refuses during a run
// stops the run with the message of a failed write, the file named once:
// the file keeps the records before it, the step stays where it was, and
// the next step once the disk takes the record writes that step's record.
TEST_F(Form16EventsTest, ARefusedEquinoxRecordStopsTheRunAtItsStep) {
  const struct {
    const char* what;
    int systemError;  // 0: the disk is full instead
    const char* cause;
  } refusals[] = {
      {"read-only disk", EROFS, "нет доступа: диск только для чтения"},
      {"full disk", 0, "нет места на диске"},
  };
  Form16& form = windowWithDE405();
  setTicked(form.Check13, true);
  type(form.Text26, "0,002");
  type(form.Text8, "1");  // the same step near the equinox
  typeDate(form, "2006", "3", "20,7");
  startOnePass(form);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    boxes.clear();
    const std::string before = fileBytes("Dat/TimeYer_data.txt");
    const std::vector<EquinoxRecord> recorded = equinoxRecords(before);
    ASSERT_FALSE(recorded.empty());
    if (refusal.systemError != 0)
      setWriteRefusalForTesting(refusal.systemError);
    else
      setDiskFullForTesting(true);
    nextPass(form);
    setWriteRefusalForTesting(0);
    setDiskFullForTesting(false);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, std::string("Не удалось записать файл \\Dat\\TimeYer_data.txt: ") + refusal.cause +
                                     ".\r\nРасчет остановлен перед шагом, который не удалось записать. Устраните "
                                     "причину и нажмите \"+ 1 шаг\" или \"Продолжить\": этот шаг будет сделан "
                                     "снова и записан.");
    EXPECT_EQ(fileBytes("Dat/TimeYer_data.txt"), before);

    nextPass(form);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text;
    const std::vector<EquinoxRecord> after = equinoxRecords(fileBytes("Dat/TimeYer_data.txt"));
    ASSERT_EQ(after.size(), recorded.size() + 1);
    EXPECT_NEAR(after.back().julianDay - recorded.back().julianDay, 0.002, 1e-4) << "the refused step is run again";
  }
}

// The road of the refused steps from 08:52:48 UT, within the eclipse:
// every step writes a contact record, then an equinox record. The equinox
// file refused at the 7th press of "+ 1 шаг": the step's contact record is
// taken back with it, and 12 steps done (the refused one again at the next
// press) leave both files as 12 steps without the refusal leave them, each
// record once.
TEST_F(Form16EventsTest, AStepRefusedItsEquinoxRecordTakesBackItsContactRecord) {
  constexpr int kSteps = 12, kRefusedStep = 7;
  struct Files {
    std::string contacts, equinoxes;
    bool operator==(const Files&) const = default;
  };
  const auto files = [&] { return Files{fileBytes("Dat/Param_data.txt"), fileBytes("Dat/TimeYer_data.txt")}; };
  const auto road = [&](int refusedStep) {
    Form16& form = form16();
    typeEclipseDayRoad(form, "20,37");
    startOnePass(form);
    const int presses = refusedStep == 0 ? kSteps : kSteps + 1;  // the refused step runs again
    for (int step = 1; step <= presses; ++step) {
      const Files before = files();
      if (step == refusedStep) refuseEquinoxRecords();
      nextPass(form);
      setFileWriteRefusalForTesting("", 0);
      if (step == refusedStep) {
        EXPECT_EQ(files(), before) << "the refused step leaves no record";
      }
    }
    ui::unloadAllForms();
    return files();
  };
  const Files clean = road(0);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(contactRecords(), kSteps + 1) << "a contact record at every step";

  const Files refused = road(kRefusedStep);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Не удалось записать файл \\Dat\\TimeYer_data.txt: нет доступа: диск только для чтения.\r\nРасчет "
            "остановлен перед шагом, который не удалось записать. Устраните причину и нажмите \"+ 1 шаг\" или "
            "\"Продолжить\": этот шаг будет сделан снова и записан.\r\nУже сделанная запись в файл "
            "\\Dat\\Param_data.txt убрана: файл такой, каким был до этого шага.");
  EXPECT_EQ(refused.contacts, clean.contacts);
  EXPECT_EQ(refused.equinoxes, clean.equinoxes);
}

}  // namespace

namespace {

// The contact report: its header names the body and the theory; a record
// holds the local date by ET2 and the topocentric right ascension and
// declination of the Sun and the body, each times 1000, as whole numbers.
TEST_F(Form16EventsTest, ContactRecordsHoldTheDateAndThePlacesTimesAThousand) {
  Form16& form = windowWithDE405();
  typeObserver(form, "-0,187", "5,604");
  setTicked(form.Check30, true);
  typeDate(form, "2006", "3", "29,38");  // 09:07 UT, the Moon on the Sun in Accra
  startOnePass(form);
  std::istringstream in(cp1251ToUtf8(fileBytes("Dat/Param_data.txt")));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_NE(lines[1].find("планета  № 11   обсерватория JPL2"), std::string::npos);
  std::istringstream record(lines[6]);
  std::vector<double> numbers;
  for (std::string field; record >> field;) numbers.push_back(CDbl(field));
  ASSERT_EQ(numbers.size(), 7u);
  EXPECT_NEAR(numbers[0], 29380.0 - 0.187 / 360.0 * 1000.0, 1.0);  // local mean time
  EXPECT_EQ(numbers[1], 3000.0);
  EXPECT_EQ(numbers[2], 2006000.0);
  EXPECT_NEAR(numbers[3], 1000.0 * shown(form.Text38), 1.0);
  EXPECT_NEAR(numbers[6], 1000.0 * shown(form.Text68), 1.0);
  // The Moon within half a degree of the Sun.
  EXPECT_NEAR(numbers[5], numbers[3], 500.0);
  EXPECT_NEAR(numbers[6], numbers[4], 500.0);
}

}  // namespace

namespace {

std::string onScreen(const ui::TextBox& box) {
  return static_cast<QLineEdit*>(box.widget())->text().toStdString();
}

// A run draws at most about 30 of its passes a second, but the screen shows
// the pass of every event as the run lets events run after it: in Accra on
// the day of the eclipse, at one-minute steps from 05:00 to 11:00 UT, the
// sunrise and the first and last contact.
TEST_F(Form16EventsTest, ThePassesOfSunriseAndOfTheContactsAreShown) {
  Form16& form = windowWithDE405();
  typeObserver(form, "-0,187", "5,604");
  setTicked(form.Check30, true);
  type(form.Text26, Str(kMinute));
  typeDate(form, "2006", "3", Str(29 + 5.0 / 24));
  const double end = kJD2006March20 + 9 + 11.0 / 24;
  std::string pass, sunrise;
  int records = 0;
  bool touching = false;
  std::vector<std::string> shownEvents, hiddenEvents;
  QTimer afterEachPass;
  QObject::connect(&afterEachPass, &QTimer::timeout, [&] {
    if (form.Text5.Text() == pass) return;  // no new pass
    pass = form.Text5.Text();
    const int now = contactRecords();
    const bool touchingNow = now > records;
    records = now;
    std::vector<std::string> events;
    if (form.Text28.Text() != sunrise) events.push_back("sunrise");
    if (touchingNow != touching) events.push_back(touchingNow ? "first contact" : "last contact");
    sunrise = form.Text28.Text();
    touching = touchingNow;
    for (const std::string& e : events) (onScreen(form.Text5) == pass ? shownEvents : hiddenEvents).push_back(e);
    if (passDay(form) >= end) click(form.Command4);
  });
  afterEachPass.start(0);
  click(form.Command1);
  EXPECT_EQ(shownEvents, (std::vector<std::string>{"sunrise", "first contact", "last contact"}));
  EXPECT_TRUE(hiddenEvents.empty());
  EXPECT_EQ(onScreen(form.Text5), form.Text5.Text());
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
}

// A step refused its equinox record runs again as it first ran, compared
// with the step before it, not with itself. On the road of the refused
// steps, the step of an event (the disks first touching; sunrise) refused
// in a going run runs again at "Продолжить" as the step of its event: the
// run shows it on the screen at once, as it shows each event's step (other
// steps at most about 30 times a second, and the step before, the first of
// the going run, was drawn an instant before), its date boxes at the date
// it goes on to, which the refused step never reached; and what the run
// shows and writes is what the same run without the refusal shows and
// writes. The steps before run by "+ 1 шаг".
TEST_F(Form16EventsTest, AStepRefusedAtItsEventRunsAgainAsTheStepOfItsEvent) {
  const struct {
    const char* event;
    const char* day;
    int eventStep;  // after the first step
  } roads[] = {
      {"the disks first touch", "20,34", 5},
      {"sunrise", "20,24", 7},
  };
  // What a road shows and writes: at the step before the event's and at
  // the event's, the contact records so far and the sunrise box; whether
  // the event's step was on the screen as the run went on; at the end, the
  // boxes of sunrise and sunset and the two report files.
  struct Seen {
    std::vector<std::string> atSteps;
    bool eventStepOnScreen = false;
    std::string sunrise, sunset, contacts, equinoxes;
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.event);
    const auto run = [&](bool refuseTheEventStep) {
      Form16& form = form16();
      typeEclipseDayRoad(form, road.day);
      startOnePass(form);
      for (int step = 1; step < road.eventStep - 1; ++step) nextPass(form);
      Seen seen;
      std::string pass = form.Text5.Text();
      QTimer afterEachPass;
      QObject::connect(&afterEachPass, &QTimer::timeout, [&] {
        if (form.Text5.Text() == pass) return;  // no new pass
        pass = form.Text5.Text();
        seen.atSteps.push_back(std::to_string(contactRecords()) + " " + form.Text28.Text());
        if (seen.atSteps.size() == 1 && refuseTheEventStep) refuseEquinoxRecords();
        if (seen.atSteps.size() == 2)
          seen.eventStepOnScreen = onScreen(form.Text5) == pass && onScreen(form.Text2) == form.Text2.Text();
        if (seen.atSteps.size() >= 2) click(form.Command4);
      });
      afterEachPass.start(0);
      click(form.Command5);  // "Продолжить": the step before the event's, then the event's
      setFileWriteRefusalForTesting("", 0);
      if (refuseTheEventStep) {
        EXPECT_EQ(boxes.count(), 1) << "the event's step was refused";
        click(form.Command5);  // the event's step again
      }
      afterEachPass.stop();
      seen.atSteps.resize(2);
      seen.sunrise = form.Text28.Text();
      seen.sunset = form.Text29.Text();
      ui::unloadAllForms();
      seen.contacts = fileBytes("Dat/Param_data.txt");
      seen.equinoxes = fileBytes("Dat/TimeYer_data.txt");
      return seen;
    };
    const Seen clean = run(false);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_NE(clean.atSteps[0], clean.atSteps[1]) << "the event shows at its step";
    EXPECT_TRUE(clean.eventStepOnScreen);

    const Seen refused = run(true);
    EXPECT_EQ(refused.atSteps, clean.atSteps);
    EXPECT_TRUE(refused.eventStepOnScreen) << "the event's step was on the screen as the run went on";
    EXPECT_EQ(refused.sunrise, clean.sunrise);
    EXPECT_EQ(refused.sunset, clean.sunset);
    EXPECT_EQ(refused.contacts, clean.contacts);
    EXPECT_EQ(refused.equinoxes, clean.equinoxes);
    boxes.clear();
  }
}

}  // namespace
