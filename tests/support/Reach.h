#pragma once

#include <QStringList>

class QQuickItem;

namespace testsupport {

/// What keeps a finger or a screen reader from the controls under `root`: each visible, enabled control that
/// takes taps and is less than a touch target on its shorter side, or that has no accessible name. One line
/// each, naming the control by its objectName, its path and its size.
QStringList shortfallsOfReach(QQuickItem* root);

/// What keeps the patient from reading the texts under `root`: each shown text that is elided, that is cut
/// off by the window or a clipping item although nothing scrolls it into view, or that overlaps another.
QStringList shortfallsOfText(QQuickItem* root);

} // namespace testsupport
