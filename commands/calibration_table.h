// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/parameters.h"

namespace caldeor {

// One row per calibration parameter, in the order start-up assigns and shows the defaults and
// Change reads the boxes: {"Edit1", &ModelParameters::T0, 306.324, nullptr, "T0", "T0(K)=", "K"}.
struct CalibrationEntry {
  const char* control;              // the edit box on the calibration page
  double ModelParameters::*member;  // the parameter it sets
  double defaultValue;              // the built-in calibration
  const char* mirror;   // the label on the "Parameters" page that repeats the box's text, or null
  const char* name;     // the parameter's symbol
  const char* caption;  // the label beside the box
  const char* unit;
};

inline constexpr CalibrationEntry kCalibrationTable[] = {
    {"Edit1", &ModelParameters::T0, 306.324, nullptr, "T0", "T0(K)=", "K"},
    {"Edit3", &ModelParameters::alpha, 2.5732, nullptr, "alpha", "alpha(w/m2K)=", "W/(m2 K)"},
    {"Edit2", &ModelParameters::hDa, 0.032, nullptr, "hDa", "hDa(m)=", "m"},
    {"Edit6", &ModelParameters::hAa, 430, nullptr, "hAa", "hAa(K)=", "K"},
    {"Edit8", &ModelParameters::hDb, 0.193, nullptr, "hDb", "hDb(m)=", "m"},
    {"Edit7", &ModelParameters::hAb, 48, nullptr, "hAb", "hAb(K)=", "K"},
    {"Edit13", &ModelParameters::a, 0.1321, nullptr, "a", "a(K/atm)=", "K/atm"},
    {"Edit18", &ModelParameters::b, 0.03283, nullptr, "b", "b(K/atm2)=", "K/atm2"},
    {"Edit14", &ModelParameters::Pmin, 0.3, "Label22", "Pmin", "Pmin(atm)=", "atm"},
    {"Edit15", &ModelParameters::Pmax, 2, "Label23", "Pmax", "PMax(atm)=", "atm"},
};

// LoadDefaults(p): p.T0 == 306.324, ..., p.Pmax == 2, assigned in the table's order.
void LoadDefaults(ModelParameters& parameters);

}  // namespace caldeor
