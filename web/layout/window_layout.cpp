// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor_window_layout OUT.json GLYPHS-DIR: the main window as the web page draws it, read off
// the real window on the offscreen platform. Every named control with its class, its container
// (the nearest named ancestor), its place and size in pixels from that container's corner, its
// caption or first text, and what changes its behaviour; the focus chain; and each bitmap
// button's glyph as a PNG, as the window paints it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <cstdio>

#include "platform/TApplication.h"
#include "platform/TLabel.h"
#include "platform/TPageControl.h"
#include "ui/Unit2.h"
#include "ui/program.h"

namespace {

// The classes the window is built from, as its code names them.
QString ClassOf(const QWidget* control) {
  for (const char* name :
       {"TForm2", "TPageControl", "TTabSheet", "TGroupBox", "TLabel", "TEdit", "TBitBtn"}) {
    if (control->inherits(name)) return QString::fromLatin1(name);
  }
  return {};
}

QWidget* NamedContainer(const QWidget* control) {
  for (QWidget* w = control->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (!ClassOf(w).isEmpty()) return w;
  }
  return nullptr;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QJsonObject Describe(QWidget* control, const QString& glyphs, bool& written) {
  QJsonObject entry;
  const QString type = ClassOf(control);
  entry["name"] = control->objectName();
  entry["class"] = type;
  QWidget* container = NamedContainer(control);
  const QPoint corner = container != nullptr ? control->mapTo(container, QPoint(0, 0)) : QPoint();
  entry["parent"] = container != nullptr ? container->objectName() : QString();
  entry["x"] = corner.x();
  entry["y"] = corner.y();
  entry["width"] = control->width();
  entry["height"] = control->height();
  if (auto* label = qobject_cast<QLabel*>(control)) {
    entry["caption"] = label->text();
    if (label->buddy() != nullptr) entry["focusControl"] = label->buddy()->objectName();
    if (const auto* own = qobject_cast<TLabel*>(label))
      entry["announces"] = own->AnnouncesChanges();
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    entry["text"] = edit->text();
    entry["readOnly"] = edit->isReadOnly();
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    entry["caption"] = button->text();
    entry["default"] = button->isDefault();
    const QString file = control->objectName() + ".png";
    written = written && button->icon().pixmap(32, 32).save(QDir(glyphs).filePath(file), "PNG");
    entry["glyph"] = file;
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    entry["caption"] = group->title();
  } else if (auto* sheet = qobject_cast<TTabSheet*>(control)) {
    auto* pages = qobject_cast<QTabWidget*>(sheet->parentWidget()->parentWidget());
    const int index = pages != nullptr ? pages->indexOf(sheet) : -1;
    entry["caption"] = index >= 0 ? pages->tabText(index) : QString();
    entry["tabIndex"] = index;
    entry["tabVisible"] = index >= 0 && pages->isTabVisible(index);
    entry["active"] = sheet->IsActive();
  } else if (type == "TForm2") {
    entry["caption"] = control->windowTitle();
  }
  return entry;
}

void Collect(QWidget* control, const QString& glyphs, QJsonArray& controls, bool& written) {
  if (!ClassOf(control).isEmpty()) controls.append(Describe(control, glyphs, written));
  for (QObject* child : control->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow()) {
      Collect(widget, glyphs, controls, written);
    }
  }
}

// The named controls that Tab visits when their page is shown, in the window's focus chain.
QJsonArray FocusChain(QWidget* form) {
  QJsonArray chain;
  QWidget* w = form->nextInFocusChain();
  for (int guard = 0; w != form && guard < 10000; w = w->nextInFocusChain(), ++guard) {
    if (!ClassOf(w).isEmpty() && (OwnFocusPolicy(w) & Qt::TabFocus)) chain.append(w->objectName());
  }
  return chain;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: caldeor_window_layout OUT.json GLYPHS-DIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  PrepareApplication();  // the font, as the program has it
  // The window as it is built, before its create handler fills the calibration boxes: the page
  // runs that handler itself, with the browser's decimal separator.
  TForm2 form;
  form.show();
  QApplication::processEvents();

  const QString glyphs = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(glyphs);
  QJsonArray controls;
  bool written = true;
  Collect(&form, glyphs, controls, written);
  const QFont font = QApplication::font();
  QJsonObject layout;
  layout["font"] = QJsonObject{{"family", font.family()}, {"pixelSize", font.pixelSize()}};
  layout["controls"] = controls;
  layout["focusChain"] = FocusChain(&form);
  written = written && WriteFile(QString::fromLocal8Bit(argv[1]),
                                 QJsonDocument(layout).toJson(QJsonDocument::Indented));
  if (!written) {
    std::fprintf(stderr, "caldeor_window_layout: could not write %s or the glyphs\n", argv[1]);
    return 1;
  }
  return 0;
}
