#pragma once

// The ten calibration parameters of the physical model. A new set holds zeros, as at process
// load; LoadDefaults gives the built-in calibration. No invariant is enforced on them.
struct ModelParameters {
  double T0 = 0;     // air temperature far above the floor, K
  double alpha = 0;  // heat-transfer coefficient between floor and air, W/(m^2 K)
  double hDa = 0;    // decay height of the first profile term, m
  double hAa = 0;    // amplitude of the first profile term, K
  double hDb = 0;    // decay height of the second profile term, m
  double hAb = 0;    // amplitude of the second profile term, K
  double a = 0;      // linear pressure coefficient of air refractivity, K/atm
  double b = 0;      // quadratic pressure coefficient of air refractivity, K/atm^2
  double Pmin = 0;   // lowest pressure a Run accepts, atm
  double Pmax = 0;   // highest pressure a Run accepts, atm
};

// One built-in default: the member it sets and its value.
struct ParameterDefault {
  double ModelParameters::*member;
  double value;
};

// The defaults in the order start-up assigns them (and shows them, one by one).
inline constexpr ParameterDefault kParameterDefaults[] = {
    {&ModelParameters::T0, 306.324}, {&ModelParameters::alpha, 2.5732},
    {&ModelParameters::hDa, 0.032},  {&ModelParameters::hAa, 430},
    {&ModelParameters::hDb, 0.193},  {&ModelParameters::hAb, 48},
    {&ModelParameters::a, 0.1321},   {&ModelParameters::b, 0.03283},
    {&ModelParameters::Pmin, 0.3},   {&ModelParameters::Pmax, 2},
};

// LoadDefaults(p): p.T0 == 306.324, ..., p.Pmax == 2.
void LoadDefaults(ModelParameters& parameters);
