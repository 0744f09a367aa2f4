#include "study/beam_study.h"

#include <stdexcept>

// Placeholder until the study lands.
BeamConditions StudyConditions(std::string_view, std::string_view, std::string_view,
                               const ModelParameters&) {
  throw std::logic_error("not built yet");
}
BeamStudy StudyAngle(const BeamConditions&, std::string_view, const ModelParameters&,
                     std::optional<double>) {
  throw std::logic_error("not built yet");
}
BeamStudy StudyCase(std::string_view, std::string_view, std::string_view, std::string_view,
                    const ModelParameters&, std::optional<double>) {
  throw std::logic_error("not built yet");
}
std::vector<PathPoint> BeamPath(const BeamStudy&, const ModelParameters&) {
  throw std::logic_error("not built yet");
}
