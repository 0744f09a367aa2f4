// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/eye_view_dialog.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cstring>

#include "explorer/failure_text.h"
#include "explorer/file_access.h"
#include "explorer/inputs_panel.h"
#include "explorer/transfer_chart.h"
#include "explorer/translated_step.h"
#include "explorer/unit_spin_box.h"
#include "study/view_table.h"

namespace caldeor::explorer {

namespace {

// Draws a target on a wall as an eye sees it through the air, beside the transfer curve of the
// same rays, and lets the field and target be edited with undo. An edit in a control becomes an
// EyeViewChange on the dialog's own stack; pushing it runs redo(), which calls Apply(), and that
// stores the settings, refreshes the controls and redraws. ShowCase() and a newly opened picture
// reach Redraw() without storing the air, wall or pixels in a step. Redraw() leaves either a field
// and a picture or a message saying why there is none, and the exports write that last result or
// fail with that message.
constexpr double kMilli = 1000;

QDoubleSpinBox* SpinBox(double low, double high, int decimals, const QString& suffix,
                        const QString& name) {
  auto* box = new QDoubleSpinBox;
  box->setRange(low, high);
  box->setDecimals(decimals);
  box->setSuffix(suffix);
  box->setObjectName(name);
  box->setKeyboardTracking(false);
  return box;
}

}  // namespace

// One change of the field or the target; editing the same box again merges into it.
class EyeViewChange : public TranslatedStep {
 public:
  // The control number tells which box made the change: 1 to 5 for the edited controls, 0 for a
  // change through Change(). The step's name is passed as a function so that it can be looked up
  // again when the language changes.
  EyeViewChange(EyeViewDialog* dialog, const EyeViewDialog::Settings& before,
                const EyeViewDialog::Settings& after, int control)
      : TranslatedStep([] { return EyeViewDialog::tr("Change the eye's view"); }),
        dialog_(dialog),
        before_(before),
        after_(after),
        control_(control) {}
  // Each step holds the whole settings before and after, so undo and redo need no knowledge of
  // which value changed.
  void undo() override { dialog_->Apply(before_); }
  void redo() override { dialog_->Apply(after_); }
  int id() const override { return control_; }
  // QUndoStack offers only a step with the same id, so the cast holds as long as this stack takes
  // no other kind of command. before_ stays that of the first edit: going from 2.5 to 2.6 to 2.8 m
  // in the height box leaves one step, and undoing it returns to 2.5.
  bool mergeWith(const QUndoCommand* other) override {
    after_ = static_cast<const EyeViewChange*>(other)->after_;
    return true;
  }

 private:
  EyeViewDialog* dialog_;
  EyeViewDialog::Settings before_, after_;
  int control_;
};

// The controls get their ranges and items before their signals are connected, so setting them up
// puts nothing on the undo stack.
EyeViewDialog::EyeViewDialog(QWidget* parent) : QDialog(parent), undo_(new QUndoStack(this)) {
  setObjectName(QStringLiteral("eye_view"));
  setAcceptDrops(true);

  // The field's angles in the explorer's units, the values in rad.
  for (UnitSpinBox** box : {&from_, &to_}) {
    *box = new UnitSpinBox(AngleUnits());
    (*box)->setRange(-1.5, 1.5);
    (*box)->setDecimals(6);
    (*box)->setSingleStep(0.0005);
    (*box)->setKeyboardTracking(false);
  }
  from_->setObjectName(QStringLiteral("view_from"));
  to_->setObjectName(QStringLiteral("view_to"));
  SetAngleUnit(1);
  kind_ = new QComboBox;
  kind_->setObjectName(QStringLiteral("view_target"));
  // The items start empty and get their texts from the function given to texts_. Their index is
  // cast to TargetKind and back, so their order must follow the enum's values.
  kind_->addItems({QString(), QString(), QString()});
  targetHeight_ = SpinBox(0.001, 1000, 3, QStringLiteral(" m"), QStringLiteral("view_height"));
  stripe_ = SpinBox(0.0001, 100, 4, QStringLiteral(" m"), QStringLiteral("view_stripe"));
  auto* open = new QPushButton;
  open->setObjectName(QStringLiteral("view_open"));
  auto* savePicture = new QPushButton;
  auto* saveRays = new QPushButton;

  auto* form = new QFormLayout;
  QList<QLabel*> captions;
  for (int i = 0; i < 5; ++i) captions << new QLabel;
  form->addRow(captions[0], from_);
  form->addRow(captions[1], to_);
  form->addRow(captions[2], kind_);
  form->addRow(QString(), open);
  form->addRow(captions[3], targetHeight_);
  form->addRow(captions[4], stripe_);
  captions[0]->setBuddy(from_);
  captions[1]->setBuddy(to_);
  captions[2]->setBuddy(kind_);
  captions[3]->setBuddy(targetHeight_);
  captions[4]->setBuddy(stripe_);
  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("view_summary"));
  summary_->setWordWrap(true);
  form->addRow(summary_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(savePicture);
  buttons->addWidget(saveRays);
  form->addRow(buttons);

  image_ = new QLabel;
  image_->setObjectName(QStringLiteral("view_picture"));
  image_->setMinimumSize(kColumns, kRows);
  // The picture is scaled to the room it is given, so it asks for none beyond its minimum.
  image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  image_->setAlignment(Qt::AlignCenter);

  transfer_ = new TransferChart;
  transfer_->setObjectName(QStringLiteral("transfer_plot"));

  auto* views = new QVBoxLayout;
  // The curve takes more of the height: its titles and legend stand around its plot.
  views->addWidget(image_, 1);
  views->addWidget(transfer_, 2);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(views, 1);
  // The local buttons and captions are captured by value because this function outlives the
  // constructor: changeEvent() runs it again for a new language.
  texts_.Add([=, this] {
    setWindowTitle(tr("What the eye sees"));
    kind_->setItemText(0, tr("Stripes"));
    kind_->setItemText(1, tr("Checkerboard"));
    kind_->setItemText(2, tr("Picture"));
    open->setText(tr("&Open picture…"));
    savePicture->setText(tr("Export &PNG…"));
    saveRays->setText(tr("Export rays as &CSV…"));
    captions[0]->setText(tr("Top row's angle:"));
    captions[1]->setText(tr("Bottom row's angle:"));
    captions[2]->setText(tr("Target:"));
    captions[3]->setText(tr("Target height:"));
    captions[4]->setText(tr("Stripe:"));
    image_->setAccessibleName(tr("What the eye sees"));
  });

  // The dialog has no menu, so the actions are added to the dialog itself, which makes their
  // shortcuts work in it.
  QAction* undo = undo_->createUndoAction(this);
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = undo_->createRedoAction(this);
  redo->setShortcut(QKeySequence::Redo);
  addAction(undo);
  addAction(redo);

  // An edit does not write settings_ itself. push() calls redo() at once, and Apply() stores the
  // new settings. Signals raised while ShowSettings() fills the controls are ignored, and an edit
  // that leaves the settings equal makes no step.
  const auto edited = [this](int control, auto change) {
    if (showing_) return;
    Settings next = settings_;
    change(next);
    if (next == settings_) return;
    undo_->push(new EyeViewChange(this, settings_, next, control));
  };
  connect(from_, &QDoubleSpinBox::valueChanged, this,
          [=](double v) { edited(1, [v](Settings& s) { s.from = v; }); });
  connect(to_, &QDoubleSpinBox::valueChanged, this,
          [=](double v) { edited(2, [v](Settings& s) { s.to = v; }); });
  connect(kind_, &QComboBox::currentIndexChanged, this,
          [=](int i) { edited(3, [i](Settings& s) { s.kind = static_cast<TargetKind>(i); }); });
  connect(targetHeight_, &QDoubleSpinBox::valueChanged, this,
          [=](double v) { edited(4, [v](Settings& s) { s.targetHeight = v; }); });
  connect(stripe_, &QDoubleSpinBox::valueChanged, this,
          [=](double v) { edited(5, [v](Settings& s) { s.stripe = v; }); });
  connect(open, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a picture"), QString(),
                                                      tr("Pictures (*.png *.jpg *.jpeg *.bmp)"));
    QString error;
    if (!path.isEmpty() && !OpenTargetPicture(path, &error))
      QMessageBox::warning(this, windowTitle(), error);
  });
  connect(savePicture, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the picture"), QStringLiteral("view.png"), QStringLiteral("PNG (*.png)"));
    QString error;
    if (!path.isEmpty() && !ExportPicture(NativePath(path), &error))
      QMessageBox::warning(this, windowTitle(), error);
  });
  connect(saveRays, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the rays"), QStringLiteral("rays.csv"), QStringLiteral("CSV (*.csv)"));
    QString error;
    if (!path.isEmpty() && !ExportRaysCsv(NativePath(path), &error))
      QMessageBox::warning(this, windowTitle(), error);
  });
  // No case has been given yet, so this first drawing shows the message for a missing case.
  ShowSettings();
  Redraw();
  // Room beside the settings for the picture and for the curve with its titles and legend in
  // full, in the longest language, within the screen the dialog opens on.
  const QFontMetrics font = fontMetrics();
  // The minimum size is applied last and wins over the screen limit. With characters 7 wide and 17
  // high the wish is 1050 x 816; a screen with 1280 x 800 available allows 1152 x 720, so the
  // dialog opens at 1050 x 720 unless its minimum is larger.
  const QSize room = screen()->availableSize() * 0.9;
  resize(QSize(font.averageCharWidth() * 150, font.height() * 48)
             .boundedTo(room)
             .expandedTo(minimumSizeHint()));
}

// The case belongs to the caller and not to this dialog's undo stack. Both values may be empty,
// and Redraw() then says which one it lacks.
void EyeViewDialog::ShowCase(const std::optional<RayAir>& air, std::optional<double> wallDistance) {
  air_ = air;
  wall_ = wallDistance;
  Redraw();
}

void EyeViewDialog::SetAngleUnit(int index) {
  from_->SetUnitIndex(index);
  to_->SetUnitIndex(index);
}

// Control number 0 differs from those of the boxes, so this step is never merged into an edit made
// in one of them.
void EyeViewDialog::Change(const Settings& settings) {
  if (settings == settings_) return;
  undo_->push(new EyeViewChange(this, settings_, settings, 0));
}

// The controls are refreshed before drawing because Redraw() reads the target's name from kind_
// for the picture's description.
void EyeViewDialog::Apply(const Settings& settings) {
  settings_ = settings;
  ShowSettings();
  Redraw();
}

// Setting a control emits the same signal as a user's edit, so showing_ is held for the whole
// update; without it an undo would push new steps. It also keeps a rounded display from flowing
// back: a height of 2.5004 m shows as 2.500 while settings_ keeps its value.
void EyeViewDialog::ShowSettings() {
  showing_ = true;
  from_->setValue(settings_.from);
  to_->setValue(settings_.to);
  kind_->setCurrentIndex(static_cast<int>(settings_.kind));
  targetHeight_->setValue(settings_.targetHeight);
  stripe_->setValue(settings_.stripe);
  stripe_->setEnabled(settings_.kind != TargetKind::Picture);
  showing_ = false;
}

// A refused or unreadable file leaves the earlier picture and the settings as they were, since
// both are changed only after the image has been read.
bool EyeViewDialog::OpenTargetPicture(const QString& path, QString* error) {
  QImageReader reader(path);
  // The size is asked for before read(), so a picture reported as too large is refused without
  // decoding it. The product is taken in 64 bits so that it cannot overflow an int.
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
                         qint64{size.width()} * size.height() > kMaxPicturePixels)) {
    if (error)
      *error = tr("Cannot take %1: it has %2 x %3 pixels; a target has at most %4 a "
                  "side")
                   .arg(QFileInfo(path).fileName())
                   .arg(size.width())
                   .arg(size.height())
                   .arg(kMaxPictureSide);
    return false;
  }
  // Converting a null image gives a null image again, so the one check below also catches a failed
  // read.
  const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
  if (image.isNull()) {
    if (error)
      *error = tr("Cannot read %1: %2").arg(QFileInfo(path).fileName(), reader.errorString());
    return false;
  }
  ViewTarget target;
  target.kind = TargetKind::Picture;
  target.columns = image.width();
  target.rows = image.height();
  target.rgb.resize(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 3);
  // QImage pads each scan line to a multiple of 4 bytes, while the target's rows are packed, so
  // they are copied one by one. At 5 pixels wide a row has 15 bytes of colour in a 16-byte line,
  // and row 2 starts at byte 30 of the target.
  for (int r = 0; r < image.height(); ++r) {
    std::memcpy(target.rgb.data() + static_cast<size_t>(r) * static_cast<size_t>(image.width()) * 3,
                image.constScanLine(r), static_cast<size_t>(image.width()) * 3);
  }
  // The pixels must be in place before Change(), which draws at once. They are not part of
  // Settings, so undoing the step brings back the former target kind and not a former picture.
  picturedTarget_ = std::move(target);
  Settings next = settings_;
  next.kind = TargetKind::Picture;
  // When a picture is already the target, Change() would see equal settings and return without
  // drawing, so the new pixels are drawn directly.
  if (next == settings_) {
    Redraw();
  } else {
    Change(next);
  }
  return true;
}

QString EyeViewDialog::Message() const { return message_; }

// The last result is cleared first, so a case that cannot be drawn never leaves an old picture or
// field to be shown or exported.
void EyeViewDialog::Redraw() {
  message_.clear();
  field_.reset();
  picture_ = QImage();
  if (!air_) {
    message_ = tr("No case to look through.");
  } else if (!wall_) {
    message_ = tr("Set a wall to see a picture on it.");
  } else if (settings_.kind == TargetKind::Picture && picturedTarget_.rgb.empty()) {
    message_ = tr("Open or drop a picture for the target.");
  }
  if (message_.isEmpty()) {
    try {
      // The field is traced with as many rays as the picture has rows, over the same angles, so
      // the curve and the picture cover the same view.
      field_ = TraceField(*air_, settings_.from, settings_.to, kRows, wall_);
      // The stored picture supplies only pixels and their dimensions; height and stripe come from
      // the current settings, so editing the height does not require opening the file again.
      ViewTarget target = settings_.kind == TargetKind::Picture ? picturedTarget_ : ViewTarget{};
      target.kind = settings_.kind;
      target.height = settings_.targetHeight;
      target.stripe = settings_.stripe;
      const ViewPicture view =
          RenderView(*air_, *wall_, settings_.from, settings_.to, kColumns, kRows,
                     DefaultWidthField(settings_.from, settings_.to, kColumns, kRows), target);
      // This QImage only refers to view's buffer, which ends with the block, so copy() is needed
      // to give picture_ its own pixels. The row length is passed because the rows are packed
      // without padding.
      picture_ =
          QImage(view.rgb.data(), view.width, view.height, view.width * 3, QImage::Format_RGB888)
              .copy();
    } catch (const Failure& failure) {
      // The field may already be set when the rendering fails, so it is dropped too. picture_ is
      // still null here, as it is assigned last.
      message_ = FailureText(failure.Message());
      field_.reset();
    }
  }
  // Angles are kept in rad and shown in mrad: a vanishing line at 0.0125 rad reads 12.5.
  if (field_) {
    transfer_->ShowField(*field_);
    QString text;
    text += field_->vanishingLine
                ? tr("Vanishing line: %1 mrad.")
                      .arg(locale().toString(*field_->vanishingLine * kMilli, 'g', 6))
                : tr("No ray meets the floor.");
    if (field_->lowestHeight)
      text += ' ' + tr("Lowest wall height seen: %1 m.")
                        .arg(locale().toString(*field_->lowestHeight, 'g', 6));
    text += ' ' + tr("Inverted bands: %1.").arg(field_->invertedBands.size());
    summary_->setText(text);
  } else {
    transfer_->ShowFailure(message_);
    summary_->setText(message_);
  }
  // A screen reader is told what the picture shows: the target, where the rows look, and the
  // summary's findings.
  image_->setAccessibleDescription(
      picture_.isNull()
          ? message_
          : tr("%1 on the wall at %2 m, between %3 and %4 mrad below the horizontal. %5")
                .arg(kind_->currentText(), locale().toString(*wall_, 'g', 6),
                     locale().toString(settings_.from * kMilli, 'g', 6),
                     locale().toString(settings_.to * kMilli, 'g', 6), summary_->text()));
  ShowPicture();
}

// Scaling starts from picture_ each time, not from the pixmap on show, so repeated resizing does
// not blur it further. The shape is kept: a 320 x 240 picture in a 640 x 300 label becomes 400 x
// 300.
void EyeViewDialog::ShowPicture() {
  if (picture_.isNull()) {
    image_->setPixmap({});
    image_->setText(message_);
    return;
  }
  image_->setPixmap(QPixmap::fromImage(picture_).scaled(image_->size(), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
}

// A new size only rescales the finished picture; no ray is traced again.
void EyeViewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShowPicture();
}

// The file gets the picture at its rendered size, whatever the dialog's size. Without a picture,
// message_ holds the reason and goes into the error.
bool EyeViewDialog::ExportPicture(const QByteArray& path, QString* error) const {
  if (picture_.isNull()) {
    if (error) *error = tr("Cannot write %1: %2").arg(ShownName(path), message_);
    return false;
  }
  return WriteWholeFile(
      path, [this](QIODevice& file) { return picture_.save(&file, "PNG"); }, error);
}

bool EyeViewDialog::ExportRaysCsv(const QByteArray& path, QString* error) const {
  if (!field_) {
    if (error) *error = tr("Cannot write %1: %2").arg(ShownName(path), message_);
    return false;
  }
  return WriteWholeFile(path, QByteArray::fromStdString(ViewCsv(*field_)), error);
}

// The item texts are renewed before Redraw(), which puts the target's name into the description.
// Redraw() is needed as well because the message and the summary are stored as finished text in
// the former language.
void EyeViewDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    texts_.Apply();
    RetranslateSteps(undo_);
    Redraw();
  }
}

// Any dragged URL is welcomed here; whether it is a local file is checked only at the drop.
void EyeViewDialog::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Only the first of several dropped files is taken, and a drop that starts with a remote URL is
// ignored.
void EyeViewDialog::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  QString error;
  if (!OpenTargetPicture(urls.front().toLocalFile(), &error))
    QMessageBox::warning(this, windowTitle(), error);
  event->acceptProposedAction();
}

}  // namespace caldeor::explorer
