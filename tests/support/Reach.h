#pragma once

#include <QStringList>

class QQuickItem;

namespace testsupport {

/// What keeps a finger or a screen reader from the controls under `root`: each visible, enabled control that
/// takes taps and is less than a touch target on its shorter side, or that has no accessible name. One line
/// each, naming the control by its objectName, its path and its size.
QStringList shortfallsOfReach(QQuickItem* root);

} // namespace testsupport
