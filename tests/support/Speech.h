#pragma once

#include <QAccessible>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace testsupport {

/// One stop of a screen reader that moves through a window.
struct Utterance {
    /// What it says: the accessible name, or, only where that is empty, the description or else the value.
    QString words;
    QAccessible::Role role;
    QAccessible::State state;
    /// The item that it stops on, where it is one.
    QQuickItem* item;

    bool disabled() const { return state.disabled; }
    bool checked() const { return state.checked; }
};

/// The stops of a screen reader in the window, in its reading order, as the Android bridge makes them: every
/// shown accessible node that has something to say. Hidden nodes, and all that lies within them, are skipped.
QList<Utterance> utterancesOf(QQuickWindow* window);

/// The same within one item and what it holds.
QList<Utterance> utterancesOf(QQuickItem* item);

/// What it says of the item itself.
Utterance utteranceOf(QQuickItem* item);

/// All the words, one stop a line, for a failure's message.
QString transcriptOf(const QList<Utterance>& utterances);

} // namespace testsupport
