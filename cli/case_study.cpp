// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/case_study.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/message_text.h"
#include "study/beam_study.h"
#include "study/failure.h"
#include "study/ordered_pipeline.h"

namespace caldeor::cli {

namespace {

constexpr int64_t kTriplesPerChunk = 64;
constexpr int64_t kCasesPerChunk = 1024;

struct ConditionsResult {
  std::optional<BeamConditions> conditions;
  std::string error;
  // Every case on this triple fails: its flux, height or pressure was refused, or the
  // arithmetic after them failed (which a case reports once its angle is read).
  bool Fails() const { return !conditions || conditions->failure != nullptr; }
};

int64_t ChunkCount(int64_t count, int64_t perChunk) { return (count + perChunk - 1) / perChunk; }

ConditionsResult StudyTriple(const CaseSource& source, int64_t t,
                             const ModelParameters& parameters) {
  ConditionsResult result;
  const auto texts = source.TripleTexts(t);
  try {
    result.conditions = StudyConditions(texts[0], texts[1], texts[2], parameters);
  } catch (const Failure& failure) {
    result.error = ShownMessage(failure.Message());
  }
  return result;
}

// Case i of source on top of its triple's conditions.
void StudyRow(const CaseSource& source, const std::vector<ConditionsResult>& triples, int64_t i,
              const ModelParameters& parameters, std::optional<double> wallDistance,
              CaseResult& row) {
  row.study.reset();
  const auto fail = [&](const std::string& message) {
    row.inputs = source.InputTexts(i);
    row.error = ShownMessage(message);
  };
  // As in a Run, the flux, height and pressure are read before the angle: their refusal is
  // the row's even when the angle is bad too.
  const int64_t t = source.TripleOf(i);
  const ConditionsResult* triple = t >= 0 ? &triples[static_cast<size_t>(t)] : nullptr;
  if (triple != nullptr && !triple->conditions) {
    fail(triple->error);
  } else if (auto early = source.EarlyError(i)) {
    fail(*early);
  } else {
    try {
      row.study = StudyAngle(*triple->conditions, source.AngleText(i), parameters, wallDistance);
    } catch (const Failure& failure) {
      fail(failure.Message());
    }
  }
}

// A chunk of rows, formatted on one worker thread.
struct Chunk {
  std::string text;
  int64_t rows = 0;
  std::vector<std::pair<std::string, std::string>> failures;  // case name, message
};

void Format(const CaseWriter& writer, Chunk& chunk, bool first, const CaseResult& row) {
  writer.AppendRow(chunk.text, row, first);
  ++chunk.rows;
}

// The conditions a worker computed lately, so that an input whose triples repeat across
// batches (a flux that varies fastest, say) studies each of them about once per worker rather
// than once per batch. Bounded.
class TripleCache {
 public:
  struct Hash {
    size_t operator()(const std::array<std::string, 3>& texts) const {
      size_t hash = 0;
      for (const std::string& text : texts) hash = hash * 1000003 ^ std::hash<std::string>()(text);
      return hash;
    }
  };

  const ConditionsResult& Study(const CaseSource& source, int64_t t,
                                const ModelParameters& parameters) {
    std::array<std::string, 3> texts = source.TripleTexts(t);
    if (const auto found = results_.find(texts); found != results_.end()) return found->second;
    if (results_.size() >= kMaxTriples) results_.clear();
    return results_.emplace(std::move(texts), StudyTriple(source, t, parameters)).first->second;
  }

 private:
  static constexpr size_t kMaxTriples = 4096;
  std::unordered_map<std::array<std::string, 3>, ConditionsResult, Hash> results_;
};

// The caches of one run, one lent to each batch being studied, so there are no more of them
// than batches studied at a time and no lock is held while one is used. They belong to the run,
// not to the worker threads: a thread_local cache would be destroyed as its thread ends, which
// MinGW's emulated thread-local storage does after it has freed the cache's memory.
class TripleCaches {
 public:
  class Lease {
   public:
    explicit Lease(TripleCaches& caches) : caches_(caches), cache_(caches.Take()) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { caches_.Give(std::move(cache_)); }
    TripleCache& operator*() const { return *cache_; }

   private:
    TripleCaches& caches_;
    std::unique_ptr<TripleCache> cache_;
  };

 private:
  std::unique_ptr<TripleCache> Take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        std::unique_ptr<TripleCache> cache = std::move(idle_.back());
        idle_.pop_back();
        return cache;
      }
    }
    return std::make_unique<TripleCache>();
  }
  void Give(std::unique_ptr<TripleCache> cache) {
    std::lock_guard lock(mutex_);
    try {
      idle_.push_back(std::move(cache));
    } catch (const std::bad_alloc&) {
      // Out of memory for the list: the cache goes, and a later batch starts a new one.
    }
  }

  std::mutex mutex_;
  std::vector<std::unique_ptr<TripleCache>> idle_;
};

}  // namespace

int64_t StudySweep(const SweepSource& source, const ModelParameters& parameters,
                   std::optional<double> wallDistance, CaseWriter& writer, unsigned threads,
                   const FailureReport& report, const ProgressReport& progress) {
  std::vector<ConditionsResult> triples;
  triples.reserve(static_cast<size_t>(source.TripleCount()));
  const auto studyTriples = [&](int64_t chunk) {
    std::vector<ConditionsResult> results;
    const int64_t end = std::min(source.TripleCount(), (chunk + 1) * kTriplesPerChunk);
    for (int64_t t = chunk * kTriplesPerChunk; t < end; ++t) {
      results.push_back(StudyTriple(source, t, parameters));
    }
    return results;
  };
  const auto keepTriples = [&](std::vector<ConditionsResult>& results) {
    for (ConditionsResult& result : results) triples.push_back(std::move(result));
  };
  RunOrdered<std::vector<ConditionsResult>>(ChunkCount(source.TripleCount(), kTriplesPerChunk),
                                            threads, studyTriples, keepTriples);
  writer.Begin(std::any_of(triples.begin(), triples.end(),
                           [](const ConditionsResult& t) { return t.Fails(); }));

  const auto studyChunk = [&](int64_t chunk) {
    Chunk result;
    CaseResult row;
    const int64_t begin = chunk * kCasesPerChunk;
    const int64_t end = std::min(source.CaseCount(), begin + kCasesPerChunk);
    for (int64_t i = begin; i < end; ++i) {
      StudyRow(source, triples, i, parameters, wallDistance, row);
      Format(writer, result, i == 0, row);
      if (row.study) continue;
      // Each failing triple of a sweep is named once, not once per angle.
      const int64_t t = source.TripleOf(i);
      const bool tripleFails = triples[static_cast<size_t>(t)].Fails();
      result.failures.emplace_back(tripleFails ? source.TripleName(t) : source.CaseName(i),
                                   row.error);
    }
    return result;
  };
  std::string lastNamed;
  int64_t failed = 0;
  int64_t written = 0;
  const auto write = [&](Chunk& chunk) {
    for (const auto& [name, message] : chunk.failures) {
      ++failed;
      // A triple's rows follow each other: naming it again is needed only after another.
      if (name == lastNamed) continue;
      lastNamed = name;
      report(name + ": " + message);
    }
    writer.WriteFormatted(chunk.text, chunk.rows);
    written += chunk.rows;
    if (progress) progress(written);
  };
  RunOrdered<Chunk>(ChunkCount(source.CaseCount(), kCasesPerChunk), threads, studyChunk, write);
  writer.End();
  return failed;
}

int64_t StudyInput(InputReader& reader, const ModelParameters& parameters,
                   std::optional<double> wallDistance, CaseWriter& writer, unsigned threads,
                   const FailureReport& report, const ProgressReport& progress) {
  // The first batch is read before any output, so a malformed start of the file gives none.
  std::optional<InputBatch> first = reader.NextBatch();
  writer.Begin(true);
  const auto produce = [&]() -> std::optional<InputBatch> {
    if (first) return std::exchange(first, std::nullopt);
    return reader.NextBatch();
  };
  // A batch on one worker: its distinct triples once each, then its rows.
  TripleCaches caches;
  const auto studyBatch = [&](InputBatch& batch) {
    const TripleCaches::Lease lease(caches);
    TripleCache& cache = *lease;
    std::vector<ConditionsResult> triples;
    triples.reserve(static_cast<size_t>(batch.TripleCount()));
    for (int64_t t = 0; t < batch.TripleCount(); ++t) {
      triples.push_back(cache.Study(batch, t, parameters));
    }
    Chunk result;
    CaseResult row;
    for (int64_t i = 0; i < batch.CaseCount(); ++i) {
      StudyRow(batch, triples, i, parameters, wallDistance, row);
      Format(writer, result, batch.FirstCase() + i == 0, row);
      if (!row.study) result.failures.emplace_back(batch.CaseName(i), row.error);
    }
    return result;
  };
  int64_t failed = 0;
  int64_t written = 0;
  const auto write = [&](Chunk& chunk) {
    for (const auto& [name, message] : chunk.failures) {
      ++failed;
      report(name + ": " + message);
    }
    writer.WriteFormatted(chunk.text, chunk.rows);
    written += chunk.rows;
    if (progress) progress(written);
  };
  RunOrderedStream<InputBatch>(threads, produce, studyBatch, write);
  writer.End();
  return failed;
}

}  // namespace caldeor::cli
