// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/pinned_cases.h"

#include <QCoreApplication>

#include "explorer/failure_text.h"
#include "study/case_table.h"

namespace caldeor::explorer {

namespace {

QString Caption(const QString& label, const BeamStudy& s) {
  const BeamConditions& c = s.conditions;
  return QCoreApplication::translate("PinnedCases", "%1: %2 W/m², %3 mm, %4 atm, %5 mrad")
      .arg(label)
      .arg(c.JQ)
      .arg(c.h * 1000)
      .arg(c.P)
      .arg(s.Teta * 1000);
}

}  // namespace

std::optional<PinnedCase> PinnedCases::Study(const std::string& set, QString* error) {
  try {
    PinnedCase pinned;
    static_cast<KeptCase&>(pinned) = StudyKeptCase(set);
    return pinned;
  } catch (const Failure& failure) {
    if (error) *error = FailureText(failure.Message());
  } catch (const std::exception& failure) {
    if (error) *error = QString::fromUtf8(failure.what());
  }
  return std::nullopt;
}

bool PinnedCases::Add(const std::string& set, QString* error) {
  std::optional<PinnedCase> pinned = Study(set, error);
  if (!pinned) return false;
  cases_.push_back(std::move(*pinned));
  Relabel();
  return true;
}

void PinnedCases::Remove(int i) {
  if (i < 0 || i >= static_cast<int>(cases_.size())) return;
  cases_.erase(cases_.begin() + i);
  Relabel();
}

void PinnedCases::Clear() { cases_.clear(); }

void PinnedCases::Relabel() {
  for (size_t i = 0; i < cases_.size(); ++i) {
    const QString label = QString::fromStdString(KeptCaseLabel(i));
    cases_[i].label = label;
    cases_[i].caption = Caption(label, cases_[i].study);
  }
}

QStringList PinnedCases::SetTexts() const {
  QStringList sets;
  for (const PinnedCase& pinned : cases_) sets << QString::fromStdString(pinned.set);
  return sets;
}

void PinnedCases::Restore(const QStringList& sets) {
  cases_.clear();
  for (const QString& set : sets) {
    if (auto pinned = Study(set.toStdString(), nullptr)) cases_.push_back(std::move(*pinned));
  }
  Relabel();
}

std::string PinnedCases::Csv() const {
  std::string csv = std::string(kCaseColumns) + "\n";
  for (const PinnedCase& pinned : cases_) {
    AppendCaseCsvRow(csv, pinned.study);
    csv += '\n';
  }
  return csv;
}

}  // namespace caldeor::explorer
