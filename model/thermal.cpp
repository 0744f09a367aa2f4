// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/thermal.h"

#include "model/extended.h"

#include <cmath>

double ThermalModel::SurfaceTemperature(double JQ) const {
  return ToDouble(Extended(JQ) / parameters_.alpha + parameters_.T0);
}

double ThermalModel::AirTemperature(double h, double z0) const {
  const ModelParameters& p = parameters_;
  const Extended s = Extended(h) + z0;
  // Left to right, as the terms are written, so the first fault met is the one reported; the
  // partial sum stays extended.
#if defined(CALDEOR_SOFTWARE_ARITHMETIC)
  const Extended first = Extended(p.hAa) * Exp(-s / p.hDa);
  const Extended partial = first + p.T0;
  const Extended second = Extended(p.hAb) * Exp(-s / p.hDb);
#else
  // The two x87 exponentials are independent and each takes longer than the rest of the
  // formula, so both start before either term is checked and the processor runs them side by
  // side; the checked expressions then meet any fault in the terms' order and take the values
  // already computed (the same operation on the same operand). Nothing about the second term is
  // checked before both have started: a check waiting there keeps them from overlapping.
  const Extended argumentA = -s / p.hDa;
  const long double argumentB = -s.Value() / p.hDb;
  const long double startedA = std::exp(argumentA.Value());
  const long double startedB = std::exp(argumentB);
  const Extended first = Extended(p.hAa) * ExpComputed(argumentA, startedA);
  const Extended partial = first + p.T0;
  const Extended second = Extended(p.hAb) * ExpComputed(-s / p.hDb, startedB);
#endif
  return ToDouble(partial + second);
}

double ThermalModel::ProfileOffset(double JQ) const {
  return ProfileOffset(JQ, [](double) {});
}

double ThermalModel::HeightTemperature(double h, double JQ) const {
  return AirTemperature(h, ProfileOffset(JQ));
}
