// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/run_texts.h"

#include <functional>
#include <map>

#include "commands/run_command.h"
#include "commands/text_boxes.h"
#include "model/run_state.h"

namespace caldeor {

namespace {

// The window's main page in memory, for one Run.
class MainPageTexts : public TextBoxes {
 public:
  std::string Text(std::string_view control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    texts_[std::string(control)] = std::string(text);
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace

RunTexts RunOnTexts(std::string_view flux, std::string_view height, std::string_view pressure,
                    std::string_view angle, const ModelParameters& parameters) {
  MainPageTexts boxes;
  boxes.SetText("Edit4", flux);
  boxes.SetText("Edit12", height);
  boxes.SetText("Edit16", pressure);
  boxes.SetText("Edit17", angle);
  RunState run;
  RunCommand(boxes, parameters, run, ".");
  return {boxes.Text("Edit4"),  boxes.Text("Edit12"), boxes.Text("Edit16"),
          boxes.Text("Edit17"), boxes.Text("Edit5"),  boxes.Text("Label26")};
}

}  // namespace caldeor
