#include "app/view/bluetooth/LifeScanUltraMini.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/MeterFrames.h"
#include "bluetooth/Bluetooth.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

#include <cmath>

using bluetooth::MessageFormat;
using mobileframework::Message;
using sqlite::SQLiteManager;

namespace app {
namespace {

using Adapter = bluetooth::Bluetooth;
using Reading = std::shared_ptr<Glucose>;

double valueOf(quint32 result)
{
    const double mgdl = result;
    return User::current()->useMGDLUnit() ? mgdl : std::round(mgdl / Glucose::MGDL_IN_A_MMOLL * 10) / 10;
}

Reading toReading(const MeterRecord& record)
{
    auto reading = std::make_shared<Glucose>();
    reading->setDateAS(record.date());
    reading->setTimeAS(record.time());
    reading->setValue(valueOf(record.result));
    reading->markAsAdded();
    return reading;
}

/// What the meter gave: two results of one minute and value are one, whatever their seconds.
using Result = std::pair<QString, quint32>;

/// How many rows of the diary have the minute and value of this reading, but are none of the results that
/// earlier reads took: those were typed, and stand for a result of the meter. Throws SQLError.
int typedLike(const Reading& reading, const QList<MeterRecord>& taken)
{
    const framework::Rows rows =
        SQLiteManager::executeSQLStatement("select count(*) as count from Glucose "
                                           "where date = ? and time = ? and value = ?",
                                           {reading->date(), reading->time(), reading->value()});
    QSet<Result> takenLike;
    for (const MeterRecord& record : taken) {
        if (record.stamp() == reading->date() + ' ' + reading->time()
            && valueOf(record.result) == reading->value())
            takenLike.insert({record.stamp(), record.result});
    }
    return rows.first()["count"].toInt() - static_cast<int>(takenLike.size());
}

struct Stored {
    /// The reading of the newest result, if it is one of those stored: an older one must not pass for the
    /// patient's present glucose.
    Reading newest;
    /// Results that the meter cannot have given, which come of a fault, however sound their frame.
    int leftOut = 0;
};

/// Stores the results that the diary lacks. Throws SQLError.
Stored store(const QList<MeterRecord>& records, const QList<MeterRecord>& taken)
{
    Stored stored;
    framework::Entities readings;
    QSet<Result> seen;
    QHash<QString, int> typed;
    for (const MeterRecord& record : records) {
        const bool isNewest = &record == &records.first();
        if (!record.isPossible()) {
            ++stored.leftOut;
            continue;
        }
        const Result result{record.stamp(), record.result};
        if (seen.contains(result))
            continue;
        seen.insert(result);
        const Reading reading = toReading(record);
        const QString key = reading->date() + ' ' + reading->time() + ' ' + QString::number(reading->value());
        if (!typed.contains(key))
            typed.insert(key, typedLike(reading, taken));
        if (typed[key]-- > 0)
            continue;
        if (isNewest)
            stored.newest = reading;
        // Within a minute, only the row ids tell which result came last.
        readings.prepend(reading);
    }
    if (const QString error = SQLiteManager::saveEntities(readings); !error.isNull())
        throw sqlite::SQLError(error.toStdString());
    return stored;
}

} // namespace

/// What all drivers share. It alone hears the link, so that each answer reaches exactly one of them.
struct LifeScanUltraMini::Line : QObject {
    using QObject::QObject;

    QPointer<Adapter> adapter;
    LifeScanUltraMini* reader = nullptr;
    LifeScanUltraMini* poller = nullptr;
};

LifeScanUltraMini::LifeScanUltraMini(QObject* parent)
    : QObject(parent)
    , m_deviceName(User::current()->glucosemeter())
{
    m_timeout.setObjectName("meterTimeout");
    m_timeout.setSingleShot(true);
    m_timeout.callOnTimeout(this, &LifeScanUltraMini::failRead);
}

LifeScanUltraMini::~LifeScanUltraMini()
{
    // The owner may be half destroyed by now.
    blockSignals(true);
    stopService();
    endRead();
}

LifeScanUltraMini::Line& LifeScanUltraMini::line()
{
    return *platform::singleInstance<Line>();
}

void LifeScanUltraMini::listen()
{
    Adapter* adapter = BluetoothManager::getBluetoothAdpater();
    if (line().adapter == adapter)
        return;
    line().adapter = adapter;

    const auto whileConnecting = [](void (LifeScanUltraMini::*step)()) {
        return [step] {
            if (line().reader && line().reader->m_state == State::Connecting)
                (line().reader->*step)();
        };
    };
    connect(adapter, &Adapter::connectionSuccess, &line(),
            whileConnecting(&LifeScanUltraMini::askForNextRecord));
    connect(adapter, &Adapter::connectionFail, &line(), whileConnecting(&LifeScanUltraMini::endRead));
    connect(adapter, &Adapter::returnData, &line(), [](const bluetooth::BluetoothDataEvent& event) {
        if (LifeScanUltraMini* driver = line().reader ? line().reader : line().poller)
            driver->onAnswer(event.data);
    });
}

bool LifeScanUltraMini::onService() const
{
    return line().poller == this;
}

void LifeScanUltraMini::loadData()
{
    if (line().reader)
        return;
    if (!m_deviceName.isNull()) {
        listen();
        beginRead(State::Connecting);
        m_timeout.start(CONNECTION_TIMEOUT);
    }
    BluetoothManager::connect(m_deviceName, true);
}

void LifeScanUltraMini::startService()
{
    endRead();
    listen();
    line().poller = this;
    BluetoothManager::startService(User::current()->glucosemeter(), MeterFrames::request(1),
                                   MessageFormat::FORMAT_HEX_STRING, MeterFrames::PACKAGE_LENGTH);
    if (line().reader)
        BluetoothManager::pauseService();
}

void LifeScanUltraMini::stopService()
{
    if (!onService())
        return;
    line().poller = nullptr;
    endRead();
    BluetoothManager::stopService();
}

void LifeScanUltraMini::beginRead(State state)
{
    // An answer does not say which record it holds, so the service's must not come between a read's.
    if (line().poller && !BluetoothManager::isServicePaused())
        BluetoothManager::pauseService();
    line().reader = this;
    m_state = state;
    m_records.clear();
    emit readingChanged();
}

void LifeScanUltraMini::askForNextRecord()
{
    m_state = State::Reading;
    m_timeout.start(ANSWER_TIMEOUT);
    BluetoothManager::sendData(MeterFrames::request(static_cast<int>(m_records.size()) + 1),
                               MessageFormat::FORMAT_HEX_STRING, MeterFrames::PACKAGE_LENGTH);
}

void LifeScanUltraMini::onAnswer(const QString& answer)
{
    if (m_state == State::Connecting)
        return;
    if (m_state == State::Idle)
        beginRead(State::Reading);

    if (const std::optional<MeterRecord> record = MeterFrames::readAnswer(answer))
        takeRecord(*record);
    else
        failRead();
}

void LifeScanUltraMini::takeRecord(const MeterRecord& record)
{
    m_records.append(record);
    Stored stored;
    try {
        MeterMarker marker = MeterMarker::load();
        if (marker.needsMore(m_records)) {
            askForNextRecord();
            return;
        }
        // The readings and the marker go together: a marker left behind them would make the next read a
        // device's first, which takes the newest record alone and passes over the others.
        const QString error = SQLiteManager::transact([&] {
            stored = store(marker.newRecords(m_records), marker.taken());
            marker.advance(m_records);
            return QString();
        });
        if (!error.isNull())
            throw sqlite::SQLError(error.toStdString());
        m_error.clear();
    } catch (const sqlite::SQLError& error) {
        stored = {};
        showError(error.details());
    }
    endRead();
    // The marker has moved past those left out, so the patient hears of them once.
    if (stored.leftOut > 0)
        Message::show(qtTrId("lifescanultramini.leftout").replace("{0}", QString::number(stored.leftOut)));
    if (const Reading& newest = stored.newest)
        emit getDataCompleted({newest->rowid(), newest->dateAS(), newest->timeAS(), newest->value()});
}

void LifeScanUltraMini::showError(const QString& error)
{
    // The service meets the same error again at every poll.
    if (std::exchange(m_error, error) != error || !onService())
        succeeded(error);
}

void LifeScanUltraMini::failRead()
{
    endRead();
    if (!onService())
        BluetoothManager::showConnectionFail();
}

void LifeScanUltraMini::endRead()
{
    if (!isReading())
        return;
    m_timeout.stop();
    m_state = State::Idle;
    line().reader = nullptr;
    if (line().poller)
        BluetoothManager::resumeService();
    BluetoothManager::close();
    emit readingChanged();
}

} // namespace app
