// SPDX-License-Identifier: GPL-3.0-or-later
// Made by tests/tools/make_view_references.py; do not edit.
#pragma once

struct ExponentialReference {
  const char* name;
  double h, nAloft, depth, decay, theta;
  double nh, ns, CosK;
  bool turns;
  double end;       // turning height (or 0: the floor), m
  double distance;  // to the turning point or the floor, m
};

inline const ExponentialReference kExponentialReferences[] = {
    {"eye at 1 cm, steep turning ray", 0.01, 1.00029, 2.5e-05, 0.02, 0.004, 0x1.001202fec83b2p+0, 0x1.00115df6555c5p+0, 0x1.fffef3909d6f1p-1, true, 0x1.8f944707ca232p-10, 0x1.fb346843c0d66p+1},
    {"eye at 1 cm, shallow ray", 0.01, 1.00029, 2.5e-05, 0.02, 0.0005, 0x1.001202fec83b2p+0, 0x1.00115df6555c5p+0, 0x1.fffffbce421efp-1, true, 0x1.424c53336be05p-7, 0x1.4fe805bb6bac4p-1},
    {"eye at 1.5 m over a road, grazing", 1.5, 1.00027, 3e-05, 0.05, 0.007, 0x1.0011b1d92b7fep+0, 0x1.000fba8826aa9p+0, 0x1.fffcc9eb76413p-1, true, 0x1.4b6150a5d067bp-7, 0x1.bd7aa811b693ep+7},
    {"eye at 1 cm, ray to the floor", 0.01, 1.00029, 2.5e-05, 0.02, 0.006, 0x1.001202fec83b2p+0, 0x1.00115df6555c5p+0, 0x1.fffda405a42b5p-1, false, 0x0.0p+0, 0x1.f5caf3fbf1682p+0},
};

struct LinearReference {
  const char* name;
  double h, nFloor, gradient, theta, wall;
  double nh, wallHeight, turningDistance, turningHeight, verticalScale;
};

inline const LinearReference kLinearReferences[] = {
    {"downward, wall before the turning point", 0.01, 1.00025, 0.001, 0.003, 1.0, 0x1.00110a137f38dp+0, 0x1.eb82db3bdb77cp-8, 0x1.80194391a99e7p+1, 0x1.685f1d8f0bb96p-8, 0x1.0000677d83612p+0},
    {"downward, wall beyond the turning point", 0.01, 1.00025, 0.001, 0.003, 5.0, 0x1.00110a137f38dp+0, 0x1.eb4f2106ed5e9p-8, 0x1.80194391a99e7p+1, 0x1.685f1d8f0bb96p-8, 0x1.ffffc293fed0bp-1},
    {"level: turns where it starts, by the tie-break", 0.01, 1.00025, 0.001, 0.0, 3.0, 0x1.00110a137f38dp+0, 0x1.db190841c6cabp-7, 0x0.0p+0, 0x1.47ae1480691d9p-7, 0x0.0p+0},
    {"just below level", 0.01, 1.00025, 0.001, 1e-05, 3.0, 0x1.00110a137f38dp+0, 0x1.da1d661b811e2p-7, 0x1.47bb7452c5123p-7, 0x1.47ada91978873p-7, 0x1.0006b19fa71a3p+0},
    {"upward", 0.01, 1.00025, 0.001, -0.002, 4.0, 0x1.00110a137f38dp+0, 0x1.a9f37ebe49ee7p-6, 0x0.0p+0, 0x1.062081f230f06p-7, 0x1.0000f60d4a2dap+0},
    {"downward, wall far beyond, high above the eye", 0.05, 1.0002, 0.0002, 0.001, 40.0, 0x1.000dc33721d54p+0, 0x1.5c17a5f1c1286p-3, 0x1.40112cd0eba73p+2, 0x1.851d9e9a06dfep-5, 0x1.00003da35812fp+0},
};
