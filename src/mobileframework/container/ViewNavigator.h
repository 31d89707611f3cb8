#pragma once

#include "mobileframework/view/ViewClass.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

Q_MOC_INCLUDE("mobileframework/view/View.h")

namespace mobileframework {

class View;

/// A stack of screens that shows the top one. A push or pop takes effect at once, activation included; the
/// transition only follows it for the eye, and takes no taps. A popped screen is deleted from the event loop.
/// The first screen is never popped.
class ViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mobileframework::View* activeView READ activeView NOTIFY stackChanged)
    Q_PROPERTY(int length READ length NOTIFY stackChanged)
    /// For a navigator placed by a layout: the class name and the data of the screen that it starts with.
    Q_PROPERTY(QString firstView MEMBER m_firstView)
    Q_PROPERTY(QVariant firstViewData MEMBER m_firstViewData)
    /// The caption and picture of its tab in a TabbedViewNavigator.
    Q_PROPERTY(QString label MEMBER m_label NOTIFY tabChanged)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY tabChanged)
public:
    enum class Transition { Slide, CrossFade, None };

    explicit ViewNavigator(QQuickItem* parent = nullptr);
    ~ViewNavigator() override;

    /// Builds a new screen on top and returns it.
    View* pushView(const ViewClass& viewClass, const QVariant& data = {},
                   Transition transition = Transition::Slide);
    template <typename T>
    T* pushView(const QVariant& data = {}, Transition transition = Transition::Slide)
    {
        return qobject_cast<T*>(pushView(ViewClass::of<T>(), data, transition));
    }

    /// Takes over a screen that is already built. It cannot be built again, so it is kept while covered.
    void pushView(View* view);

    void popView(Transition transition = Transition::Slide);
    void popToFirstView(Transition transition = Transition::Slide);
    /// Pops the screen when it is on top, and else takes it out from under the others.
    void removeView(View* view);
    /// Takes out all screens between the first and the top one.
    void removeCoveredViews();

    View* activeView() const;
    int length() const { return static_cast<int>(m_stack.size()); }
    /// What the screen popped last left behind.
    QVariant poppedViewReturnedObject() const { return m_returnedObject; }
    bool isInTransition() const { return m_animation.state() == QAbstractAnimation::Running; }

    /// A navigator that is not active (a tab that is not selected) is hidden and activates no screen.
    void setActive(bool active);

    /// Hands the back key to the innermost shown navigator that has a screen to go back to, else to the top
    /// screen.
    void pressBackKey();

signals:
    void stackChanged();
    void tabChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    /// A covered screen whose destruction policy is Auto has neither view nor frame.
    struct Entry {
        ViewClass viewClass;
        QVariant data;
        View* view = nullptr;
        QQuickItem* frame = nullptr;
    };

    /// The transition in progress.
    struct Change {
        QPointer<QQuickItem> from;
        QPointer<QQuickItem> to;
        Transition transition = Transition::None;
        bool forward = true;
        bool discardsFrom = false;
    };

    void build(Entry& entry);
    void frame(Entry& entry);
    void push(const Entry& entry, Transition transition);
    void popTo(int length, Transition transition);
    void deactivateTop();
    void showTop(const Change& change);
    void drawTransition(qreal progress);
    void endTransition();
    static void discard(QQuickItem* frame);
    static ViewNavigator* innerTargetOfBackKey(const QQuickItem* item);

    QList<Entry> m_stack;
    bool m_active = true;
    QVariant m_returnedObject;
    Change m_change;
    QVariantAnimation m_animation;
    QString m_firstView;
    QVariant m_firstViewData;
    QString m_label;
    QString m_icon;
};

} // namespace mobileframework
