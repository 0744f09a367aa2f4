// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace caldeor::explorer {

// The texts a panel gives its widgets, set once when added and again at every Apply, so that
// a change of language reaches every one of them:
//   texts_.Add([=] { caption->setText(tr("Heat flu&x JQ")); });  // ... later texts_.Apply();
class Retranslation {
 public:
  void Add(std::function<void()> set) {
    set();
    sets_.push_back(std::move(set));
  }
  void Apply() const {
    for (const auto& set : sets_) set();
  }

 private:
  std::vector<std::function<void()>> sets_;
};

}  // namespace caldeor::explorer
