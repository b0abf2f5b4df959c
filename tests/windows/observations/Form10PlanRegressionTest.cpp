// The plan over the observations after its runs: the regression of the
// runs' criterion on the observation window, its stationary point and the
// moves of the optimum boxes on the plan window, and the response plots.
// The plans are built with the shared plan procedures and their criteria
// computed here from the plans' coded points, as a run over the
// observations would leave them.
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/stat/Stat.h"
#include "statistics/Form15.h"
#include "statistics/Form18.h"
#include "ui/PlanRegression.h"
#include "ui/ScrolledPicture.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/PicturePixels.h"

namespace {

constexpr int kRotatable = 2;

using Point3 = std::array<double, 3>;

// The full quadratic with every coefficient 1, written through the sums
// s = sum x_i and q = sum x_i^2: sum_{i<j} x_i x_j = (s^2 - q) / 2.
double allOnesQuadratic(const Point3& x) {
  const double s = x[0] + x[1] + x[2];
  const double q = x[0] * x[0] + x[1] * x[1] + x[2] * x[2];
  return 1 + s + (s * s - q) / 2 + q;
}

// The coded points of the central-composite rotatable plan of three
// factors (Box and Hunter 1957): the eight corners of the cube (+-1), the
// six star points at +-2^(3/4) on each axis, the centre twice.
std::vector<Point3> rotatableThreeFactorPoints() {
  std::vector<Point3> points;
  for (double a : {1.0, -1.0})
    for (double b : {1.0, -1.0})
      for (double c : {1.0, -1.0}) points.push_back({a, b, c});
  const double arm = std::pow(2.0, 0.75);
  for (int axis = 0; axis < 3; ++axis)
    for (double sign : {1.0, -1.0}) {
      Point3 p{};
      p[axis] = sign * arm;
      points.push_back(p);
    }
  points.push_back({0, 0, 0});
  points.push_back({0, 0, 0});
  return points;
}

// Pixels of printed text (darker than the grey grid) in a rectangle of the
// picture's user scale.
int printedPixels(const ui::PictureBox& picture, double left, double right, double top, double bottom) {
  const QImage& image = picture.image();
  const auto column = [&](double x) { return static_cast<int>((x - picture.ScaleLeft()) * image.width() / picture.ScaleWidth()); };
  const auto row = [&](double y) { return static_cast<int>((y - picture.ScaleTop()) * image.height() / picture.ScaleHeight()); };
  int count = 0;
  for (int y = std::max(0, row(top)); y <= std::min(image.height() - 1, row(bottom)); ++y)
    for (int x = std::max(0, column(left)); x <= std::min(image.width() - 1, column(right)); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++count;
  return count;
}

class Form10PlanTest : public Form10Test {
 protected:
  void SetUp() override {
    Form10Test::SetUp();
    fillDesignColumns();  // as the start-up window's load does
  }

  // The plan state as the plan window's "Создать план" leaves it: a
  // rotatable plan over the given parameters.
  static void buildRotatablePlan(const std::vector<int>& parameters) { buildPlan(kRotatable, parameters); }
  static void buildPlan(int16_t type, const std::vector<int>& parameters) {
    Stat.PlanType = type;
    Stat.Nf = static_cast<int16_t>(parameters.size());
    for (std::size_t j = 0; j < parameters.size(); ++j) Stat.FactorIndex[static_cast<int>(j) + 1] = parameters[j];
    SetZeroPointCount();
    BuildPlanMatrix();
    ComputeRotatableCoefficients();
    planstate::startPlan(planstate::Builder::ObservationPlan);
  }
  static Point3 codedPoint(int run) { return {Stat.PlanMatrix(1, run), Stat.PlanMatrix(2, run), Stat.PlanMatrix(3, run)}; }

  // The criterion of every run as the runs over the observations leave it.
  static void runPlan(const std::function<double(const Point3&)>& criterion) {
    const planstate::Ticket plan = planstate::inForce();
    for (int r = 1; r <= Stat.RunCount; ++r)
      planstate::keepCriterion(plan, r, criterion(codedPoint(r)), planstate::CriterionKind::DistanceDeviation);
  }

  // The plan window's boxes of a parameter and the plan state read from
  // them, as the observation window asks before a run.
  static void typeLevel(int parameter, const std::string& zero, const std::string& interval) {
    type(form13().Text1[parameter], zero);
    type(form13().Text2[parameter], interval);
  }
  static void readPlanBoxes() { form13().Text16.setText("12:00:00"); }

  // The summary, then the regression.
  static void fitRegression(Form10& form) {
    form.Text52.setText("12:00:00");
    click(form.Command10);
  }
};

// The plan's points are those of the textbook plan, and a criterion that is
// exactly the all-ones quadratic of them is fitted back to every
// coefficient 1 and reproduced at every run.
TEST_F(Form10PlanTest, RegressionOfARotatablePlanRecoversTheAllOnesQuadratic) {
  Form10& form = openWindow();
  buildRotatablePlan({2, 3, 4});
  std::vector<Point3> planPoints, textbook = rotatableThreeFactorPoints();
  for (int r = 1; r <= Stat.RunCount; ++r) planPoints.push_back(codedPoint(r));
  ASSERT_EQ(planPoints.size(), textbook.size());
  std::sort(planPoints.begin(), planPoints.end());
  std::sort(textbook.begin(), textbook.end());
  for (std::size_t i = 0; i < textbook.size(); ++i)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(planPoints[i][c], textbook[i][c], 1e-12);

  runPlan(allOnesQuadratic);
  fitRegression(form);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int t = 0; t <= 9; ++t) EXPECT_NEAR(Stat.RegressionCoefficients[t], 1, 1e-9) << "b" << t;
  double largest = 0;
  for (int r = 1; r <= Stat.RunCount; ++r) {
    EXPECT_NEAR(Stat.CriterionCalc[r], Stat.Criterion[r], 1e-9);
    largest = std::max(largest, Stat.Criterion[r]);
  }
  // Each run's computed criterion is a red disc over its measured one, the
  // largest 10 units high.
  for (int r : {1, 9, 16}) {
    SCOPED_TRACE(r);
    EXPECT_GT(picturepixels::pixelsNear(form.Picture4, r / 2.0, 10 * Stat.Criterion[r] / largest, 3, RGB(250, 0, 0)), 0);
  }
}

// A criterion shaped like the root-mean-square deviation of observations
// (of unit scatter) from a theory whose elements are off: least at a point
// inside the plan, not a quadratic. The stationary point of its regression
// lies where a direct scan of the criterion puts its least value, to a
// tenth of an interval; the boxes show it coded and in natural units (the
// mean distance in thousand km), and the other rows keep their texts.
TEST_F(Form10PlanTest, OptimumOfTheRegressionIsWhereAScanFindsTheLeastCriterion) {
  const Point3 truth{0.35, -0.5, 0.2};
  const Point3 weight{0.4, 0.2, 0.3};
  auto deviation = [&](const Point3& x) {
    double sum = 1;
    for (int i = 0; i < 3; ++i) sum += weight[i] * (x[i] - truth[i]) * (x[i] - truth[i]);
    return std::sqrt(sum);
  };
  Form10& form = openWindow();
  typeLevel(1, "227936,637", "10");
  typeLevel(4, "336,04084", "0,1");
  typeLevel(7, "355,45332", "0,01");
  readPlanBoxes();
  buildRotatablePlan({1, 4, 7});
  runPlan(deviation);
  fitRegression(form);
  const std::string optimaOfEks = form13().Text3[2].Text() + "|" + form13().Text4[2].Text();
  click(form13().Command3);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  Point3 scanned{};
  double least = 1e300;
  const double step = 0.01;
  for (double a = -1.68; a <= 1.68; a += step)
    for (double b = -1.68; b <= 1.68; b += step)
      for (double c = -1.68; c <= 1.68; c += step)
        if (const double y = deviation({a, b, c}); y < least) {
          least = y;
          scanned = {a, b, c};
        }
  const std::array<int, 3> parameter{1, 4, 7};
  const std::array<double, 3> zero{227936.637, 336.04084, 355.45332}, interval{10, 0.1, 0.01};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(parameter[j]);
    Form13& plan = form13();
    EXPECT_NEAR(Stat.Xopt[j + 1], scanned[j], 0.1);
    EXPECT_NEAR(shown(plan.Text3[parameter[j]]), Stat.Xopt[j + 1], 1e-6);
    EXPECT_NEAR(shown(plan.Text4[parameter[j]]), zero[j] + interval[j] * Stat.Xopt[j + 1], interval[j] * 1e-6);
  }
  EXPECT_EQ(form13().Text3[2].Text() + "|" + form13().Text4[2].Text(), optimaOfEks);
  // The system's equations start below the row of the first optimum value:
  // that row holds nothing left of the coefficients' list, the next row the
  // first equation.
  const double below = form.PlanLineBelow;
  EXPECT_EQ(printedPixels(form.Picture4, 0, 11.5, below - 2.05, below - 2.35), 0);
  EXPECT_GT(printedPixels(form.Picture4, 12, 20, below - 2.05, below - 2.35), 0);
  EXPECT_GT(printedPixels(form.Picture4, 0, 11.5, below - 2.6, below - 3.2), 0);

  // "Задать нулевые уровни = X(i)opt" moves the shown optima of the
  // factors into their zero levels; "X(i)opt=0" clears every coded optimum
  // and leaves the natural ones.
  const std::string levelOfEks = form13().Text1[2].Text();
  click(form13().Command5);
  for (int i : parameter) EXPECT_EQ(form13().Text1[i].Text(), form13().Text4[i].Text());
  EXPECT_EQ(form13().Text1[2].Text(), levelOfEks);
  const std::string naturalOfRsr = form13().Text4[1].Text();
  click(form13().Command6);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(form13().Text3[i].Text(), "0");
  EXPECT_EQ(form13().Text4[1].Text(), naturalOfRsr);
}

// "Задать нулевые уровни = X(i)opt" takes only an optimum solved for the
// plan and the regression in force. Without one (the plan window's plan
// just built, another window's plan, an optimum of the plan before or of
// the regression before it was fitted anew) the zero levels stay as they
// were and the message says so and what solves one; done as it says,
// "Создать план", the runs, the regression and "Оптимизировать отмеченные
// параметры", the optimum solved becomes the zero levels.
TEST_F(Form10PlanTest, ZeroLevelsTakeOnlyAnOptimumSolvedForThePlanInForce) {
  const auto solveOptimum = [](Form10& form, const std::function<double(const Point3&)>& criterion) {
    Form13& plan = form13();
    for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], i >= 2 && i <= 4);
    click(plan.Option4);  // "Roto"
    click(plan.Command4);
    runPlan(criterion);
    fitRegression(form);
    click(plan.Command3);
  };
  const auto shiftedBowl = [](const Point3& x) { return allOnesQuadratic({x[0] - 0.5, x[1], x[2]}); };
  const std::string none = "Оптимум действующего плана не найден, нулевые уровни не изменены.\r\n";
  const std::string solve = "Найдите оптимум кнопкой \"Оптимизировать отмеченные параметры\".";
  const std::string noFit =
      "Коэффициенты уравнения регрессии действующего плана не найдены.\r\n"
      "Найдите их кнопкой \"Найти коэффициенты уравнения регрессии\" (форма 10).\r\n";
  const std::string buildHere = ".\r\nЗдесь нужен план формы 13: составьте его кнопкой \"Создать план\" на форме 13.\r\n";
  struct Case {
    const char* name;
    std::function<void(Form10&)> before;
    std::string message;
  };
  const Case cases[] = {
      {"the plan window's plan just built", [](Form10&) { click(form13().Command4); }, none + noFit + solve},
      {"a plan of the optimisation window",
       [](Form10&) {
         form15().Show();
         click(form15().Command5);
       },
       none + "Действующий план составлен на форме 15 (оптимизация скорости гравитации)" + buildHere + solve},
      {"a plan of the plan designer",
       [](Form10&) {
         form18().Show();
         click(form18().Command14);
       },
       none + "Действующий план составлен на форме 18 (планы многофакторного планирования)" + buildHere + solve},
      {"an optimum of the plan before",
       [&](Form10& form) {
         solveOptimum(form, allOnesQuadratic);
         click(form13().Command4);
       },
       none + noFit + solve},
      {"an optimum of the regression before it was fitted anew",
       [&](Form10& form) {
         solveOptimum(form, allOnesQuadratic);
         runPlan(shiftedBowl);
         fitRegression(form);
       },
       none + solve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form10& form = openWindow();
    Form13& plan = form13();
    c.before(form);
    std::vector<std::string> zeroLevels;
    for (int i = 1; i <= 9; ++i) zeroLevels.push_back(plan.Text1[i].Text());
    boxes.clear();
    click(plan.Command5);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(plan.Text1[i].Text(), zeroLevels[i - 1]) << i;

    boxes.clear();
    solveOptimum(form, shiftedBowl);
    click(plan.Command5);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    for (int i = 1; i <= 9; ++i) {
      const bool factor = i >= 2 && i <= 4;
      EXPECT_EQ(plan.Text1[i].Text(), factor ? plan.Text4[i].Text() : zeroLevels[i - 1]) << i;
    }
    form.Command14_Click();
    ui::destroyUnloadedForms();
  }
}

// The columns of the image that hold printed text (pixels darker than the
// grey grid) within the line of text printed at height y of the picture.
std::vector<bool> inkedColumns(const QImage& image, const ui::PictureBox& picture, double y) {
  const auto row = [&](double v) {
    return static_cast<int>(std::lround((v - picture.ScaleTop()) * image.height() / picture.ScaleHeight()));
  };
  std::vector<bool> inked(image.width());
  for (int py = row(y) + 1; py < row(y - 0.5) - 1; ++py)
    for (int px = 0; px < image.width(); ++px)
      if (qGray(image.pixel(px, py)) < 128) inked[px] = true;
  return inked;
}

// The plan over the Mars observations has four factors: the equations of
// its optimum's system run longer than those of fewer factors, and the
// coefficients b1..b4 stand on the rows of the solution too. Each value of
// the solution stands right of all that its row holds, over none of it:
// printed alone the equations and the coefficients ink the same pixels.
TEST_F(Form10PlanTest, TheOptimumsSolutionStandsClearOfTheEquationsAndCoefficients) {
  Form10& form = openWindow();
  buildPlan(1, {2, 3, 4, 5});  // "Orto", 25 experiments
  const std::array<double, 15> b{36.13, 18.77, 0.5,   -8.37, 0.17, 4.28, 9.85, 11.4,
                                 2.18,  -0.07, -1.92, 0.06,  -0.38, 0.31, 0.5};
  const planstate::Ticket plan = planstate::inForce();
  for (int r = 1; r <= Stat.RunCount; ++r) {
    std::array<double, 5> x{};
    for (int i = 1; i <= 4; ++i) x[i] = Stat.PlanMatrix(i, r);
    double y = b[0];
    for (int i = 1; i <= 4; ++i) y += b[i] * x[i] + b[4 + i] * x[i] * x[i];
    int term = 9;
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) y += b[term++] * x[i] * x[j];
    planstate::keepCriterion(plan, r, y, planstate::CriterionKind::DistanceDeviation);
  }
  fitRegression(form);
  click(form13().Command3);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  ui::PictureBox& picture = form.Picture4;
  const QImage shown = picture.image().copy();
  const double below = form.PlanLineBelow;
  const std::string system = Main.ScratchText;  // the equations as printed
  form.PrepareResultPicture();
  planregression::printRegressionCoefficients(picture, 18, below);
  scrolled::printAt(picture, 0, below - 2, system);
  const QImage alone = picture.image().copy();
  for (int j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    const double y = below - 1.5 - j / 2.0;
    const std::vector<bool> others = inkedColumns(alone, picture, y), all = inkedColumns(shown, picture, y);
    const int othersEnd = static_cast<int>(std::find(others.rbegin(), others.rend(), true).base() - others.begin());
    int solutionStart = -1;
    for (int px = 0; px < static_cast<int>(all.size()) && solutionStart < 0; ++px)
      if (all[px] && !others[px]) solutionStart = px;
    ASSERT_GE(solutionStart, 0);
    EXPECT_GT(solutionStart, othersEnd + 2);
  }
}

// A plan's experiments run again with another setting give other criteria:
// the regression fitted again and its optimum solved again print where the
// values of the fit before stand. The regression's value in each run's
// row, the coefficients and the solution beside b1..b3, the system and its
// reduced forms read as printed there alone, over none of the old values.
TEST_F(Form10PlanTest, AFitAndOptimumAgainStandAloneOnThePicture) {
  Form10& form = openWindow();
  buildRotatablePlan({2, 3, 4});
  runPlan(allOnesQuadratic);
  fitRegression(form);
  click(form13().Command3);
  runPlan([](const Point3& x) { return 3 * allOnesQuadratic(x) - 7 * x[0]; });
  click(form.Command10);
  click(form13().Command3);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  ui::PictureBox& picture = form.Picture4;
  const QImage shown = picture.image().copy();
  const double below = form.PlanLineBelow, top = picture.ScaleTop(), right = picture.ScaleLeft() + picture.ScaleWidth();
  const auto runRow = [&](int r) { return top - 10.5 - r / 2.0; };
  form.PrepareResultPicture();
  planregression::printRegressionCoefficients(picture, 18, below);
  for (int r = 1; r <= Stat.RunCount; ++r)
    scrolled::printAt(picture, 14.5, runRow(r), cutToMillionths(Stat.CriterionCalc[r]));
  form.printOptimumSystem();
  for (int j = 1; j <= 3; ++j) form.printCodedOptimum(j, Stat.Xopt[j]);
  const QImage alone = picture.image().copy();
  const auto pixel = [&](double x, double y) {
    return QPoint(static_cast<int>(std::lround((x - picture.ScaleLeft()) * shown.width() / picture.ScaleWidth())),
                  static_cast<int>(std::lround((y - top) * shown.height() / picture.ScaleHeight())));
  };
  const struct {
    const char* name;
    QRect area;
  } columns[] = {
      {"the regression's value at each run", QRect(pixel(14.5, runRow(0)), pixel(right, runRow(Stat.RunCount) - 0.45))},
      {"the coefficients and the solution", QRect(pixel(18, below - 1.5), pixel(right, below - 1.5 - 10 / 2.0))},
      {"the system and its reduced forms", QRect(pixel(0, below - 1), pixel(17.9, below - 15.5))},
  };
  for (const auto& column : columns) {
    SCOPED_TRACE(column.name);
    EXPECT_TRUE(shown.copy(column.area) == alone.copy(column.area));
  }
}

// The response plots draw the regression along each factor, the others at
// the coded optima of the plan window, over a panel 4 units wide per
// factor, divided by the scale of the chosen criterion and raised by the
// offset; the all-ones quadratic along factor 2 at 0 and +1 with the
// others at 0 gives 1 and 3. The fit and the plots leave the model's bodies,
// through whose shared coordinates the regression is evaluated, as they were.
TEST_F(Form10PlanTest, ResponsePlotsFollowTheRegressionOnTheScaleOfTheCriterion) {
  struct Case {
    const char* name;
    bool angleCriterion;  // "Abs(dL)" chosen: the scale of "MdAlfa, угл.сек/см"
    const char* distanceScale;
    const char* angleScale;
    double scale;
  };
  const Case cases[] = {{"criterion dR", false, "2", "5", 2}, {"criterion Abs(dL)", true, "2", "5", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form10& form = openWindow();
    for (int object = 2; object <= 4; ++object) {
      Main.ColorR[object] = static_cast<int16_t>(10 * object);
      Main.ColorG[object] = 150;
      Main.ColorB[object] = static_cast<int16_t>(60 + object);
    }
    buildRotatablePlan({2, 3, 4});
    runPlan(allOnesQuadratic);
    fitRegression(form);
    for (int i : {2, 3, 4}) type(form13().Text3[i], "0");
    if (c.angleCriterion) click(form.Option18);
    type(form.Text49, c.distanceScale);
    type(form.Text20, c.angleScale);
    type(form.Text53, "0,5");
    Main.X[1] = Main.Y[2] = Main.Z[3] = 1.5e11;  // a body of the model
    click(form.Command10);
    click(form.Command12);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(Main.X[1], 1.5e11);
    EXPECT_EQ(Main.Y[2], 1.5e11);
    EXPECT_EQ(Main.Z[3], 1.5e11);
    const int32_t factorTwo = RGB(30, 150, 63);
    EXPECT_GT(picturepixels::pixelsNear(form.Picture4, 4 + 16 / 8.0, 1 / c.scale + 0.5, 1, factorTwo), 0);
    EXPECT_GT(picturepixels::pixelsNear(form.Picture4, 4 + 32 / 8.0, 3 / c.scale + 0.5, 1, factorTwo), 0);
    EXPECT_EQ(picturepixels::pixelsNear(form.Picture4, 4 + 32 / 8.0, 3 / c.scale + 2.5, 2, factorTwo), 0);
    form.Command14_Click();
    ui::destroyUnloadedForms();
  }
}

// What the plan steps refuse: no plan of 2..6 factors reaches the fit, the
// solver or the plots (a factor count changed outside a build leaves no
// plan in force), and a box that is no number stops the plots before they
// draw.
TEST_F(Form10PlanTest, PlanStepsRefuseWhatTheyCannotUse) {
  struct Case {
    const char* name;
    int factors;          // Stat.Nf when the step runs
    const char* optimum;  // the coded optimum box of factor 1
    std::function<void(Form10&)> step;
    const char* message;
  };
  const char* noPlan =
      "Нет действующего плана: он еще не составлен или изменен вне окна, которое его составило.\r\n"
      "Здесь нужен план формы 13: составьте его кнопкой \"Создать план\" на форме 13.";
  const Case cases[] = {
      {"fit without a plan", 0, "0", [](Form10& f) { click(f.Command10); }, noPlan},
      {"optimum of seven factors", 7, "0", [](Form10&) { click(form13().Command3); }, noPlan},
      {"plots without a plan", 1, "0", [](Form10& f) { click(f.Command12); }, noPlan},
      {"plots from an optimum that is no number", 3, "x", [](Form10& f) { click(f.Command12); },
       "Ошибка при построение графиков"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form10& form = openWindow();
    buildRotatablePlan({2, 3, 4});
    runPlan(allOnesQuadratic);
    fitRegression(form);
    for (int i : {2, 3, 4}) type(form13().Text3[i], "0");
    type(form13().Text3[2], c.optimum);
    std::array<double, 10> coefficients{};
    for (int t = 0; t <= 9; ++t) coefficients[t] = Stat.RegressionCoefficients[t];
    Stat.Nf = static_cast<int16_t>(c.factors);
    boxes.clear();
    c.step(form);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    for (int t = 0; t <= 9; ++t) EXPECT_EQ(Stat.RegressionCoefficients[t], coefficients[t]);
    boxes.clear();
    form.Command14_Click();
    ui::destroyUnloadedForms();
  }
}

}  // namespace
