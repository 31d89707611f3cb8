#include "app/view/bluetooth/LifeScanUltraMini.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/MeterFrames.h"
#include "bluetooth/Bluetooth.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

#include <cmath>

using bluetooth::MessageFormat;
using sqlite::SQLiteManager;

namespace app {
namespace {

using Adapter = bluetooth::Bluetooth;
using Reading = std::shared_ptr<Glucose>;

Reading toReading(const MeterRecord& record)
{
    auto reading = std::make_shared<Glucose>();
    reading->setDateAS(record.date());
    reading->setTimeAS(record.time());
    const double result = record.result;
    reading->setValue(
        User::current()->useMGDLUnit() ? result : std::round(result / Glucose::MGDL_IN_A_MMOLL * 10) / 10);
    reading->markAsAdded();
    return reading;
}

/// Stores the results that the diary lacks, and gives the newest result's reading if it is one of them: an
/// older one must not pass for the patient's present glucose. Throws SQLError.
Reading store(QList<MeterRecord> records)
{
    Reading newest;
    framework::Entities readings;
    QList<QVariantList> seen;
    for (const MeterRecord& record : std::as_const(records)) {
        const Reading reading = toReading(record);
        const QVariantList key{reading->date(), reading->time(), reading->value()};
        if (!seen.contains(key)
            && !SQLiteManager::existRecord(Glucose::staticType(), "date = ? and time = ? and value = ?",
                                           key)) {
            newest = seen.isEmpty() ? reading : newest;
            // Within a minute, only the row ids tell which result came last.
            readings.prepend(reading);
        }
        seen.append(key);
    }
    if (const QString error = SQLiteManager::saveEntities(readings); !error.isNull())
        throw sqlite::SQLError(error.toStdString());
    return newest;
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

    // A result that cannot be stands for none: neither a dose nor the marker may rest on it.
    if (const std::optional<MeterRecord> record = MeterFrames::readAnswer(answer);
        record && record->isPossible())
        takeRecord(*record);
    else
        failRead();
}

void LifeScanUltraMini::takeRecord(const MeterRecord& record)
{
    m_records.append(record);
    Reading newest;
    try {
        MeterMarker marker = MeterMarker::load();
        if (marker.needsMore(m_records)) {
            askForNextRecord();
            return;
        }
        // The readings and the marker go together: a marker left behind them would make the next read a
        // device's first, which takes the newest record alone and passes over the others.
        const QString error = SQLiteManager::transact([&] {
            newest = store(marker.newRecords(m_records));
            marker.advance(m_records);
            return QString();
        });
        if (!error.isNull())
            throw sqlite::SQLError(error.toStdString());
        m_error.clear();
    } catch (const sqlite::SQLError& error) {
        newest = nullptr;
        showError(error.details());
    }
    endRead();
    if (newest)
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
