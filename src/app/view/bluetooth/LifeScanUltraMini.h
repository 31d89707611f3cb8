#pragma once

#include "app/events/GlucoseMeterEvent.h"
#include "app/view/bluetooth/MeterMarker.h"

#include <QTimer>

namespace app {

/// The driver of the patient's meter. A read asks for the records newest first, and stores those that are new
/// as readings that are pending upload: all of them, or none when the read breaks off or the driver goes. A
/// result that the meter cannot have given is left out, and the patient told of it once.
///
/// There is one read at a time among all drivers, and the background service rests while it lasts.
class LifeScanUltraMini : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds CONNECTION_TIMEOUT{15};
    static constexpr std::chrono::seconds ANSWER_TIMEOUT{4};

    /// For the meter that the current user has chosen by now.
    explicit LifeScanUltraMini(QObject* parent = nullptr);
    ~LifeScanUltraMini() override;

    /// Reads the meter once, and tells the patient when that fails. It is dropped while a read is under way.
    void loadData();
    /// Has the link ask for the newest record again and again; each answer starts a read.
    void startService();
    void stopService();
    bool isReading() const { return m_state != State::Idle; }

signals:
    /// Ends a read whose newest reading was new to the diary.
    void getDataCompleted(const app::GlucoseMeterEvent& event);
    void readingChanged();

private:
    enum class State { Idle, Connecting, Reading };
    struct Line;

    static Line& line();
    static void listen();
    bool onService() const;

    void beginRead(State state);
    void askForNextRecord();
    void onAnswer(const QString& answer);
    void takeRecord(const MeterRecord& record);
    void showError(const QString& error);
    void failRead();
    void endRead();

    const QString m_deviceName;
    State m_state = State::Idle;
    QList<MeterRecord> m_records;
    QTimer m_timeout{this};
    /// Why the last read could not store its readings.
    QString m_error;
};

} // namespace app
