#pragma once

#include "app/framework/MainView.h"
#include "slotswitcher/SlotSwitcher.h"

#include <optional>

namespace app {

/// Repeats the downloads of the login, and tests the connection to the care service. The screen is busy
/// while any of that is under way.
class Services : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    /// The outcome of the test that was answered last, as HTML; empty before the first.
    Q_PROPERTY(QString report READ report NOTIFY reportChanged)
public:
    explicit Services(QQuickItem* parent = nullptr);

    /// Downloads the prescriptions, alerts and foods, whatever the date markers say. The downloads outlive
    /// the screen, and the dedicated network slot stays in use after them.
    Q_INVOKABLE void restart();
    /// Any answer of the back end counts as a success.
    Q_INVOKABLE void test();

signals:
    void reportChanged();

private:
    QString report() const;
    void startDownloads();
    void countTasks(int change);

    slotswitcher::SlotSwitcher m_slotSwitcher;
    /// As it is stored; empty without readings.
    QString m_lastReadingDate;
    std::optional<bool> m_isAnswering;
    int m_tasks = 0;
};

} // namespace app
