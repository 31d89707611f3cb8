#include "support/Reach.h"

#include "mobileframework/os/ScreenSize.h"
#include "support/TestWindow.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>

namespace testsupport {
namespace {

/// Smaller sizes that the application fixes on purpose: controls within an item of the type, the least
/// points of 160 dpi on their shorter side, and why.
struct Allowance {
    const char* within;
    int points;
    const char* reason;
};
constexpr Allowance ALLOWED[] = {
    {"TabBar", 37, "a tabbed navigator's bar is 37 points high, scaled to the density class"},
};

/// QObject::receivers() is protected; a pointer to it, taken within a subclass, is not.
struct Receivers : QObject {
    static int of(const QObject* object, const char* signal)
    {
        constexpr auto receivers = &Receivers::receivers;
        return (object->*receivers)(signal);
    }
};

QString typeOf(const QObject* object)
{
    static const QRegularExpression generated("_QML(TYPE)?_\\d+$");
    return QString(object->metaObject()->className()).remove(generated);
}

bool shown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return true;
}

bool within(const QQuickItem* item, const char* className)
{
    for (item = item->parentItem(); item; item = item->parentItem()) {
        if (item->inherits(className))
            return true;
    }
    return false;
}

/// Whether a finger can tap or drag the item on its own.
bool takesTaps(const QQuickItem* item)
{
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider")
        || item->inherits("mobileframework::Spinner"))
        return true;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    // A mouse area's own `enabled` says whether it takes taps. One that only keeps taps from what lies
    // beneath reports no click; one within a button is the button's.
    if (item->inherits("QQuickMouseArea"))
        return item->property("enabled").toBool()
               && Receivers::of(item, SIGNAL(clicked(QQuickMouseEvent*))) > 0
               && !within(item, "QQuickAbstractButton");
    return false;
}

/// What a screen reader says of the control: its own name, or, for a bare mouse area, that of the item that
/// it makes tappable.
QString nameOf(QQuickItem* item)
{
    const bool bare = item->inherits("QQuickMouseArea");
    for (; item; item = item->parentItem()) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item);
        if (!control)
            continue;
        if (!bare || control->role() != QAccessible::Client)
            return control->text(QAccessible::Name).trimmed();
    }
    return {};
}

QString pathOf(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->objectName().isEmpty())
            names.prepend(outer->objectName());
    }
    names.append(typeOf(item));
    return names.join('/');
}

/// In pixels of the running density class, rounded as the application rounds them.
int leastSize(const QQuickItem* item)
{
    for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) {
        for (const Allowance& allowance : ALLOWED) {
            if (typeOf(outer) == allowance.within)
                return mobileframework::ScreenSize::toSizeFromLowerDensity(allowance.points);
        }
    }
    // Theme.touchTarget, 48 points.
    return qRound(48 * mobileframework::ScreenSize::scale());
}

void collect(QQuickItem* item, QList<QQuickItem*>& controls)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->isEnabled() && takesTaps(item))
        controls.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, controls);
}

/// A text, with what of its painted lines can be seen.
struct ShownText {
    QQuickItem* item;
    /// What the text stands for: the value of a picker's field, which its face may show shortened.
    QString value;
    QRectF painted;
    QRectF seen;
    bool scrolls;
};

void collectTexts(QQuickItem* item, QRectF area, bool scrolls, QList<ShownText>& texts)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QRectF box = TestWindow::rectOf(item);
    if (item->clip())
        area &= box;
    scrolls = scrolls || item->inherits("QQuickFlickable");
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
        // A picker field's face may have shortened its value to nothing.
        const auto* field = item->property("field").value<QObject*>();
        const QString value = (field ? field : item)->property("text").toString();
        const QRectF painted = item->mapRectToScene(item->boundingRect());
        const QRectF seen = painted & area;
        if (!value.trimmed().isEmpty() && !seen.isEmpty())
            texts.append({item, value, painted, seen, scrolls});
    }
    for (QQuickItem* child : item->childItems())
        collectTexts(child, area, scrolls, texts);
}

/// The first word of a wrapping text that is wider than its lines.
QString brokenWord(const QQuickItem* text)
{
    // Markup is not what the patient reads.
    const bool plain =
        text->property("textFormat").toInt() == 0 || !text->property("text").toString().contains('<');
    // A text that shrinks to fit is drawn smaller than its font.
    const bool fixed = text->property("fontSizeMode").toInt() == 0;
    if (text->property("wrapMode").toInt() == 0 || !plain || !fixed)
        return {};
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    // A zero-width space is a place to break, as a space is.
    static const QRegularExpression spaces("[\\s\\x{200B}]+");
    for (const QString& word : text->property("text").toString().split(spaces, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > text->width() + 0.5)
            return word;
    }
    return {};
}

QString describe(const ShownText& text)
{
    // A field shows its value as displayed, a password as its dots.
    const char* shown = text.item->inherits("QQuickTextInput") ? "displayText" : "text";
    return QString("\"%1\" (%2)").arg(text.item->property(shown).toString().simplified(), pathOf(text.item));
}

} // namespace

QStringList shortfallsOfText(QQuickItem* root)
{
    QList<ShownText> texts;
    if (root && shown(root))
        collectTexts(root, QRectF(QPointF(), root->window()->size()), false, texts);
    QStringList shortfalls;
    for (const ShownText& text : texts) {
        // Half a pixel is rounding; more is a letter that the patient cannot read.
        const QRectF whole = text.painted.adjusted(0.5, 0.5, -0.5, -0.5);
        if (text.item->inherits("QQuickTextInput")) {
            // A field scrolls a longer value within itself, and so hides its beginning or its end.
            if (text.item->property("contentWidth").toReal() > text.item->width() + 0.5)
                shortfalls.append(describe(text) + " is wider than its field");
            // The face of a picker's field shows its value shortened where it would not fit.
            if (text.value != text.item->property("text").toString())
                shortfalls.append(describe(text) + " is elided");
        } else if (text.item->property("truncated").toBool())
            shortfalls.append(describe(text) + " is elided");
        else if (const QString word = brokenWord(text.item); !word.isEmpty())
            shortfalls.append(QString("%1 breaks \"%2\"").arg(describe(text), word));
        else if (!text.scrolls && !text.seen.contains(whole))
            shortfalls.append(describe(text) + " is cut off");
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF both = texts[i].seen & texts[j].seen;
            if (both.width() > 1 && both.height() > 1)
                shortfalls.append(describe(texts[i]) + " overlaps " + describe(texts[j]));
        }
    }
    return shortfalls;
}

QStringList shortfallsOfReach(QQuickItem* root)
{
    QList<QQuickItem*> controls;
    if (root && shown(root))
        collect(root, controls);
    QStringList shortfalls;
    for (QQuickItem* control : controls) {
        const QSizeF size = TestWindow::rectOf(control).size();
        const int least = leastSize(control);
        const QString what = QString("\"%1\" (%2, %3x%4)")
                                 .arg(control->objectName(), pathOf(control))
                                 .arg(qRound(size.width()))
                                 .arg(qRound(size.height()));
        if (qMin(size.width(), size.height()) + 0.5 < least)
            shortfalls.append(QString("%1 is less than %2 pixels across").arg(what).arg(least));
        if (nameOf(control).isEmpty())
            shortfalls.append(what + " has no accessible name");
    }
    return shortfalls;
}

} // namespace testsupport
