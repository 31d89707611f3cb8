#pragma once

class QQuickItem;

namespace mobileframework {

/// What the platform's screen reader is told beyond what the layouts' accessible names say: a control that
/// is disabled is exposed as disabled, a popup is a dialog, and while a modal popup is open, the screens and
/// the popups under it are hidden from the reader, as they are from a finger.
class ScreenReader {
public:
    /// Takes over the accessible interfaces of the items made from now on. Call it once, before a window is
    /// shown.
    static void install();

    /// Makes the popup a dialog for the screen reader, which reads what it holds within it.
    static void markDialog(QQuickItem* popup);
};

} // namespace mobileframework
