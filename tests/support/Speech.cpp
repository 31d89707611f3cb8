/*
 * Turns Qt's accessibility tree into the list of things a screen reader would say. The walk is
 * depth first, with a node before its children, and utteranceOf() makes one entry from each node.
 * transcriptOf() renders such a list as text.
 */
#include "support/Speech.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace testsupport {
namespace {

Utterance utteranceOf(QAccessibleInterface* node)
{
    // simplified() reduces a name of blanks to nothing, so the next source is tried for it too.
    QString words = node->text(QAccessible::Name).simplified();
    if (words.isEmpty())
        words = node->text(QAccessible::Description).simplified();
    if (words.isEmpty())
        words = node->text(QAccessible::Value).simplified();
    // A node whose object is no QQuickItem, such as the window's own, gets a null item.
    return {words, node->role(), node->state(), qobject_cast<QQuickItem*>(node->object())};
}

void collect(QAccessibleInterface* node, QList<Utterance>& utterances)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    const Utterance utterance = utteranceOf(node);
    // A node without words adds no entry, but its children are still visited.
    if (!utterance.words.isEmpty())
        utterances.append(utterance);
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), utterances);
}

} // namespace

QList<Utterance> utterancesOf(QQuickWindow* window)
{
    QList<Utterance> utterances;
    collect(QAccessible::queryAccessibleInterface(window), utterances);
    return utterances;
}

QList<Utterance> utterancesOf(QQuickItem* item)
{
    QList<Utterance> utterances;
    collect(QAccessible::queryAccessibleInterface(item), utterances);
    return utterances;
}

Utterance utteranceOf(QQuickItem* item)
{
    // The item must have an accessible interface. Unlike the walk, this also answers for a hidden
    // or wordless item.
    return utteranceOf(QAccessible::queryAccessibleInterface(item));
}

QString transcriptOf(const QList<Utterance>& utterances)
{
    QStringList lines;
    for (const Utterance& utterance : utterances) {
        QStringList states;
        if (utterance.state.checkable)
            states.append(utterance.state.checked ? "checked" : "not checked");
        if (utterance.state.disabled)
            states.append("disabled");
        // The role is written in hexadecimal: a ticked check box reads "Remember [2c, checked]".
        lines.append(QString("%1 [%2%3]")
                         .arg(utterance.words)
                         .arg(utterance.role, 0, 16)
                         .arg(states.isEmpty() ? "" : ", " + states.join(", ")));
    }
    return lines.join('\n');
}

} // namespace testsupport
