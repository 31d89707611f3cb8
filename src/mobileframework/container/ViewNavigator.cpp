/*
 * Keeps a stack of screens, each in a frame that is a child item, and shows the last one. Pushing
 * and popping both begin with deactivateTop(), which also ends a running transition, and finish in
 * showTop(). That fills m_change, which drawTransition() reads at each step and endTransition()
 * empties. A covered entry may be reduced to its class and data; popTo() builds its view again
 * when it comes back to the top.
 */
#include "mobileframework/container/ViewNavigator.h"

#include "mobileframework/ApplicationWindow.h"
#include "mobileframework/Layouts.h"
#include "mobileframework/view/View.h"

namespace mobileframework {

ViewNavigator::ViewNavigator(QQuickItem* parent)
    : QQuickItem(parent)
{
    setClip(true);
    setFiltersChildMouseEvents(true);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(240);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { drawTransition(progress.toReal()); });
    connect(&m_animation, &QVariantAnimation::finished, this, &ViewNavigator::endTransition);
}

ViewNavigator::~ViewNavigator()
{
    // The screens may still ask for their navigator as they go.
    m_stack.clear();
    // Deleting a child takes it out of childItems(), which is what ends this loop.
    while (!childItems().isEmpty())
        delete childItems().constLast();
}

View* ViewNavigator::pushView(const ViewClass& viewClass, const QVariant& data, Transition transition)
{
    Entry entry{viewClass, data};
    build(entry);
    push(entry, transition);
    return entry.view;
}

void ViewNavigator::pushView(View* view)
{
    Entry entry{{}, view->data(), view};
    view->m_navigator = this;
    // This entry has no view class to build the view from again, so the view must survive being
    // covered.
    view->setDestructionPolicy(View::DestructionPolicy::Never);
    frame(entry);
    push(entry, Transition::Slide);
}

void ViewNavigator::push(const Entry& entry, Transition transition)
{
    deactivateTop();

    Change change{nullptr, entry.frame, transition};
    if (!m_stack.isEmpty()) {
        Entry& covered = m_stack.last();
        change.from = covered.frame;
        change.discardsFrom = covered.view->destructionPolicy() == View::DestructionPolicy::Auto;
        // Only the class and the current data stay, and the missing view tells popTo() to rebuild.
        // The old frame lives on in change.from, since it is still seen during the transition.
        if (change.discardsFrom)
            covered = {covered.viewClass, covered.view->data()};
    }
    m_stack.append(entry);
    showTop(change);
}

void ViewNavigator::popView(Transition transition)
{
    popTo(length() - 1, transition);
}

void ViewNavigator::popToFirstView(Transition transition)
{
    popTo(1, transition);
}

void ViewNavigator::removeView(View* view)
{
    if (view == activeView()) {
        popView();
        return;
    }
    // Starts at 1, so the first screen is never removed. Covered screens go without a transition,
    // as they are not in sight.
    for (int index = 1; index < length(); ++index) {
        if (m_stack[index].view == view) {
            discard(m_stack.takeAt(index).frame);
            emit stackChanged();
            return;
        }
    }
}

void ViewNavigator::removeCoveredViews()
{
    // A running transition may still hold one of the frames that are about to go.
    endTransition();
    // Taking index 1 each time leaves the first and the top: a stack of five loses its three
    // middle entries.
    while (length() > 2)
        discard(m_stack.takeAt(1).frame);
    emit stackChanged();
}

View* ViewNavigator::activeView() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last().view;
}

void ViewNavigator::setActive(bool active)
{
    m_active = active;
    setVisible(active);
    if (View* view = activeView())
        view->setActive(active);
}

void ViewNavigator::pressBackKey()
{
    View* view = activeView();
    if (!view)
        return;
    // A nested navigator with something to pop takes the key before the screen that contains it.
    if (ViewNavigator* inner = innerTargetOfBackKey(view))
        inner->pressBackKey();
    else
        view->onBackKeyPressed();
}

void ViewNavigator::componentComplete()
{
    QQuickItem::componentComplete();
    // Waits until the component is complete, when the first view and its data have been set from
    // QML.
    if (!m_firstView.isEmpty())
        pushView(ViewClass(m_firstView), m_firstViewData, Transition::None);
}

void ViewNavigator::geometryChange(const QRectF& geometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    // Hidden frames are resized too, so a covered screen has the right size when it returns.
    for (QQuickItem* frame : childItems())
        frame->setSize(geometry.size());
}

bool ViewNavigator::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    // The second half of a double tap must not land on the screen that the first one brought.
    return isInTransition()
           && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin);
}

void ViewNavigator::build(Entry& entry)
{
    Layouts::create(Layouts::layoutOf(entry.viewClass.name()), nullptr, {}, [&](QQuickItem* item) {
        entry.view = qobject_cast<View*>(item);
        Q_ASSERT_X(entry.view, "ViewNavigator", "the root of a screen's layout is a View");
        entry.view->m_navigator = this;
        // A rebuilt screen gets the data that its predecessor held when it was covered.
        entry.view->setData(entry.data);
    });
    frame(entry);
}

void ViewNavigator::frame(Entry& entry)
{
    entry.frame = Layouts::create("ViewFrame", this, {{"view", QVariant::fromValue(entry.view)}},
                                  [&](QQuickItem* frame) {
                                      // The frame owns the view, so discard() has to delete only
                                      // the frame.
                                      entry.view->setParent(frame);
                                      frame->setSize(size());
                                  });
}

void ViewNavigator::popTo(int length, Transition transition)
{
    // At least one screen stays, and a length that is not shorter than the stack does nothing.
    if (length < 1 || length >= this->length())
        return;
    deactivateTop();
    const Entry popped = m_stack.takeLast();
    // Fetched while the popped view still exists, and before the screen below is activated, so
    // that one can read it.
    m_returnedObject = popped.view->createReturnObject();
    // Going from four screens to one, the third and second vanish at once and the fourth moves
    // away over the first.
    while (this->length() > length)
        discard(m_stack.takeLast().frame);
    if (!m_stack.last().view)
        build(m_stack.last());
    showTop({popped.frame, m_stack.last().frame, transition, false, true});
}

void ViewNavigator::deactivateTop()
{
    endTransition();
    if (View* view = activeView())
        view->setActive(false);
}

void ViewNavigator::showTop(const Change& change)
{
    m_change = change;
    change.to->setVisible(true);
    // The leaving frame lies below the new one on a push and above it on a pop.
    if (change.from)
        change.from->setZ(change.forward ? -1 : 1);
    if (change.transition == Transition::None || !ApplicationWindow::animated()) {
        // This also hides or discards the leaving frame, just as the end of an animation does.
        endTransition();
    } else {
        // Puts both frames at their start before the first tick, or the new one could show at its
        // final place.
        drawTransition(0);
        m_animation.start();
    }

    // Remembered because a receiver of stackChanged() may push or pop. The nested call then
    // activates its own top, and the test below keeps this older view from being activated.
    View* view = activeView();
    if (m_active)
        view->forceActiveFocus();
    emit stackChanged();
    // Last, since a screen may push or pop as it is activated.
    if (view == activeView())
        view->setActive(m_active);
}

void ViewNavigator::drawTransition(qreal progress)
{
    QQuickItem* upper = m_change.forward ? m_change.to : m_change.from;
    QQuickItem* lower = m_change.forward ? m_change.from : m_change.to;
    // At a width of 400, a push at progress 0.25 has the upper frame at 300 and the lower at -25.
    // A pop at the same progress has covered at 0.75, so they stand at 100 and -75.
    const qreal covered = m_change.forward ? progress : 1 - progress;
    const bool slides = m_change.transition == Transition::Slide;
    if (upper) {
        upper->setX(slides ? qRound((1 - covered) * width()) : 0);
        upper->setOpacity(slides ? 1 : covered);
    }
    if (lower && slides)
        lower->setX(qRound(-covered * width() / 4));
}

void ViewNavigator::endTransition()
{
    m_animation.stop();
    // Emptied before the frames are touched, so a further call finds nothing to do.
    const Change change = std::exchange(m_change, {});
    for (QQuickItem* frame : {change.from.data(), change.to.data()}) {
        if (frame) {
            frame->setX(0);
            frame->setZ(0);
            frame->setOpacity(1);
        }
    }
    if (change.discardsFrom)
        discard(change.from);
    else if (change.from)
        change.from->setVisible(false);
}

void ViewNavigator::discard(QQuickItem* frame)
{
    if (!frame)
        return;
    frame->setVisible(false);
    // Deletion waits for the event loop, since the call may come from code of the very view that
    // goes.
    frame->deleteLater();
}

ViewNavigator* ViewNavigator::innerTargetOfBackKey(const QQuickItem* item)
{
    ViewNavigator* target = nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        auto* navigator = qobject_cast<ViewNavigator*>(child);
        // A navigator with a single screen has nothing to pop, so the search goes on inside it.
        // Among siblings the last match wins.
        if (navigator && navigator->length() > 1)
            target = navigator;
        else if (ViewNavigator* deeper = innerTargetOfBackKey(child))
            target = deeper;
    }
    return target;
}

} // namespace mobileframework
