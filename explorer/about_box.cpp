// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtGlobal>

#include "caldeor_version.h"

namespace caldeor::explorer {

QString AboutText() {
  return QCoreApplication::translate(
             "AboutBox",
             "<h3>Caldeor Explorer %1</h3>"
             "<p>The beam, the air above a heated floor and where the beam flips.</p>"
             "<p>Copyright © the Caldeor developers.<br>"
             "Caldeor is free software under the GNU General Public License, version 3 or "
             "(at your option) any later version (GPL-3.0-or-later). There is NO WARRANTY, to "
             "the extent permitted by law.</p>"
             "<p>Built with Qt %2, running on Qt %3.</p>")
      .arg(QStringLiteral(CALDEOR_VERSION), QStringLiteral(QT_VERSION_STR),
           QString::fromLatin1(qVersion()));
}

void ShowAbout(QWidget* parent) {
  QMessageBox::about(parent, QCoreApplication::translate("AboutBox", "About Caldeor Explorer"),
                     AboutText());
}

}  // namespace caldeor::explorer
