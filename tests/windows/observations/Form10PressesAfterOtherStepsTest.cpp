// The observation window's presses that follow a step of its own, each
// made once right after that step and once with another window's step
// between (a model run, a load of the start-up window, another window's
// plan, the ephemeris, ...): the same result, or a refusal that changes
// nothing. "JD = JD0" brings back the start of the window's own run; the
// regression, the optimum and the response plots work from the plan and
// the criteria of its own experiments; "Продолжить" takes an experiment of
// the plan stopped midway to the end its run alone reaches.
#include <QHash>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/stat/Stat.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"

namespace {

// A press of the window after its own step, and what it gives.
struct PressAfterItsStep {
  std::string name;
  std::function<void()> ownStep;
  std::function<void()> press;
  std::function<std::string()> result;
};

// Form 10 opened from form 1 ("К наблюдениям") over the Mars file of GREN,
// "до" 2004, "без анимации".
Form10& observationsOfMars() {
  ui::clickAsUser(form1().Command20);
  Form10& form = showMarsRunOverGreenwich();
  if (form.Check4.Value() != 1) ui::clickAsUser(form.Check4);
  return form;
}

// The plan over the perihelion and the mean longitude of Mars (nine
// experiments), its criteria those of the test function ("использовать
// тест"), then `more` of its steps.
void planWithTheTestCriteria(const std::vector<std::function<void()>>& more = {}) {
  ui::clickAsUser(form1().Command20);
  Form10& form = showPlanOverMarsPerihelionAndLongitude(1, 9);
  ui::clickAsUser(form.Check8);
  ui::clickAsUser(form.Command7);
  for (const auto& step : more) step();
}

void fit() { ui::clickAsUser(form10().Command10); }
void solveOptimum() { ui::clickAsUser(form13().Command3); }

std::string numbers(const std::vector<double>& values) {
  std::string text;
  for (const double v : values) text += Str(v) + "|";
  return text;
}

std::string regression() {
  std::vector<double> values;
  for (int i = 0; i <= 5; ++i) values.push_back(Stat.RegressionCoefficients[i]);
  for (int r = 1; r <= 9; ++r) values.push_back(Stat.CriterionCalc[r]);
  return numbers(values);
}

std::string optimumBoxes() {
  const Form13& plan = form13();
  return plan.Text3[4].Text() + "|" + plan.Text4[4].Text() + "|" + plan.Text3[7].Text() + "|" + plan.Text4[7].Text();
}

std::string resultPicture() {
  const QImage& image = form10().Picture4.image();
  return std::to_string(qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())));
}

// Experiment 9 of the plan run and stopped as it has accepted 60 epochs.
void experimentNineStopped() {
  ui::clickAsUser(form1().Command20);
  Form10& form = showPlanOverMarsPerihelionAndLongitude(9, 9);
  bool stopped = false;
  pressWatchingPasses(form.Command7, [&](int) {
    if (!stopped && form.statistics.N == 60) {
      ui::clickAsUser(form.Command4);
      stopped = true;
    }
  });
}

std::string experimentNine() {
  std::vector<double> values{Stat.Criterion[9]};
  for (int row = 1; row <= 3; ++row)
    for (int s = 1; s <= 2; ++s) values.push_back(Main.ModelShifts(row, s, 9));
  const Form10& form = form10();
  return numbers(values) + form.Text13.Text() + "|" + form.Text23.Text();
}

std::vector<PressAfterItsStep> presses() {
  return {
      {"\"JD = JD0\" after a run",
       [] {
         Form10& form = observationsOfMars();
         ui::typeAsUser(form.Text3, "10");  // from 1,5.10.2003
         ui::clickAsUser(form.Command1);
       },
       [] { ui::clickAsUser(form10().Command18); },
       [] {
         const Form10& form = form10();
         return form.Text2.Text() + "." + form.Text3.Text() + "." + form.Text4.Text() + "|" + form.Text5.Text();
       }},
      {"\"Найти коэффициенты уравнения регрессии\"", [] { planWithTheTestCriteria(); }, fit, regression},
      {"\"Оптимизировать отмеченные параметры\" (form 13)", [] { planWithTheTestCriteria({fit}); }, solveOptimum,
       optimumBoxes},
      {"\"Построить графики при X(i)=X(i)opt\"",
       [] {
         planWithTheTestCriteria({fit, solveOptimum});
       },
       [] { ui::clickAsUser(form10().Command12); }, resultPicture},
      {"\"Продолжить\" of an experiment stopped midway", experimentNineStopped,
       [] { ui::clickAsUser(form10().Command5); }, experimentNine},
  };
}

class Form10PressesAfterOtherSteps : public Form10Test {
 protected:
  void SetUp() override {
    Form10Test::SetUp();
    between::layFilesForSteps(folder_);
  }

  void startAfresh() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    form1().Show();
  }
};

TEST_F(Form10PressesAfterOtherSteps, GiveTheirOwnResultOrARefusalThatChangesNothing) {
  for (const PressAfterItsStep& p : presses()) {
    SCOPED_TRACE(p.name);
    startAfresh();
    p.ownStep();
    boxes.clear();
    p.press();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::string alone = p.result();

    for (const between::Step& step : between::stepsOfOtherWindows(10)) {
      SCOPED_TRACE(step.name);
      startAfresh();
      p.ownStep();
      step.make();
      makeActiveAsAPressWould(form10());
      boxes.clear();
      const StateBeforePress before;
      p.press();
      if (boxes.count() == 0)
        EXPECT_EQ(p.result(), alone);
      else
        EXPECT_EQ(before.changed(), "") << boxes.last().text;
    }
  }
}

}  // namespace
