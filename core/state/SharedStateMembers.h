#pragma once
// Every member of the shared modules, handed one by one to `visit` as a
// pointer to member, for code that goes over the whole shared state value
// by value (a member added to a module and left out here is found by the
// test of these lists). The members that stand for open files (their
// handles, the position in them and what was read of them) are listed
// apart: they describe the files open now, whoever opened them, and are
// never put back from a copy.
#include "core/state/SharedState.h"

// The working values of the runs: what they keep between their steps and
// passes and no window shows nor the user sets. Every run starts with them
// as a fresh program has them (RunWorkingValues.h), so that what an earlier
// run left changes nothing of what the next one shows.
//
// The scratch of the procedures every run calls: loop counters, the
// iterates and terms of Kepler's equation and of the velocity from the
// elements, a date split into its parts, the angles and times of the
// coordinate and precession chain. Every run starts with them fresh.
template <typename Visit>
void forEachMainScratchMember(Visit&& visit) {
  visit(&MainModule::CurrentObject);
  visit(&MainModule::LoopIndexK);
  visit(&MainModule::LoopIndexJ);
  visit(&MainModule::IterIndex);
  visit(&MainModule::TransverseSpeed);
  visit(&MainModule::KeplerIterates);
  visit(&MainModule::KeplerTolerance);
  visit(&MainModule::SemiLatusRectum);
  visit(&MainModule::RadialSpeed);
  visit(&MainModule::PrecessionMatrix);
  visit(&MainModule::RelativeLatitude);
  visit(&MainModule::CalendarYear);
  visit(&MainModule::CalendarMonth);
  visit(&MainModule::CalendarDay);
  visit(&MainModule::DayHours);
  visit(&MainModule::Hours);
  visit(&MainModule::Minutes);
  visit(&MainModule::Seconds);
  visit(&MainModule::DecimalDate);
  visit(&MainModule::DateErrorFlag);
  visit(&MainModule::TCenturies);
  visit(&MainModule::TimeScratch);
  visit(&MainModule::AngleDiff);
  visit(&MainModule::AngleDiffProjected);
  visit(&MainModule::ColorFactor);
  visit(&MainModule::LocalSiderealTime);
  visit(&MainModule::SiderealTimeHours);
  visit(&MainModule::HourAngle);
  visit(&MainModule::ScratchRadius);
  visit(&MainModule::GeneralPrecession);
  visit(&MainModule::PrecessionL);
}

// What an integration carries from step to step: the state vector and the
// stages of its steps, the accelerations and kinematics of the previous
// step, the stored traces, its clock and step counters, the orbit measured
// revolution by revolution with its search windows, the start energy and
// momentum. The runs that integrate (the model, the orbit checks, the
// two-body run) start with them fresh; the observation, eclipse, stepping
// and ellipse runs, which keep their own, leave them to a stopped
// integration as they found them.
template <typename Visit>
void forEachMainIntegrationMember(Visit&& visit) {
  visit(&MainModule::BodyNumber);
  visit(&MainModule::StateVector);
  visit(&MainModule::StateDerivative);
  visit(&MainModule::StepStartState);
  visit(&MainModule::RungeKuttaK1);
  visit(&MainModule::RungeKuttaK2);
  visit(&MainModule::RungeKuttaK3);
  visit(&MainModule::RungeKuttaK4);
  visit(&MainModule::RelativeLongitude);
  visit(&MainModule::Rpl);
  visit(&MainModule::EphemerisJD);
  visit(&MainModule::ModelTime);
  visit(&MainModule::StageTime);
  visit(&MainModule::ElapsedTime);
  visit(&MainModule::PrevRevolutionTime);
  visit(&MainModule::PrevStep);
  visit(&MainModule::StepReductionState);
  visit(&MainModule::StepCounter);
  visit(&MainModule::StageCounter);
  visit(&MainModule::RevolutionCount);
  visit(&MainModule::AlfaPCurrent);
  visit(&MainModule::AlfaPPrevious);
  visit(&MainModule::AlfaPTurns);
  visit(&MainModule::AlfaUCurrent);
  visit(&MainModule::AlfaUPrevious);
  visit(&MainModule::BettaCurrent);
  visit(&MainModule::BettaPrevious);
  visit(&MainModule::EksCurrent);
  visit(&MainModule::EksPrevious);
  visit(&MainModule::PerihelionWindowLow);
  visit(&MainModule::PerihelionWindowHigh);
  visit(&MainModule::NodeWindowLow);
  visit(&MainModule::NodeWindowHigh);
  visit(&MainModule::FollowedRelativeZ);
  visit(&MainModule::PreviousStepLongitude);
  visit(&MainModule::Period);
  visit(&MainModule::PrevPeriod);
  visit(&MainModule::E0sys);
  visit(&MainModule::Esys);
  visit(&MainModule::M0sys);
  visit(&MainModule::MKDsys);
  visit(&MainModule::SystemMass);
  visit(&MainModule::Vpl);
  visit(&MainModule::Vsol);
  visit(&MainModule::RefRadius);
  visit(&MainModule::AlfaUTurns);
  visit(&MainModule::StageOffset);
  visit(&MainModule::StageAcceleration1);
  visit(&MainModule::StageAcceleration2);
  visit(&MainModule::StageAcceleration3);
  visit(&MainModule::StageAcceleration4);
  visit(&MainModule::AccelerationX);
  visit(&MainModule::AccelerationY);
  visit(&MainModule::AccelerationZ);
  visit(&MainModule::SavedAccelerationX);
  visit(&MainModule::SavedAccelerationY);
  visit(&MainModule::SavedAccelerationZ);
  visit(&MainModule::JerkX);
  visit(&MainModule::JerkY);
  visit(&MainModule::JerkZ);
  visit(&MainModule::PositionHistoryX);
  visit(&MainModule::PositionHistoryY);
  visit(&MainModule::PositionHistoryZ);
  visit(&MainModule::LastHistoryTime);
  visit(&MainModule::InPerihelionWindow);
  visit(&MainModule::NodeMeasuredFlag);
  visit(&MainModule::AphelionWindowLow);
  visit(&MainModule::DescendingNodeWindowLow);
  visit(&MainModule::DescendingNodeWindowHigh);
  visit(&MainModule::Speed);
  visit(&MainModule::KineticEnergy);
  visit(&MainModule::SourceVelocityX);
  visit(&MainModule::SourceVelocityY);
  visit(&MainModule::SourceVelocityZ);
  visit(&MainModule::SourceRadialVelocity);
  visit(&MainModule::TargetRadialVelocity);
  visit(&MainModule::RangeRate);
  visit(&MainModule::RangeAcceleration);
  visit(&MainModule::SourceRadialAcceleration);
  visit(&MainModule::TargetRadialAcceleration);
  visit(&MainModule::SourceRadialJerk);
  visit(&MainModule::TargetRadialJerk);
  visit(&MainModule::SourceSpeed);
  visit(&MainModule::SourceAccelerationX);
  visit(&MainModule::SourceAccelerationY);
  visit(&MainModule::SourceAccelerationZ);
  visit(&MainModule::SourceAccelerationAlong);
  visit(&MainModule::SourceAccelerationAlongX);
  visit(&MainModule::SourceAccelerationAlongY);
  visit(&MainModule::SourceAccelerationAlongZ);
  visit(&MainModule::Rf);
  visit(&MainModule::StepStartSourceRadialVelocity);
  visit(&MainModule::StepStartTargetRadialVelocity);
  visit(&MainModule::StepStartSourceVelocityX);
  visit(&MainModule::StepStartSourceVelocityY);
  visit(&MainModule::StepStartSourceVelocityZ);
  visit(&MainModule::SavedSourceRadialAcceleration);
  visit(&MainModule::SavedTargetRadialAcceleration);
  visit(&MainModule::SavedSourceAccelerationX);
  visit(&MainModule::SavedSourceAccelerationY);
  visit(&MainModule::SavedSourceAccelerationZ);
  visit(&MainModule::AlfaVX);
  visit(&MainModule::AlfaVY);
  visit(&MainModule::BettaVZ);
  visit(&MainModule::dAlfaVX1);
  visit(&MainModule::dAlfaVY1);
  visit(&MainModule::dBettaVZ1);
  visit(&MainModule::dAlfaVX2);
  visit(&MainModule::dAlfaVY2);
  visit(&MainModule::dBettaVZ2);
  visit(&MainModule::dVX1);
  visit(&MainModule::dVY1);
  visit(&MainModule::dVZ1);
  visit(&MainModule::dVX2);
  visit(&MainModule::dVY2);
  visit(&MainModule::dVZ2);
  visit(&MainModule::HistoryPoints);
  visit(&MainModule::PositionHistoryTime);
}

template <typename Visit>
void forEachMainRunWorkingMember(Visit&& visit) {
  forEachMainScratchMember(visit);
  forEachMainIntegrationMember(visit);
}

// What the windows and their loads own, which a run reads as the user set
// it: the start data, the elements and masses, the chosen objects and
// options, the boxes' numbers, the dates, the constants and tables of the
// start-up, the plan's points, the observed and model shifts, the sample
// of the statistics window, the pictures' scales, and the results other
// windows read after a run (the test bench's snapshot and pair tables, the
// extremes of the plan pictures). Also what a window keeps for itself in a
// shared value (form 16's distances, form 10's pause, the precession of the
// table that forms 10 and 16 chose).
template <typename Visit>
void forEachMainWindowsValueMember(Visit&& visit) {
  visit(&MainModule::SelectedObject);
  visit(&MainModule::SecondObject);
  visit(&MainModule::LastObjectIndex);
  visit(&MainModule::LastStateIndex);
  visit(&MainModule::ObjectIncluded);
  visit(&MainModule::PairIncluded);
  visit(&MainModule::IncludedCount);
  visit(&MainModule::N1);
  visit(&MainModule::N2);
  visit(&MainModule::LongScratch);
  visit(&MainModule::MsgBoxAnswer);
  visit(&MainModule::RefreshFlag);
  visit(&MainModule::X);
  visit(&MainModule::Y);
  visit(&MainModule::Z);
  visit(&MainModule::VX);
  visit(&MainModule::VY);
  visit(&MainModule::VZ);
  visit(&MainModule::X0);
  visit(&MainModule::Y0);
  visit(&MainModule::Z0);
  visit(&MainModule::VX0);
  visit(&MainModule::VY0);
  visit(&MainModule::VZ0);
  visit(&MainModule::Mass);
  visit(&MainModule::MassRatio);
  visit(&MainModule::mSol);
  visit(&MainModule::V0sr);
  visit(&MainModule::Diameter);
  visit(&MainModule::SunRadius);
  visit(&MainModule::SiderealPeriod);
  visit(&MainModule::RadiusVector);
  visit(&MainModule::SunDistance);
  visit(&MainModule::Xsled);
  visit(&MainModule::Ysled);
  visit(&MainModule::Zsled);
  visit(&MainModule::LonL);
  visit(&MainModule::LatB);
  visit(&MainModule::AlfaL);
  visit(&MainModule::AlfaP);
  visit(&MainModule::AlfaU);
  visit(&MainModule::Betta);
  visit(&MainModule::Eks);
  visit(&MainModule::Rsr);
  visit(&MainModule::RsrAU);
  visit(&MainModule::Wsr);
  visit(&MainModule::MeanAnomaly);
  visit(&MainModule::AngularSpeed);
  visit(&MainModule::StartElements);
  visit(&MainModule::TheoryT);
  visit(&MainModule::TrueAnomaly);
  visit(&MainModule::ArgumentOfLatitude);
  visit(&MainModule::DE405Coefficients);
  visit(&MainModule::ChebyshevT);
  visit(&MainModule::ChebyshevU);
  visit(&MainModule::DE405SubStartJD);
  visit(&MainModule::ChebyshevTime);
  visit(&MainModule::PairDX);
  visit(&MainModule::PairDY);
  visit(&MainModule::PairDZ);
  visit(&MainModule::PairDistance);
  visit(&MainModule::PairDistanceXY);
  visit(&MainModule::PairLongitude);
  visit(&MainModule::PairLatitude);
  visit(&MainModule::PropagationTime);
  visit(&MainModule::Force);
  visit(&MainModule::ForceX);
  visit(&MainModule::ForceY);
  visit(&MainModule::ForceZ);
  visit(&MainModule::PrevDistance);
  visit(&MainModule::StartDistance);
  visit(&MainModule::JD);
  visit(&MainModule::JDut);
  visit(&MainModule::JDet1);
  visit(&MainModule::JDet2);
  visit(&MainModule::JD0);
  visit(&MainModule::InitialDataJD);
  visit(&MainModule::SeriesStartJD);
  visit(&MainModule::JD1900);
  visit(&MainModule::JD2000);
  visit(&MainModule::StartYear);
  visit(&MainModule::StartMonth);
  visit(&MainModule::StartDay);
  visit(&MainModule::InputYear);
  visit(&MainModule::InputMonth);
  visit(&MainModule::InputDay);
  visit(&MainModule::ObsYear);
  visit(&MainModule::ObsMonth);
  visit(&MainModule::ObsDay);
  visit(&MainModule::ObsDayWithTime);
  visit(&MainModule::EndYear);
  visit(&MainModule::CalendarMode);
  visit(&MainModule::DayStartHour);
  visit(&MainModule::MonthLength);
  visit(&MainModule::ET1Epoch);
  visit(&MainModule::ET2Epoch);
  visit(&MainModule::StartTimer);
  visit(&MainModule::SecondsPerDay);
  visit(&MainModule::sekG);
  visit(&MainModule::ForceModel);
  visit(&MainModule::FiniteVgrFlag);
  visit(&MainModule::Vsv);
  visit(&MainModule::Vgr);
  visit(&MainModule::kodDX);
  visit(&MainModule::kodPgr);
  visit(&MainModule::kPgr1);
  visit(&MainModule::kPgr2);
  visit(&MainModule::kodMoon);
  visit(&MainModule::kodBary);
  visit(&MainModule::VsolConstFlag);
  visit(&MainModule::VXsys);
  visit(&MainModule::VYsys);
  visit(&MainModule::VZsys);
  visit(&MainModule::VXsum);
  visit(&MainModule::VYsum);
  visit(&MainModule::VZsum);
  visit(&MainModule::gamma);
  visit(&MainModule::TestReference);
  visit(&MainModule::P00);
  visit(&MainModule::Step);
  visit(&MainModule::StepDivisor);
  visit(&MainModule::NC0);
  visit(&MainModule::StopFlag);
  visit(&MainModule::TimeDirection);
  visit(&MainModule::PlanNumber);
  visit(&MainModule::AphelionWindowHigh);
  visit(&MainModule::dAlfa);
  visit(&MainModule::MinValue);
  visit(&MainModule::MaxValue);
  visit(&MainModule::Ymin);
  visit(&MainModule::Ymax);
  visit(&MainModule::Pi);
  visit(&MainModule::kUgol);
  visit(&MainModule::MK);
  visit(&MainModule::Lae);
  visit(&MainModule::ObliquityJ2000);
  visit(&MainModule::DE405BlockSize);
  visit(&MainModule::ScratchText);
  visit(&MainModule::ScratchText2);
  visit(&MainModule::ScratchText3);
  visit(&MainModule::ScratchText4);
  visit(&MainModule::TextLines);
  visit(&MainModule::FilePath);
  visit(&MainModule::FilePath2);
  visit(&MainModule::TheoryName);
  visit(&MainModule::SourceKind);
  visit(&MainModule::SourceIndex);
  visit(&MainModule::FileNumber);
  visit(&MainModule::ImageScale);
  visit(&MainModule::ColorR);
  visit(&MainModule::ColorG);
  visit(&MainModule::ColorB);
  visit(&MainModule::MT);
  visit(&MainModule::Mx);
  visit(&MainModule::MAlfa);
  visit(&MainModule::MdAlfa);
  visit(&MainModule::MF);
  visit(&MainModule::PlotOffsetY);
  visit(&MainModule::PictureHeight);
  visit(&MainModule::PictureScaleWidth);
  visit(&MainModule::PrintLineY);
  visit(&MainModule::ClickX);
  visit(&MainModule::ClickY);
  visit(&MainModule::ObservedShifts);
  visit(&MainModule::ModelShifts);
  visit(&MainModule::MoonPerturbationCoefficients);
  visit(&MainModule::PlanetPerturbationCoefficients);
  visit(&MainModule::PerturberFirst);
  visit(&MainModule::PerturberSecond);
  visit(&MainModule::DE405CoefStart);
  visit(&MainModule::DE405CoefCount);
  visit(&MainModule::DE405SubDays);
  visit(&MainModule::DE405SumX);
  visit(&MainModule::DE405SumY);
  visit(&MainModule::DE405SumZ);
  visit(&MainModule::DE405SumVX);
  visit(&MainModule::DE405SumVY);
  visit(&MainModule::DE405SumVZ);
  visit(&MainModule::ObsL);
  visit(&MainModule::ObsB);
  visit(&MainModule::SavedPrecession);
  visit(&MainModule::Altitude);
  visit(&MainModule::TopoRadius);
  visit(&MainModule::RecordCount);
  visit(&MainModule::SavedRecordCount);
  visit(&MainModule::SampleValues);
  visit(&MainModule::SampleWork);
  visit(&MainModule::dT);
  visit(&MainModule::ddT);
  visit(&MainModule::ddTWork);
  visit(&MainModule::LsqSum1);
  visit(&MainModule::LsqSum2);
  visit(&MainModule::LsqSum3);
  visit(&MainModule::LsqSum4);
  visit(&MainModule::ModelMode);
  visit(&MainModule::DE405ImitatorFlag);
  visit(&MainModule::TestMode);
  visit(&MainModule::EveryStageKinematicsFlag);
  visit(&MainModule::JerkKinematicsFlag);
  visit(&MainModule::ShortLWFlag);
  visit(&MainModule::PreciseEnergyFlag);
  visit(&MainModule::CentreOfMassDisplayFlag);
  visit(&MainModule::InstantCentreOfMassFlag);
  visit(&MainModule::OverviewScale);
  visit(&MainModule::JupiterTestReference);
  visit(&MainModule::RecordFilePath);
  visit(&MainModule::HistorySnapshotX);
  visit(&MainModule::HistorySnapshotY);
  visit(&MainModule::HistorySnapshotZ);
  visit(&MainModule::HistorySnapshotOffset);
  visit(&MainModule::DeltaTLaws);
  visit(&MainModule::TestBenchSnapshotTime);
  visit(&MainModule::DistanceExponent);
  visit(&MainModule::HistorySnapshotTime);
  visit(&MainModule::MP);
  visit(&MainModule::PrintColumnX);
  visit(&MainModule::ImitatorFolder);
  visit(&MainModule::SampleParameter);
  visit(&MainModule::ObservationLine);
  visit(&MainModule::GrDelayCurveFlag);
  visit(&MainModule::DragWindow);
}

template <typename Visit>
void forEachMainValueMember(Visit&& visit) {
  forEachMainRunWorkingMember(visit);
  forEachMainWindowsValueMember(visit);
}

template <typename Visit>
void forEachMainOpenFileMember(Visit&& visit) {
  visit(&MainModule::DataFileHandle);
  visit(&MainModule::RecordFileHandle);
  visit(&MainModule::FileState);
  visit(&MainModule::DE405FileHandle);
  visit(&MainModule::DE405FileYear);
  visit(&MainModule::DE405RecordNumber);
  visit(&MainModule::DE405RecordsInFile);
  visit(&MainModule::DE405BlockStartJD);
  visit(&MainModule::DE405BlockEndJD);
  visit(&MainModule::DE405Buffer);
}

// Stat holds the plan, its criteria, fits and files: all of it the plan
// windows' values, none a run's working value.
template <typename Visit>
void forEachStatMember(Visit&& visit) {
  visit(&StatModule::Nf);
  visit(&StatModule::CurrentOrder);
  visit(&StatModule::PlanType);
  visit(&StatModule::DesignColumns);
  visit(&StatModule::PlanMatrix);
  visit(&StatModule::CorePoints);
  visit(&StatModule::StarPoints);
  visit(&StatModule::N0);
  visit(&StatModule::InteractionCount);
  visit(&StatModule::RunCount);
  visit(&StatModule::RunIndex);
  visit(&StatModule::LastRun);
  visit(&StatModule::FactorIndex);
  visit(&StatModule::ZeroLevels);
  visit(&StatModule::VariationIntervals);
  visit(&StatModule::RunValues);
  visit(&StatModule::Criterion);
  visit(&StatModule::PlanSerial);
  visit(&StatModule::PlanBuilder);
  visit(&StatModule::PlanLastSeen);
  visit(&StatModule::CriterionPlan);
  visit(&StatModule::CriterionAbsence);
  visit(&StatModule::CriterionKept);
  visit(&StatModule::CriterionKind);
  visit(&StatModule::FitPlan);
  visit(&StatModule::FitKept);
  visit(&StatModule::CriterionCalc);
  visit(&StatModule::Yopt);
  visit(&StatModule::RegressionCoefficients);
  visit(&StatModule::EXi);
  visit(&StatModule::EXi2);
  visit(&StatModule::EXi4);
  visit(&StatModule::la2);
  visit(&StatModule::la4);
  visit(&StatModule::la4z);
  visit(&StatModule::MeanX2);
  visit(&StatModule::StarArm);
  visit(&StatModule::PlanK1);
  visit(&StatModule::PlanK2);
  visit(&StatModule::PlanK3);
  visit(&StatModule::PlanK4);
  visit(&StatModule::PlanK5);
  visit(&StatModule::PlanK6);
  visit(&StatModule::PlanK7);
  visit(&StatModule::Azimuth);
  visit(&StatModule::EquationMatrix);
  visit(&StatModule::EliminationFactor);
  visit(&StatModule::Xopt);
  visit(&StatModule::XoptNatural);
  visit(&StatModule::SumY);
  visit(&StatModule::DesignTable);
  visit(&StatModule::SumXY);
  visit(&StatModule::SumXYOuter);
  visit(&StatModule::SumYCore);
  visit(&StatModule::SumYOuter);
  visit(&StatModule::SumSquareXY);
  visit(&StatModule::SumSquareCoefficients);
  visit(&StatModule::ShiftWeights);
  visit(&StatModule::PlanFileTitle);
  visit(&StatModule::PlanFileKindLine);
  visit(&StatModule::PlanFileWeightsTitle);
  visit(&StatModule::PlanFileZeroLevels);
  visit(&StatModule::PlanFileIntervals);
  visit(&StatModule::PlanFileXopt);
  visit(&StatModule::PlanFileXoptNatural);
  visit(&StatModule::PlanFileRowsKnown);
}
