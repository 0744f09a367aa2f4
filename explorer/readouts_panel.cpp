// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/readouts_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>

#include "explorer/tone_label.h"

namespace caldeor::explorer {

ReadoutsPanel::ReadoutsPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("readouts"));
  auto* grid = new QGridLayout(this);
  temperatures_ = new QComboBox(this);
  temperatures_->setObjectName(QStringLiteral("temperature_unit"));

  temperatures_->addItem(QStringLiteral("K"));
  temperatures_->addItem(QStringLiteral("°C"));
  connect(temperatures_, &QComboBox::currentIndexChanged, this,
          &ReadoutsPanel::TemperaturesChanged);
  auto* unitLabel = new QLabel(this);
  unitLabel->setBuddy(temperatures_);
  grid->addWidget(unitLabel, 0, 0);
  grid->addWidget(temperatures_, 0, 1, Qt::AlignLeft);
  const QList<Readout> rows = SampleReadouts();
  int row = 1;
  for (const Readout& readout : rows) {
    auto* caption = new QLabel(this);
    auto* value = new QLabel(kNotApplicable, this);
    value->setObjectName(QStringLiteral("readout_") + readout.key);
    // Plain, unselectable text: a selectable label keeps a whole text document to lay out
    // again at every change. Edit > Copy readouts gives them all as text.
    value->setTextFormat(Qt::PlainText);
    auto* extra = new QLabel(this);
    extra->setObjectName(QStringLiteral("readout_") + readout.key + QStringLiteral("_units"));

    extra->setTextFormat(Qt::PlainText);
    extra->setForegroundRole(QPalette::PlaceholderText);
    caption->setBuddy(value);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    grid->addWidget(extra, row, 2);
    labels_.insert(readout.key, {value, extra});
    captions_.insert(readout.key, caption);
    ++row;
  }
  grid->setColumnStretch(1, 1);
  failure_ = new ToneLabel(Tone::Error, this);
  failure_->setObjectName(QStringLiteral("failure"));

  failure_->hide();
  grid->addWidget(failure_, row, 0, 1, 3);
  texts_.Add([this, unitLabel] {
    if (titled_) setTitle(tr("Readouts"));
    temperatures_->setAccessibleName(tr("Unit of the temperatures"));
    temperatures_->setAccessibleDescription(tr("Unit of the temperatures"));
    unitLabel->setText(tr("&Temperatures in"));
    failure_->setAccessibleName(tr("Failure"));
    for (const Readout& readout : SampleReadouts()) {
      captions_.value(readout.key)->setText(readout.caption);
      auto [value, extra] = labels_.value(readout.key);
      value->setAccessibleName(readout.caption);
      extra->setAccessibleName(tr("%1, other units").arg(readout.caption));
    }
  });
}

// The captions come from the readouts of any case; a study of the start values gives them.
QList<Readout> ReadoutsPanel::SampleReadouts() const {
  const BeamStudy sample;
  return StudyReadouts(sample, locale());
}

void ReadoutsPanel::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) texts_.Apply();
}

void ReadoutsPanel::Show(const QList<Readout>& readouts, const QString& failure) {
  // Each label is given its text once: a label whose text stays is not drawn again.
  QHash<QString, const Readout*> shown;
  for (const Readout& readout : readouts) shown.insert(readout.key, &readout);
  for (auto it = labels_.begin(); it != labels_.end(); ++it) {
    const Readout* readout = shown.value(it.key());
    it->first->setText(readout ? readout->value : kNotApplicable);
    it->second->setText(readout ? readout->extra : QString());
    // Read out with the caption as its name: the value, and the other units after it.
    const QString reading = !readout ? kNotApplicable
                            : readout->extra.isEmpty()
                                ? readout->value
                                : tr("%1, %2").arg(readout->value, readout->extra);
    if (it->first->accessibleDescription() != reading) it->first->setAccessibleDescription(reading);
  }
  failure_->setText(failure);
  failure_->setVisible(!failure.isEmpty());
  // The columns follow the new texts now. Left to the event loop, which paints first, the new
  // texts would be drawn once in the old columns and then again in the new ones.
  layout()->activate();
}

void ReadoutsPanel::ShowLongestTexts() {
  for (auto labels : std::as_const(labels_)) {
    labels.first->setText(QStringLiteral("-0.000133807095586722 rad"));
    labels.second->setText(QStringLiteral("-0.0133807 mrad = -0.000766658°"));
  }
}

TemperatureUnit ReadoutsPanel::Temperatures() const {
  return temperatures_->currentIndex() == 1 ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
}

void ReadoutsPanel::SetTemperatures(TemperatureUnit unit) {
  temperatures_->setCurrentIndex(unit == TemperatureUnit::Celsius ? 1 : 0);
}

}  // namespace caldeor::explorer
