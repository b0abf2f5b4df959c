// Which plan the plan state holds and which results belong to it: a
// criterion and a fit count for the plan they were made for and for no
// other, whatever changed the plan (a build, a load, a design changed
// outside a build, levels written by another window) or wrote over them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/runtime/RuntimeError.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"
#include "tests/core/stat/StatTestSupport.h"

namespace {

using planstate::Builder;
// The kind of the criteria of the optimisation window's "4-2" over the model.
constexpr planstate::CriterionKind kShifts = planstate::CriterionKind::ModelShifts;

class PlanStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    clearFloatingPointFlags();
  }

  // An orthogonal plan of two factors (nine runs) built by the optimisation
  // window, every run with the criterion 1 + x1² + x2² of its coded point.
  static void planWithEveryCriterion() {
    stat_test::buildPlan(1, 2);
    Stat.FactorIndex[1] = 1;
    Stat.FactorIndex[2] = 4;
    planstate::startPlan(Builder::OptimisationPlan);
    const planstate::Ticket plan = planstate::inForce();
    for (int r = 1; r <= Stat.RunCount; ++r) {
      const double x1 = Stat.PlanMatrix(1, r), x2 = Stat.PlanMatrix(2, r);
      planstate::keepCriterion(plan, r, 1 + x1 * x1 + x2 * x2, kShifts);
    }
  }
};

TEST_F(PlanStateTest, NoPlanBeforeTheFirstBuild) {
  EXPECT_EQ(planstate::builder(), Builder::None);
  EXPECT_FALSE(planstate::hasCriterion(1));
  EXPECT_FALSE(planstate::fitIsOfPlanInForce());
  EXPECT_FALSE(planstate::isInForce(planstate::inForce()));
}

// A plan whose every run has its criterion is fitted, and the fit belongs
// to it: the criterion 1 + x1² + x2² comes back as b0 = 1, b11 = b22 = 1.
TEST_F(PlanStateTest, AFitBelongsToThePlanItWasFittedTo) {
  planWithEveryCriterion();
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
  planstate::fitRegression();
  EXPECT_TRUE(planstate::fitIsOfPlanInForce());
  EXPECT_NEAR(Stat.RegressionCoefficients[0], 1, 1e-9);
  EXPECT_NEAR(Stat.RegressionCoefficients[4], 1, 1e-9);
  EXPECT_NEAR(Stat.RegressionCoefficients[5], 1, 1e-9);
  EXPECT_EQ(planstate::refusalOfOptimum(Builder::OptimisationPlan), "");
}

// Whatever happens after the fit leaves neither the criteria nor the fit of
// the plan, or both as they are.
TEST_F(PlanStateTest, WhatEndsTheResultsOfAPlan) {
  struct Case {
    const char* what;
    std::function<void()> happens;
    bool criteriaStay, fitStays;
    Builder inForce;
  };
  const Case cases[] = {
      {"the plan built again", [] { planstate::startPlan(Builder::OptimisationPlan); }, false, false,
       Builder::OptimisationPlan},
      {"another window's plan", [] { planstate::startPlan(Builder::ObservationPlan); }, false, false,
       Builder::ObservationPlan},
      {"its levels loaded from its file", [] { planstate::renewLevels(Builder::OptimisationPlan); }, false, false,
       Builder::OptimisationPlan},
      {"the number of factors changed outside a build", [] { Stat.Nf = 3; }, false, false, Builder::None},
      {"the number of runs changed outside a build", [] { Stat.RunCount = 3; }, false, false, Builder::None},
      {"a factor changed outside a build", [] { Stat.FactorIndex[2] = 5; }, false, false, Builder::None},
      {"its levels written by another window",
       [] {
         Stat.ZeroLevels[4] = 355.45;
         planstate::levelsWrittenBy(Builder::ObservationPlan);
       },
       false, false, Builder::None},
      {"its levels written by its own window",
       [] {
         Stat.ZeroLevels[4] = 1.5;
         planstate::levelsWrittenBy(Builder::OptimisationPlan);
       },
       true, true, Builder::OptimisationPlan},
      {"the same levels written by another window", [] { planstate::levelsWrittenBy(Builder::PlanDesigner); }, true,
       true, Builder::OptimisationPlan},
      {"another window's trend fit in the coefficients", [] { Stat.RegressionCoefficients[1] = 0.25; }, true, false,
       Builder::OptimisationPlan},
      {"a test setting every coefficient to 1",
       [] {
         for (int i = 0; i <= 27; ++i) Stat.RegressionCoefficients[i] = 1;
       },
       true, false, Builder::OptimisationPlan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetSharedState();
    planWithEveryCriterion();
    planstate::fitRegression();
    c.happens();
    EXPECT_EQ(planstate::builder(), c.inForce);
    EXPECT_EQ(planstate::runsWithoutCriterion().empty(), c.criteriaStay);
    EXPECT_EQ(planstate::fitIsOfPlanInForce(), c.fitStays);
  }
}

// A criterion is kept only for the plan it was computed for: a run that
// ends after another plan came into force writes nothing into that plan,
// and a criterion written over by someone else is no result.
TEST_F(PlanStateTest, ACriterionIsKeptOnlyForItsOwnPlan) {
  planWithEveryCriterion();
  const planstate::Ticket earlier = planstate::inForce();
  planstate::startPlan(Builder::OptimisationPlan);
  Stat.Criterion[3] = 7;
  planstate::keepCriterion(earlier, 3, 42, kShifts);
  EXPECT_EQ(Stat.Criterion[3], 7);
  EXPECT_FALSE(planstate::hasCriterion(3));

  planstate::keepCriterion(planstate::inForce(), 3, 42, kShifts);
  EXPECT_TRUE(planstate::hasCriterion(3));
  Stat.Criterion[3] = 43;
  EXPECT_FALSE(planstate::hasCriterion(3));
  EXPECT_EQ(planstate::whyNoCriterion(3), planstate::Absence::NotRun);

  planstate::markNoCriterion(4, planstate::Absence::Stopped);
  EXPECT_EQ(Stat.Criterion[4], 0);
  EXPECT_EQ(planstate::whyNoCriterion(4), planstate::Absence::Stopped);
}

// A fit that fails leaves no fit: a criterion too large for the sums of
// the regression overflows them, the fit throws, and the coefficients it
// left are no fit of the plan, not even those of the fit before.
TEST_F(PlanStateTest, AFitThatFailsLeavesNone) {
  planWithEveryCriterion();
  planstate::fitRegression();
  planstate::keepCriterion(planstate::inForce(), 1, std::numeric_limits<double>::max(), kShifts);
  planstate::keepCriterion(planstate::inForce(), 2, std::numeric_limits<double>::max(), kShifts);
  EXPECT_THROW(planstate::fitRegression(), RuntimeError);
  EXPECT_FALSE(planstate::fitIsOfPlanInForce());
  clearFloatingPointFlags();

  planstate::markNoCriterion(5, planstate::Absence::NoEpochAccepted);
  EXPECT_THROW(planstate::fitRegression(), RuntimeError) << "a run without criterion is never fitted";
  EXPECT_FALSE(planstate::fitIsOfPlanInForce());
}

// One regression takes criteria of one kind. A plan whose runs keep
// criteria of two kinds is not fitted, and its refusal names the runs of
// each kind and the press that gives every run its criterion again. Runs
// about to be made again by the other kind forget theirs first, which
// leaves the plan with criteria of that kind alone; a run that is none of
// the plan's adds no kind to it.
TEST_F(PlanStateTest, ACriterionOfAnotherKindIsNotFittedWithTheOthers) {
  planWithEveryCriterion();
  const planstate::CriterionKind test = planstate::CriterionKind::ModelWindowTest;
  planstate::keepCriterion(planstate::inForce(), 3, 5, test);
  EXPECT_THROW(planstate::fitRegression(), RuntimeError);
  EXPECT_FALSE(planstate::fitIsOfPlanInForce());
  EXPECT_EQ(planstate::refusalOfRegression(Builder::OptimisationPlan),
            "Критерии экспериментов № 1, 2, 4 - 9 действующего плана получены кнопкой \"4-2- Рассчитать критерий "
            "оптимизации по данным\" с выбором \"модели\" (форма 15). Критерий эксперимента № 3 действующего плана "
            "получен расчетом по тесту на модели (форма 2) с выбором \"теста\" (форма 15). По критериям разного вида "
            "уравнение регрессии не находится. Получите критерий всех экспериментов заново с одним выбором: \"4-2- "
            "Рассчитать критерий оптимизации по данным\" (форма 15), с 1 по 9.");
  EXPECT_EQ(planstate::runsOfAnotherKind(test, 1, 9), std::vector<int>{});
  EXPECT_EQ(planstate::runsOfAnotherKind(test, 3, 5), (std::vector<int>{1, 2, 6, 7, 8, 9}));
  EXPECT_EQ(planstate::refusalOfAnotherKind(test, 0, 0), "") << "a run numbered 0 gives no run of the plan a criterion";

  EXPECT_EQ(planstate::forgetCriteriaOfAnotherKind(test, 1, 9), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(planstate::kindsOfCriteria(), std::vector<planstate::CriterionKind>{test});
  EXPECT_EQ(planstate::runsWithoutCriterion(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
}

// The natural value of a parameter in a run: its zero level, moved for a
// factor of the plan by the coded level times its interval.
TEST_F(PlanStateTest, NaturalValuesOfARun) {
  stat_test::buildPlan(1, 2);
  Stat.FactorIndex[1] = 1;
  Stat.FactorIndex[2] = 4;
  for (int p = 1; p <= 9; ++p) {
    Stat.ZeroLevels[p] = 10 * p;
    Stat.VariationIntervals[p] = p;
  }
  // Run 2 of the orthogonal plan is (+1, -1).
  EXPECT_EQ(planstate::naturalValue(1, 2), 10 + 1);
  EXPECT_EQ(planstate::naturalValue(4, 2), 40 - 4);
  EXPECT_EQ(planstate::naturalValue(2, 2), 20);
  EXPECT_EQ(planstate::naturalValue(9, 2), 90);
}

}  // namespace
