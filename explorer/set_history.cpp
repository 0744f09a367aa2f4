// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/set_history.h"

#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>
#include <string_view>
#include <utility>
#include <vector>

namespace caldeor::explorer {

namespace {

// "name = value" lines of a set's text in their order; comments and blank lines have no name.
std::vector<std::pair<std::string, std::string>> Values(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
    std::string_view name = line.substr(0, equals);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    values.emplace_back(name, line.substr(equals + 1));
  }
  return values;
}

// The names of the values that differ between two sets, in the order of the newer.
QStringList ChangedNames(const std::string& before, const std::string& after) {
  const auto old = Values(before), now = Values(after);
  auto find = [](const auto& values, const std::string& name) {
    for (const auto& entry : values) {
      if (entry.first == name) return &entry.second;
    }
    return static_cast<const std::string*>(nullptr);
  };
  QStringList changed;
  for (const auto& [name, value] : now) {
    const std::string* was = find(old, name);
    if (was == nullptr || *was != value) changed << QString::fromStdString(name);
  }
  for (const auto& [name, value] : old) {
    if (find(now, name) == nullptr) changed << QString::fromStdString(name);
  }
  return changed;
}

}  // namespace

// One change of the set; the first redo is the change already made.
class SetStep : public TranslatedStep {
 public:
  SetStep(SetHistory* history, std::string before, std::string after, Name name)
      : TranslatedStep(std::move(name)),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)) {}

  void undo() override { history_->Restore(before_); }
  void redo() override {
    if (first_) {
      first_ = false;
      return;
    }
    history_->Restore(after_);
  }

 private:
  SetHistory* history_;
  std::string before_, after_;
  bool first_ = true;
};

SetHistory::SetHistory(Apply apply, QObject* parent)
    : QObject(parent), apply_(std::move(apply)), stack_(new QUndoStack(this)) {
  // Enough for a long afternoon of changes; each step holds two sets of about 300 bytes.
  stack_->setUndoLimit(1000);
  connect(stack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean) cleanText_ = text_;
  });
}

void SetHistory::Reset(const std::string& text) {
  stack_->clear();
  text_ = text;
  cleanText_ = text;
  stack_->setClean();
}

void SetHistory::Record(const std::string& text, TranslatedStep::Name name) {
  if (restoring_ || text == text_) return;
  if (!name) {
    name = [changed = ChangedNames(text_, text)] { return ChangeName(changed); };
  }
  std::string before = std::move(text_);
  text_ = text;
  stack_->push(new SetStep(this, std::move(before), text, std::move(name)));
}

void SetHistory::Retranslate() { RetranslateSteps(stack_); }

void SetHistory::MarkClean() {
  stack_->setClean();
  cleanText_ = text_;
}

void SetHistory::Restore(const std::string& text) {
  restoring_ = true;
  text_ = text;
  apply_(text);
  restoring_ = false;
}

QString SetHistory::ChangeName(const std::string& before, const std::string& after) {
  return ChangeName(ChangedNames(before, after));
}

QString SetHistory::ChangeName(const QStringList& changed) {
  if (changed.size() == 1) return tr("Change %1").arg(changed[0]);
  if (changed.size() == 2) return tr("Change %1 and %2").arg(changed[0], changed[1]);
  return tr("Change the set");
}

}  // namespace caldeor::explorer
