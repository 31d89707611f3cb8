#pragma once

#include <QQuickItem>
#include <QVariantAnimation>

namespace mobileframework {

/// The mechanics of a SpinnerList. The selection is always the row nearest the middle, also while the wheel
/// turns, and nothing but the user and setSelectedIndex() ever changes it.
class Spinner : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int count MEMBER m_count NOTIFY countChanged)
    Q_PROPERTY(int rowHeight MEMBER m_rowHeight NOTIFY rowHeightChanged)
    /// Whether the first row follows the last.
    Q_PROPERTY(bool wrapElements MEMBER m_wrapElements NOTIFY wrapElementsChanged)
    /// How many pixels the selected row stands below the middle.
    Q_PROPERTY(qreal offset MEMBER m_offset NOTIFY offsetChanged)
public:
    explicit Spinner(QQuickItem* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// Turns the wheel by whole rows at once, as the user would.
    Q_INVOKABLE void step(int rows);

signals:
    /// The user has selected another row. Bindings of selectedIndex survive it.
    void change();
    void selectedIndexChanged();
    void countChanged();
    void rowHeightChanged();
    void wrapElementsChanged();
    void offsetChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Moves the rows down by the pixels.
    void turn(qreal pixels);
    /// Turns by about the pixels, and comes to rest on a row.
    void glide(qreal pixels, int duration);

    int m_selectedIndex = 0;
    int m_count = 0;
    int m_rowHeight = 1;
    bool m_wrapElements = false;
    qreal m_offset = 0;

    bool m_dragging = false;
    qreal m_lastY = 0;
    quint64 m_lastTime = 0;
    qreal m_pixelsPerMs = 0;
    int m_wheelAngle = 0;
    QVariantAnimation m_glide;
    qreal m_glided = 0;
};

} // namespace mobileframework
