// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's case without a window: what a change studies again, the Run's rules on the
// inputs, one word to each observer per change, and a failing case with its message.
#include "study/explorer_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "study/calibration.h"

using namespace caldeor;

namespace {

// A case already as the Run stores it, so that putting it in changes none of its values.
const SetCase kStored{500, 0.005, 1, 0.002, std::nullopt};

struct Told {
  int times = 0;
  ExplorerSession::Change last;
  std::optional<BeamStudy> study;  // what the session held when it told
  SetCase inputs;
};

class Counting : public ExplorerSession::Observer {
 public:
  void SessionChanged(const ExplorerSession& session,
                      const ExplorerSession::Change& change) override {
    ++told.times;
    told.last = change;
    told.study = session.Study();
    told.inputs = session.Inputs();
  }
  Told told;
};

TEST(ExplorerSession, AChangeStudiesAgainOnlyWhatDependsOnIt) {
  // The conditions hang on flux, height, pressure and parameters; the map's curve on height,
  // pressure and parameters; the angle and the wall only on the study of the angle.
  struct Case {
    const char* name;
    SetCase inputs;
    bool newParameters;
    int conditions, studies, curves;
  };
  const Case cases[] = {
      {"nothing new", kStored, false, 0, 1, 0},
      {"the angle", {500, 0.005, 1, 0.003, std::nullopt}, false, 0, 1, 0},
      {"a wall", {500, 0.005, 1, 0.002, 2.5}, false, 0, 1, 0},
      {"the flux", {750, 0.005, 1, 0.002, std::nullopt}, false, 1, 1, 0},
      {"the height", {500, 0.006, 1, 0.002, std::nullopt}, false, 1, 1, 1},
      {"the pressure", {500, 0.005, 1.1, 0.002, std::nullopt}, false, 1, 1, 1},
      {"the parameters", kStored, true, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExplorerSession session;
    Counting observer;
    session.AddObserver(&observer);
    session.SetInputs(kStored);
    ASSERT_TRUE(session.Study());
    const ExplorerSession::Computations before = session.Counts();
    if (c.newParameters) {
      ModelParameters warmer = DefaultParameters();
      warmer.T0 += 5;
      session.SetParametersAndInputs(warmer, c.inputs);
    } else {
      session.SetInputs(c.inputs);
    }
    ASSERT_TRUE(session.Study());
    EXPECT_EQ(session.Counts().conditions - before.conditions, c.conditions);
    EXPECT_EQ(session.Counts().studies - before.studies, c.studies);
    EXPECT_EQ(session.Counts().curves - before.curves, c.curves);
    EXPECT_EQ(observer.told.last.curve, c.curves == 1);
    EXPECT_EQ(observer.told.last.parameters, c.newParameters);
  }
}

TEST(ExplorerSession, TheMapsCurveIsOfTheCasesHeightAndPressure) {
  ExplorerSession session;
  session.SetInputs({500, 0.005, 1, 0.002, std::nullopt});
  const std::vector<BeamConditions> first = session.Curve().points;
  session.SetInputs({500, 0.006, 1, 0.002, std::nullopt});
  const CriticalAngleCurve& curve = session.Curve();
  ASSERT_TRUE(curve.failure.empty()) << curve.failure;
  // One point every 2 W/m^2 from 0 to 1000, each at the case's height.
  ASSERT_EQ(curve.points.size(), size_t{501});
  EXPECT_EQ(curve.points.front().JQ, 0);
  EXPECT_EQ(curve.points[250].JQ, 500);
  EXPECT_EQ(curve.points.back().JQ, 1000);
  for (const BeamConditions& point : curve.points) ASSERT_EQ(point.h, 0.006);
  // The case's own point lies on it: its conditions are the same study's.
  EXPECT_EQ(curve.points[250].criticalAngle, session.Study()->conditions.criticalAngle);
  ASSERT_EQ(first.size(), size_t{501});
  EXPECT_EQ(first[250].h, 0.005);
}

TEST(ExplorerSession, TheInputsBecomeWhatTheRunStores) {
  // Each rule's own statement: flux 0 ... 1000 W/m^2; height 0.001 ... 2 m to the millimetre;
  // pressure Pmin ... Pmax (0.3 ... 2 atm by default) to 0.01 atm; angle 0 ... 0.05 rad to
  // 1E-5 rad. The wall's distance is kept as given.
  struct Case {
    const char* name;
    SetCase given, stored;
  };
  const Case cases[] = {
      {"within every bound and quantum", kStored, kStored},
      {"a flux above the largest", {5000, 0.005, 1, 0.002, {}}, {1000, 0.005, 1, 0.002, {}}},
      {"a flux below 0", {-3, 0.005, 1, 0.002, {}}, {0, 0.005, 1, 0.002, {}}},
      {"a height between millimetres", {500, 0.0025, 1, 0.002, {}}, {500, 0.003, 1, 0.002, {}}},
      {"a height below the lowest", {500, 0.0001, 1, 0.002, {}}, {500, 0.001, 1, 0.002, {}}},
      {"a height above the highest", {500, 3, 1, 0.002, {}}, {500, 2, 1, 0.002, {}}},
      {"a pressure between hundredths",
       {500, 0.005, 1.234, 0.002, {}},
       {500, 0.005, 1.23, 0.002, {}}},
      {"a pressure above Pmax", {500, 0.005, 5, 0.002, {}}, {500, 0.005, 2, 0.002, {}}},
      {"a pressure below Pmin", {500, 0.005, 0.1, 0.002, {}}, {500, 0.005, 0.3, 0.002, {}}},
      {"an angle above the steepest", {500, 0.005, 1, 0.2, {}}, {500, 0.005, 1, 0.05, {}}},
      {"an angle between quanta", {500, 0.005, 1, 0.0020004, {}}, {500, 0.005, 1, 0.002, {}}},
      {"a wall between millimetres",
       {500, 0.005, 1, 0.002, 2.5004},
       {500, 0.005, 1, 0.002, 2.5004}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExplorerSession session;
    Counting observer;
    session.AddObserver(&observer);
    session.SetInputs(c.given);
    ASSERT_TRUE(session.Study());
    const SetCase& in = session.Inputs();
    EXPECT_EQ(in.flux, c.stored.flux);
    EXPECT_EQ(in.height, c.stored.height);
    EXPECT_EQ(in.pressure, c.stored.pressure);
    EXPECT_EQ(in.angle, c.stored.angle);
    EXPECT_EQ(in.wall, c.stored.wall);
    // The study is of the stored values, and the observer saw them already stored.
    EXPECT_EQ(session.Study()->conditions.h, c.stored.height);
    EXPECT_EQ(observer.told.inputs.height, c.stored.height);
    EXPECT_EQ(observer.told.inputs.angle, c.stored.angle);
    EXPECT_TRUE(observer.told.last.inputs);
  }
}

TEST(ExplorerSession, APickOnTheMapTakesAWholeFluxAndAStoredAngle) {
  ExplorerSession session;
  session.SetInputs(kStored);
  session.PickFluxAndAngle(612.7, 0.012341);
  EXPECT_EQ(session.Inputs().flux, 613);
  EXPECT_EQ(session.Inputs().angle, 0.01234);
  EXPECT_EQ(session.Inputs().height, kStored.height);
  session.PickFluxAndAngle(1400, -0.01);
  EXPECT_EQ(session.Inputs().flux, 1000);
  EXPECT_EQ(session.Inputs().angle, 0);
}

TEST(ExplorerSession, EachObserverIsToldOncePerChange) {
  ExplorerSession session;
  Counting one, other;
  session.AddObserver(&one);
  session.AddObserver(&other);
  ModelParameters broken = DefaultParameters();
  broken.hDa = 0;
  const struct {
    const char* name;
    void (*change)(ExplorerSession&, const ModelParameters&);
  } changes[] = {
      {"inputs", [](ExplorerSession& s, const ModelParameters&) { s.SetInputs(kStored); }},
      {"the same inputs again",
       [](ExplorerSession& s, const ModelParameters&) { s.SetInputs(kStored); }},
      {"parameters",
       [](ExplorerSession& s, const ModelParameters&) { s.SetParameters(DefaultParameters()); }},
      {"a whole set",
       [](ExplorerSession& s, const ModelParameters&) {
         s.SetParametersAndInputs(DefaultParameters(), {750, 0.004, 1.1, 0.001, 3});
       }},
      {"a pick on the map",
       [](ExplorerSession& s, const ModelParameters&) { s.PickFluxAndAngle(250, 0.003); }},
      {"a failing set", [](ExplorerSession& s, const ModelParameters& p) { s.SetParameters(p); }},
  };
  int expected = 0;
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    change.change(session, broken);
    ++expected;
    EXPECT_EQ(one.told.times, expected);
    EXPECT_EQ(other.told.times, expected);
  }
  // An observer that left hears nothing more.
  session.RemoveObserver(&other);
  session.SetInputs(kStored);
  EXPECT_EQ(one.told.times, expected + 1);
  EXPECT_EQ(other.told.times, expected);
}

TEST(ExplorerSession, AFailingCaseIsReportedWithItsMessage) {
  // exp(-z / hDa) with hDa = 0 divides by zero in the case and at every flux of the map; with
  // alpha = 0, Ts = T0 + JQ / alpha divides by zero at 500 W/m^2 but is 0 / 0 at the map's
  // first flux, 0.
  struct Case {
    const char* name;
    double ModelParameters::*parameter;
    const char* message;
    const char* mapMessage;
  };
  const Case cases[] = {
      {"zero decay height", &ModelParameters::hDa, "Floating point division by zero",
       "Floating point division by zero"},
      {"zero heat-transfer coefficient", &ModelParameters::alpha, "Floating point division by zero",
       "Invalid floating point operation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExplorerSession session;
    Counting observer;
    session.AddObserver(&observer);
    session.SetInputs(kStored);
    ModelParameters broken = DefaultParameters();
    broken.*c.parameter = 0;
    session.SetParameters(broken);
    EXPECT_EQ(observer.told.times, 2);
    EXPECT_FALSE(observer.told.study);
    EXPECT_FALSE(session.Study());
    EXPECT_TRUE(session.Path().empty());
    ASSERT_TRUE(session.Failed());
    EXPECT_EQ(session.Failed()->message, c.message);
    EXPECT_TRUE(session.Failed()->fromStudy);
    EXPECT_EQ(session.Curve().failure, c.mapMessage);
    // The inputs stay as they were given, and the set keeps them with the failing parameter.
    EXPECT_EQ(session.Inputs().flux, kStored.flux);
    EXPECT_NE(session.SetText().find("flux = 500\n"), std::string::npos) << session.SetText();

    // A good set again: the study is back and the failure gone.
    session.SetParameters(DefaultParameters());
    EXPECT_TRUE(session.Study());
    EXPECT_FALSE(session.Failed());
    EXPECT_TRUE(session.Curve().failure.empty());
    EXPECT_FALSE(session.Path().empty());
  }
}

}  // namespace
