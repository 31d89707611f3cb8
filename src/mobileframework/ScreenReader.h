#pragma once

class QQuickItem;

namespace mobileframework {

/// What the platform's screen reader is told beyond what the layouts' accessible names say: a control that
/// is disabled is exposed as disabled, a popup is a dialog, and while a popup is open, the screens and the
/// popups under it are hidden from the reader.
class ScreenReader {
public:
    /// Takes over the accessible interfaces of the items made from now on. Call it once, before a window is
    /// shown.
    static void install();

    /// Gives the item a node of its own in the screen reader's tree, rather than letting what it holds stand
    /// in its place: a popup, to be a dialog, and each layer of the window, to be hidden under a popup.
    static void addNode(QQuickItem* item);
};

} // namespace mobileframework
