#pragma once
// The commands of a window that answer nothing: an enabled button the user
// meets (shown in the window) that no handler, menu or action is connected
// to. A command whose work comes later is disabled with a tooltip instead;
// one that is enabled does its work.
#include <QStringList>

class QWidget;

namespace testsupport {

// The shown, enabled push and tool buttons of `okno` with nothing connected
// to their clicked, pressed, released or toggled signals, no menu and no
// action, each as "objectName "text"".
QStringList TlacitkaBezPrace(const QWidget* okno);

} // namespace testsupport
