// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_source.h"

#include "cli/usage_error.h"

SweepSource::SweepSource(ValueRange flux, ValueRange height, ValueRange pressure, ValueRange angle)
    : flux_(std::move(flux)),
      height_(std::move(height)),
      pressure_(std::move(pressure)),
      angle_(std::move(angle)) {
  // Each count is at most 1E8, so the products are checked one factor at a time.
  long double cases = 1;
  for (const ValueRange* range : {&flux_, &height_, &pressure_}) {
    cases *= static_cast<long double>(range->Count());
  }
  const long double triples = cases;
  cases *= static_cast<long double>(angle_.Count());
  if (cases > static_cast<long double>(kMaxCases)) {
    throw UsageError("the ranges make " + std::to_string(static_cast<unsigned long long>(cases)) +
                     " cases; at most " + std::to_string(kMaxCases) + " are allowed");
  }
  if (triples > static_cast<long double>(kMaxTriples)) {
    throw UsageError("the flux, height and pressure ranges make " +
                     std::to_string(static_cast<unsigned long long>(triples)) +
                     " combinations; at most " + std::to_string(kMaxTriples) + " are allowed");
  }
  triples_ = flux_.Count() * height_.Count() * pressure_.Count();
}

std::array<std::string, 3> SweepSource::TripleTexts(int64_t triple) const {
  const int64_t p = triple % pressure_.Count();
  const int64_t rest = triple / pressure_.Count();
  return {flux_.Text(rest / height_.Count()), height_.Text(rest % height_.Count()),
          pressure_.Text(p)};
}

std::array<std::string, 4> SweepSource::InputTexts(int64_t i) const {
  const auto triple = TripleTexts(TripleOf(i));
  return {triple[0], triple[1], triple[2], AngleText(i)};
}

std::string SweepSource::TripleName(int64_t triple) const {
  const auto texts = TripleTexts(triple);
  return "flux " + texts[0] + ", height " + texts[1] + ", pressure " + texts[2];
}

std::string SweepSource::CaseName(int64_t i) const {
  return TripleName(TripleOf(i)) + ", angle " + AngleText(i);
}
