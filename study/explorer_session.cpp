// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/explorer_session.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "study/calibration.h"
#include "study/failure.h"
#include "study/parameter_file.h"
#include "study/run_inputs.h"
#include "study/run_rules.h"
#include "study/text_reading.h"

namespace caldeor {

namespace {

// Holds the explorer's parameters and inputs together with the results derived from them. Each
// setter here stores its values and hands over to Recompute, which restarts the curve or the
// conditions only when their keys no longer match, studies the angle and path anew, and then tells
// the observers. The curve is started there but collected by Curve on demand. The constructor
// stores the starting values without running Recompute.
bool SameParameters(const ModelParameters& a, const ModelParameters& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Bit for bit, as the boxes compare what they hold: 0 and -0 differ.
bool SameValue(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Comparing has_value first makes both dereferences valid: past that test, a wall in a means one
// in b, and two absent walls are equal.
bool SameInputs(const SetCase& a, const SetCase& b) {
  return SameValue(a.flux, b.flux) && SameValue(a.height, b.height) &&
         SameValue(a.pressure, b.pressure) && SameValue(a.angle, b.angle) &&
         a.wall.has_value() == b.wall.has_value() && (!a.wall || SameValue(*a.wall, *b.wall));
}

}  // namespace

ExplorerSession::ExplorerSession()
    : parameters_(DefaultParameters()),
      inputs_{kStartFlux.value, kStartHeight.value, kStartPressure.value, kStartAngle.value,
              std::nullopt} {}

// A curve still being studied is waited for by its own study's end.
ExplorerSession::~ExplorerSession() = default;

void ExplorerSession::AddObserver(Observer* observer) { observers_.push_back(observer); }

// Drops each entry equal to the pointer, so an observer added twice, and thus notified twice, is
// gone after one call.
void ExplorerSession::RemoveObserver(Observer* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void ExplorerSession::SetInputs(const SetCase& inputs) {
  inputs_ = inputs;
  Recompute({.inputs = true});
}

void ExplorerSession::SetParameters(const ModelParameters& parameters) {
  parameters_ = parameters;
  Recompute({.parameters = true});
}

void ExplorerSession::SetParametersAndInputs(const ModelParameters& parameters,
                                             const SetCase& inputs) {
  parameters_ = parameters;
  inputs_ = inputs;
  Recompute({.parameters = true, .inputs = true});
}

// The flux is rounded to a whole number after acceptance, 499.6 becoming 500, while the angle
// stays as accepted.
void ExplorerSession::PickFluxAndAngle(double JQ, double Teta) {
  inputs_.flux = std::round(AcceptFlux(JQ));
  inputs_.angle = AcceptAngle(Teta);
  Recompute({.inputs = true});
}

std::array<std::string, 4> ExplorerSession::CaseTexts() const {
  return {RoundTripText(inputs_.flux), RoundTripText(inputs_.height),
          RoundTripText(inputs_.pressure), RoundTripText(inputs_.angle)};
}

std::string ExplorerSession::SetText() const {
  return WriteParameterFile(SetFileOf(parameters_, inputs_));
}

// The first call after a new curve was started blocks until it is complete; later calls return the
// stored one. A reference kept by the caller shows the new curve once a later call has collected
// it.
const CriticalAngleCurve& ExplorerSession::Curve() const {
  if (pendingCurve_) {
    curve_ = pendingCurve_->Take();
    pendingCurve_.reset();
  }
  return curve_;
}

void ExplorerSession::Recompute(Change change) {
  const auto [flux, height, pressure, angle] = CaseTexts();
  failure_.reset();

  // The map depends on height, pressure and parameters only. Its curve is studied on the
  // study's threads while this one studies the case and the observers show it.
  if (!curveKey_ || curveKey_->height != height || curveKey_->pressure != pressure ||
      !SameParameters(curveKey_->parameters, parameters_)) {
    // The old study is ended before its successor starts, and the key is set only once the new one
    // exists, so an exception in between makes the next call start over.
    pendingCurve_.reset();
    curveKey_.reset();
    pendingCurve_.emplace(height, pressure, parameters_, kMapIntervals);
    curveKey_ = Key{{}, height, pressure, parameters_};
    ++computations_.curves;
    change.curve = true;
  }

  try {
    // A new flux alone redoes the conditions but leaves the curve; a new angle or wall distance
    // alone redoes neither.
    if (!conditionsKey_ || conditionsKey_->flux != flux || conditionsKey_->height != height ||
        conditionsKey_->pressure != pressure ||
        !SameParameters(conditionsKey_->parameters, parameters_)) {
      // Cleared first so that a throwing StudyConditions leaves no key, and older conditions
      // cannot pass for the current ones.
      conditionsKey_.reset();
      ++computations_.conditions;
      conditions_ = StudyConditions(flux, height, pressure, parameters_);
      conditionsKey_ = Key{flux, height, pressure, parameters_};
    }
    ++computations_.studies;
    study_ = StudyAngle(*conditions_, angle, parameters_, inputs_.wall);
    path_ = BeamPath(*study_, parameters_);
  } catch (const Failure& failure) {
    failure_ = CaseFailure{failure.Message(), true};
  } catch (const std::exception& error) {
    failure_ = CaseFailure{error.what(), false};
  }

  // BeamPath may throw after study_ was assigned, so both results are dropped and observers never
  // see a failed case with a study or path.
  if (failure_) {
    study_.reset();
    path_.clear();
  } else {
    // The inputs become what the Run stored of them; the wall's distance stays as given.
    const BeamConditions& c = study_->conditions;
    const SetCase stored{c.JQ, c.h, c.P, study_->Teta, inputs_.wall};
    // Setting change.inputs here tells observers that the inputs moved even when the caller had
    // set only parameters.
    if (!SameInputs(stored, inputs_)) {
      inputs_ = stored;
      change.inputs = true;
    }
  }
  // Iterates over a copy, so an observer may add or remove observers during its call without
  // invalidating the loop; such changes count from the next notification.
  for (Observer* observer : std::vector<Observer*>(observers_)) {
    observer->SessionChanged(*this, change);
  }
}

}  // namespace caldeor
