// SPDX-License-Identifier: GPL-3.0-or-later
#include "differential/transcendentals.h"

#include <cfloat>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

#if defined(CALDEOR_HAVE_MPFR) && LDBL_MANT_DIG == 64
#include <mpfr.h>
#define CALDEOR_MPFR_TRANSCENDENTALS 1
#endif

extern "C" {
long double __real_expl(long double x);
long double __real_cosl(long double x);
long double __real_asinl(long double x);
long double __real_logl(long double x);
long double __wrap_expl(long double x);
long double __wrap_cosl(long double x);
long double __wrap_asinl(long double x);
long double __wrap_logl(long double x);
}

namespace {

enum class Source { Libm, Mpfr, Record, Replay };
Source source = Source::Libm;
std::FILE* record = nullptr;
std::unordered_map<std::string, std::string> replay;  // "expl 3ffe8000000000000000" -> result

// An 80-bit value as 20 hex digits: sign and exponent, then the 64-bit significand.
std::string Bits(long double x) {
  uint64_t significand = 0;
  uint16_t exponent = 0;
  static_assert(sizeof(long double) >= 10);
  std::memcpy(&significand, &x, 8);
  std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  char text[24];
  std::snprintf(text, sizeof text, "%04x%016" PRIx64, exponent, significand);
  return text;
}

bool FromBits(std::string_view text, long double& x) {
  unsigned exponent = 0;
  uint64_t significand = 0;
  if (text.size() != 20) return false;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4x%16" SCNx64, &exponent, &significand) != 2) return false;
  x = 0;
  const auto e = static_cast<uint16_t>(exponent);
  std::memcpy(&x, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &e, 2);
  return true;
}

#ifdef CALDEOR_MPFR_TRANSCENDENTALS
// 64 bits, ties to even, the x87 range with its subnormals: what a correctly rounded x87
// function would return.
long double Mpfr(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), long double x) {
  mpfr_t value;
  mpfr_init2(value, 64);
  mpfr_set_ld(value, x, MPFR_RNDN);
  const int inexact = function(value, value, MPFR_RNDN);
  mpfr_subnormalize(value, mpfr_check_range(value, inexact, MPFR_RNDN), MPFR_RNDN);
  const long double result = mpfr_get_ld(value, MPFR_RNDN);
  mpfr_clear(value);
  return result;
}
#endif

template <typename Real, typename Precise>
long double Wrapped(const char* name, long double x, Real real, Precise precise) {
  switch (source) {
    case Source::Libm:
      break;
    case Source::Mpfr:
      return precise(x);
    case Source::Record: {
      const long double result = real(x);
      std::fprintf(record, "%s %s %s\n", name, Bits(x).c_str(), Bits(result).c_str());
      return result;
    }
    case Source::Replay: {
      const auto found = replay.find(std::string(name) + " " + Bits(x));
      long double result = 0;
      if (found != replay.end() && FromBits(found->second, result)) return result;
      break;
    }
  }
  return real(x);
}

#ifdef CALDEOR_MPFR_TRANSCENDENTALS
long double PreciseExp(long double x) { return Mpfr(mpfr_exp, x); }
long double PreciseCos(long double x) { return Mpfr(mpfr_cos, x); }
long double PreciseAsin(long double x) { return Mpfr(mpfr_asin, x); }
long double PreciseLog(long double x) { return Mpfr(mpfr_log, x); }
#else
long double PreciseExp(long double x) { return __real_expl(x); }
long double PreciseCos(long double x) { return __real_cosl(x); }
long double PreciseAsin(long double x) { return __real_asinl(x); }
long double PreciseLog(long double x) { return __real_logl(x); }
#endif

}  // namespace

extern "C" long double __wrap_expl(long double x) {
  return Wrapped("expl", x, __real_expl, PreciseExp);
}
extern "C" long double __wrap_cosl(long double x) {
  return Wrapped("cosl", x, __real_cosl, PreciseCos);
}
extern "C" long double __wrap_asinl(long double x) {
  return Wrapped("asinl", x, __real_asinl, PreciseAsin);
}
extern "C" long double __wrap_logl(long double x) {
  return Wrapped("logl", x, __real_logl, PreciseLog);
}

std::string SelectTranscendentals(const std::string& mode) {
  if (mode == "libm") {
    source = Source::Libm;
    return "";
  }
  if (mode == "mpfr") {
#ifdef CALDEOR_MPFR_TRANSCENDENTALS
    mpfr_set_emin(-16444);  // 2^-16445, the smallest x87 subnormal, is 0.5 x 2^-16444
    mpfr_set_emax(16384);
    source = Source::Mpfr;
    return "";
#else
    return "this build has no MPFR for an extended long double";
#endif
  }
  if (mode.starts_with("record=")) {
    record = std::fopen(mode.c_str() + 7, "w");
    if (record == nullptr) return "cannot write " + mode.substr(7);
    source = Source::Record;
    return "";
  }
  if (mode.starts_with("replay=")) {
    std::FILE* file = std::fopen(mode.c_str() + 7, "r");
    if (file == nullptr) return "cannot read " + mode.substr(7);
    char name[16], argument[32], result[32];
    int fields = 0;
    while ((fields = std::fscanf(file, "%15s %31s %31s", name, argument, result)) == 3) {
      replay[std::string(name) + " " + argument] = result;
    }
    const bool complete = fields == EOF;
    std::fclose(file);
    if (!complete) return mode.substr(7) + " is not a table of recorded results";
    source = Source::Replay;
    return "";
  }
  return "unknown source of transcendentals '" + mode + "' (libm, mpfr, record=FILE, replay=FILE)";
}
