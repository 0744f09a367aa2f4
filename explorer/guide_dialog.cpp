// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/guide_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace caldeor::explorer {

GuideDialog::GuideDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("guide"));

  auto* text = new QTextBrowser(this);
  text->setObjectName(QStringLiteral("guide_text"));

  text->setOpenExternalLinks(false);
  text_ = text;
  Retranslate();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  // Wide enough for a formula on one line, as tall as a small screen allows.
  resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 32);
}

void GuideDialog::Retranslate() {
  setWindowTitle(tr("Caldeor Explorer Guide"));
  text_->setAccessibleName(tr("Guide"));
  text_->setHtml(GuideHtml());
}

void GuideDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

QString GuideDialog::GuideHtml() {
  return tr(
      "<h2>Caldeor Explorer</h2>"
      "<p>A light beam leaves its source at the height <i>h</i> above a heated floor, slanting "
      "down at the angle <i>Teta</i> below the horizontal. The warm air near the floor bends it: "
      "either the beam still reaches the floor, or it turns before the floor and goes on to the "
      "wall. Type a heat flux, a height, a pressure and an angle; every value counts once it is "
      "entered (Return, leaving the box, the arrow keys or the wheel), and each box then shows "
      "the value a Run stores.</p>"

      "<h3>The plots</h3>"
      "<ul>"
      "<li><b>Beam from its source</b>: the beam's height in millimetres against the distance "
      "from its source in metres, with the floor, the turning point, the wall when one is set, "
      "and dashed the straight line the beam would follow in air of one temperature. The title "
      "says where the beam ends.</li>"
      "<li><b>Air above the floor</b>: the air's temperature (bottom axis) and its refractivity "
      "(n&nbsp;−&nbsp;1 in millionths, top axis) against the height, from the floor to a little "
      "above the beam, with the beam's height dashed and the turning height dotted.</li>"
      "<li><b>Critical angle against the flux</b>: at the current height and pressure, the "
      "angle above which the beam reaches the floor, for every flux from 0 to 1000 W/m². Above "
      "the curve the beam reaches the floor; below it, it is bent back to the wall. The point "
      "is the current case. A click in the plot, or its arrow keys, sets the flux and the "
      "angle.</li>"
      "</ul>"

      "<h3>The model in words</h3>"
      "<ul>"
      "<li>The floor's surface temperature <i>Ts</i> is the far air's temperature <i>T0</i> "
      "plus the flux divided by the heat-transfer coefficient: Ts = T0 + JQ / alpha.</li>"
      "<li>The air follows a reference profile of two decaying exponentials over <i>T0</i>: at "
      "a height <i>s</i> of that profile the air is T0 + hAa·exp(−s / hDa) + hAb·exp(−s / hDb). "
      "The floor sits where the profile is as warm as the floor itself; that offset "
      "<i>z0</i> is found by bisection, 31 halvings of the bracket −5 … 10 m. The air at the "
      "height <i>h</i> above the floor has the profile's temperature at h + z0.</li>"
      "<li>The refractive index falls as the air warms: n = 1 + (a·P + b·P²) / T, with the "
      "pressure <i>P</i> in atm and the temperature <i>T</i> in K.</li>"
      "<li>Along a ray in layered air, n·cos(angle) stays the same. The beam therefore turns "
      "before the floor, and hits the wall, when nh·cos(Teta) is larger than ns, the index at "
      "the floor; otherwise it hits the floor. A factor of 1 + 10⁻¹⁴ on the cosine makes the "
      "equal case, a level beam in air of one temperature, count as the wall.</li>"
      "</ul>"

      "<h3>The readouts</h3>"
      "<ul>"
      "<li><b>Ts</b> and <b>Air at the beam (Th)</b>: the floor's and the beam's air "
      "temperatures.</li>"
      "<li><b>nh</b> and <b>ns</b>: the refractive indices at the beam and at the floor.</li>"
      "<li><b>Outcome</b>: the sentence the Caldeor window shows for the same case.</li>"
      "<li><b>Critical grid angle</b>: the smallest angle a Run accepts (a multiple of "
      "10⁻⁵ rad) at which the beam reaches the floor; none when even 0.05 rad is bent "
      "back.</li>"
      "<li><b>Critical angle θc</b>: the angle at which nh·cos(θc) equals ns exactly; "
      "<b>Margin</b> is the beam's angle minus θc, negative when the beam is bent back.</li>"
      "<li><b>Turning height</b> and <b>Distance to the turning point</b>: where a bent-back "
      "beam is lowest. <b>Distance to the floor</b>: where a beam that reaches the floor "
      "meets it. <b>At the wall</b>: the height at which the beam meets the wall, when one is "
      "set.</li>"
      "</ul>"
      "<p>Main values carry 15 significant digits, as the Caldeor window writes numbers; the "
      "grey column repeats them in other units with six. The choosers beside the angle and the "
      "pressure, and above the readouts, set the units a value is typed and shown in; files "
      "always hold the Run's own: rad, atm and K.</p>"

      "<h3>Calibration and files</h3>"
      "<p>The calibration panel holds the model's ten parameters. A value that is not a number "
      "is marked and changes nothing. File ▸ Save writes the set, parameters and inputs, in "
      "the format <tt>caldeor-cli --params</tt> reads; Edit ▸ Undo takes back any change.</p>");
}

}  // namespace caldeor::explorer
