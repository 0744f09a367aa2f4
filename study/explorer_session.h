// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/parameters.h"
#include "study/beam_study.h"
#include "study/critical_angle_curve.h"
#include "study/set_case.h"

namespace caldeor {

// The case the explorer shows, without a widget: its inputs and wall as a set holds them, the
// parameters, what was computed from them, and the recompute that studies again only what a
// change touched. Every change is computed at once and told to each observer once; the stored
// inputs are then what the Run's rules made of the given ones.
//   session.SetInputs({.flux = 750, .height = 0.0025, ...}) -> the case and its conditions
//   studied again (height 0.003, as a Run stores it), the map's curve too: its height moved.
class ExplorerSession {
 public:
  // What one change put in, and what it made studied again.
  struct Change {
    bool parameters = false;  // parameters were given (the same or new)
    bool inputs = false;      // inputs were given, or the Run's rules changed one
    bool curve = false;       // the map's curve is studied again: Curve() gives the new one
  };
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void SessionChanged(const ExplorerSession& session, const Change& change) = 0;
  };
  // Why the case has no study: a failure of the study (the Run's own message), or another
  // error's text (out of memory), as it came.
  struct CaseFailure {
    std::string message;
    bool fromStudy = true;
  };
  // How often each part was computed since the session began.
  struct Computations {
    int conditions = 0;  // flux, height and pressure studied (StudyConditions)
    int studies = 0;     // the angle on them, with its path
    int curves = 0;      // the map's curve
  };

  // The Run's start values, no wall, the default parameters; nothing computed yet.
  ExplorerSession();
  ExplorerSession(const ExplorerSession&) = delete;
  ExplorerSession& operator=(const ExplorerSession&) = delete;
  ~ExplorerSession();

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // The changes: each recomputes what depends on what it gives and tells the observers once.
  void SetInputs(const SetCase& inputs);
  void SetParameters(const ModelParameters& parameters);
  void SetParametersAndInputs(const ModelParameters& parameters, const SetCase& inputs);
  // A point picked on the map: its flux and angle as the Run takes them (the flux to a whole
  // W/m^2, as the map is drawn), the other inputs kept.
  void PickFluxAndAngle(double JQ, double Teta);

  const ModelParameters& Parameters() const { return parameters_; }
  const SetCase& Inputs() const { return inputs_; }
  // The four inputs as the study reads them (flux, height, pressure, angle): the shortest
  // texts that read back as the stored values.
  std::array<std::string, 4> CaseTexts() const;
  // The parameters and the inputs in the parameter file format, as a set file holds them.
  std::string SetText() const;

  // The last study and its path, or none after a failure, whose reason is then Failed().
  const std::optional<BeamStudy>& Study() const { return study_; }
  const std::vector<PathPoint>& Path() const { return path_; }
  const std::optional<CaseFailure>& Failed() const { return failure_; }
  // The map's curve at the case's height and pressure. It is studied on the study's threads
  // while the case is studied and shown; the first call after a change waits for it.
  const CriticalAngleCurve& Curve() const;
  const Computations& Counts() const { return computations_; }

 private:
  void Recompute(Change change);

  // What a computation was made from, so that only what changed is computed again.
  struct Key {
    std::string flux, height, pressure;  // flux unused for the curve
    ModelParameters parameters;
  };

  ModelParameters parameters_;
  SetCase inputs_;
  std::vector<Observer*> observers_;

  std::optional<Key> conditionsKey_;
  std::optional<BeamConditions> conditions_;
  std::optional<Key> curveKey_;
  mutable std::optional<CriticalAngleCurveStudy> pendingCurve_;
  mutable CriticalAngleCurve curve_;
  std::optional<BeamStudy> study_;
  std::vector<PathPoint> path_;
  std::optional<CaseFailure> failure_;
  Computations computations_;
};

}  // namespace caldeor
