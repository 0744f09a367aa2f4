// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_source.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cli/usage_error.h"

namespace caldeor::cli {

namespace {

// The exact product of counts of at most 1E8 each, in decimal: four ranges may make 1E32
// cases, more than any integer type holds. Base 1E9 limbs, least significant first.
std::string ProductText(std::initializer_list<int64_t> counts) {
  constexpr uint64_t kBase = 1'000'000'000;
  std::vector<uint64_t> limbs = {1};
  for (const int64_t count : counts) {
    uint64_t carry = 0;
    for (uint64_t& limb : limbs) {
      const uint64_t product = limb * static_cast<uint64_t>(count) + carry;
      limb = product % kBase;
      carry = product / kBase;
    }
    while (carry > 0) {
      limbs.push_back(carry % kBase);
      carry /= kBase;
    }
  }
  std::string text = std::to_string(limbs.back());
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(limbs[i]);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

}  // namespace

SweepSource::SweepSource(ValueRange flux, ValueRange height, ValueRange pressure, ValueRange angle)
    : flux_(std::move(flux)),
      height_(std::move(height)),
      pressure_(std::move(pressure)),
      angle_(std::move(angle)) {
  // Each count is at most 1E8, so the products are compared in the extended type, whose 64
  // bits are more than enough to tell them from the limits; the messages give them exactly.
  long double triples = 1;
  for (const ValueRange* range : {&flux_, &height_, &pressure_}) {
    triples *= static_cast<long double>(range->Count());
  }
  const long double cases = triples * static_cast<long double>(angle_.Count());
  if (cases > static_cast<long double>(kMaxCases)) {
    throw UsageError("the ranges make " +
                     ProductText({flux_.Count(), height_.Count(), pressure_.Count(),
                                  angle_.Count()}) +
                     " cases; at most " + std::to_string(kMaxCases) + " are allowed");
  }
  if (triples > static_cast<long double>(kMaxTriples)) {
    throw UsageError("the flux, height and pressure ranges make " +
                     ProductText({flux_.Count(), height_.Count(), pressure_.Count()}) +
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

}  // namespace caldeor::cli
