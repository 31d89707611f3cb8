#include "soak/ChaosGateway.h"

#include "amf/Value.h"

namespace soak {

namespace {

/// Off until the client mends it: a call carried out, then answered with a PHP warning in place of the
/// answer.
constexpr bool PLAYS_WARNINGS_AFTER_STORING = false;

/// How long after an answer the device may still die before it has noted it.
constexpr qint64 NOTING_MS = 300;

/// What a PHP back end sends when a warning breaks its answer after the call has been carried out.
constexpr char BROKEN_ANSWER[] = "<br />\n<b>Warning</b>: Cannot modify header information in gateway.php\n";

bool isDownload(const amf::Call& call)
{
    return call.operation == "GetEntities" || call.operation == "GetDynamicEntities";
}

bool isOfReadings(const amf::Call& call)
{
    const QVariant subject = call.arguments.value(1);
    return subject.typeId() == QMetaType::QString
           && subject.toString().contains("glucose", Qt::CaseInsensitive);
}

} // namespace

ChaosGateway::ChaosGateway(quint32 seed)
    : m_random(seed)
{
    m_speaksAsPhp = pick(0, 1) == 0;
    m_clock.start();
    m_outageTimer.callOnTimeout(this, [this] { maybeGoAway(); });
    m_outageTimer.start(300);
}

void ChaosGateway::setChaos(bool isOn)
{
    m_isChaos = isOn;
    // Some runs are calm enough for a full synchronisation, which takes several calls, to get through.
    m_chaosLevel = pick(0, 1) == 0 ? pick(3, 12) : pick(20, 75);
    if (!isOn && m_isAway) {
        m_isAway = false;
        m_awayTimes.last().second = now();
        start();
    }
}

void ChaosGateway::maybeGoAway()
{
    if (!m_isChaos || m_isAway || pick(0, 99) >= m_chaosLevel / 10)
        return;
    m_isAway = true;
    ++m_outages;
    m_awayTimes.append({now(), std::numeric_limits<qint64>::max()});
    stop();
    QTimer::singleShot(pick(200, 2500), this, [this] {
        if (!m_isAway)
            return;
        m_isAway = false;
        m_awayTimes.last().second = now();
        start();
    });
}

void ChaosGateway::later(int milliseconds, const std::function<void()>& work)
{
    ++m_inFlight;
    QTimer::singleShot(milliseconds, this, [this, work] {
        --m_inFlight;
        work();
    });
}

void ChaosGateway::note(const amf::Call& call, const QString& what)
{
    if (m_journal.fileName().isEmpty() || !m_journal.open(QIODevice::Append))
        return;
    m_journal.write(QString("%1 ms run %2 %3 %4: %5\n")
                        .arg(now())
                        .arg(m_run)
                        .arg(call.operation,
                             call.arguments.value(1).typeId() == QMetaType::QString
                                 ? call.arguments.value(1).toString().left(60)
                                 : amf::classNameOf(call.arguments.value(1)),
                             what)
                        .toUtf8());
    m_journal.close();
}

amf::Answer ChaosGateway::runNoting(const amf::Call& call, Store& store)
{
    const bool isSave = call.operation.startsWith("SaveEntit");
    const qint64 last = isSave ? value("select coalesce(max(id), 0) from glucose").toLongLong() : 0;
    if (isDownload(call) && isOfReadings(call))
        m_readingDownloads.append(now());
    const amf::Answer answer = run(call);
    if (!isSave)
        return answer;
    store.storedAt = now();
    for (const QVariantMap& row : rows("select id, value, carbohydrates, insulineunits, postprandial, notes "
                                       "from glucose where id > ?",
                                       {last})) {
        store.ids.append(row["id"].toLongLong());
        m_created.insert(row["id"].toLongLong(), QJsonObject::fromVariantMap(row));
    }
    const QVariant argument = call.arguments.value(1);
    const QVariantList records =
        call.operation == "SaveEntity" ? QVariantList{argument} : amf::itemsOf(argument);
    // The bands' ids are of tables of their own.
    for (const QVariant& record : records)
        if (const qint64 id = amf::membersOf(record).value("id").toLongLong();
            id > 0 && amf::classNameOf(record).section('.', -1) == "Glucose")
            store.changedIds.append(id);
    for (const qint64 id : store.ids + store.changedIds)
        m_lastWriters[id] = &store;
    const auto idsOf = [](const QList<qint64>& ids) {
        QStringList texts;
        for (const qint64 id : ids)
            texts.append(QString::number(id));
        return texts.join(',');
    };
    note(call, QString("stored, added [%1], changed [%2], received at %3 ms")
                   .arg(idsOf(store.ids), idsOf(store.changedIds))
                   .arg(store.receivedAt));
    return answer;
}

void ChaosGateway::serve(const amf::Call& call, const gateway::Responder& responder)
{
    Store& store = m_stores.emplace_back();
    store.run = m_run;
    store.receivedAt = now();
    const bool isTwice = m_isChaos && pick(0, 19) == 0;
    const auto answer = [this, call, responder, isTwice, &store](amf::Answer value) {
        store.answeredAt = now();
        note(call, isTwice ? "answered twice" : "answered");
        if (const auto* answered = std::get_if<QVariant>(&value); answered && m_speaksAsPhp)
            value = numberAsText(*answered);
        // A copy goes just before the next request on the same connection is served, where a client that
        // takes the answers of a connection in turn would read it as that request's answer.
        if (isTwice)
            sendTwice(call, value, responder);
        else
            send(call, value, responder);
        if (isDownload(call))
            answerHeldDownloads();
    };
    // Of the calls, so many in a hundred go wrong, in the shares of the cases below.
    // Saves, on which most depends, go wrong half as often again.
    const int level = call.operation.startsWith("SaveEntit") ? m_chaosLevel * 3 / 2 : m_chaosLevel;
    const int roll = m_isChaos && pick(0, 99) < level ? pick(0, 52) : 100;
    note(call, QString("received, fate %1").arg(roll));
    const bool isDownload = soak::isDownload(call);
    // As often as the other faults, so that a calm run lets a full synchronisation through now and then.
    if (isDownload && m_isChaos && pick(0, 99) < 5 + m_chaosLevel / 2) {
        // Run now, and answered only after a later download, or after a while.
        const amf::Answer value = runNoting(call, store);
        note(call, "held until a later download is answered");
        ++m_inFlight;
        m_heldDownloads.append([this, answer, value] {
            --m_inFlight;
            answer(value);
        });
        QTimer::singleShot(pick(1500, 4000), this, [this] { answerHeldDownloads(); });
    } else if (roll < 7 && isDownload && m_speaksAsPhp) {
        // A method that ends without a return, or a query that gave rows that are no records.
        if (roll < 4) {
            answer(QVariant());
        } else if (const amf::Answer value = run(call); std::holds_alternative<QVariant>(value)) {
            answer(withRowsBefore(std::get<QVariant>(value), {QString("row"), 7, QVariant()}));
        } else {
            answer(value);
        }
    } else if (roll < 7) {
        answer(QVariant(false));
    } else if (roll < 14) {
        answer(amf::Fault{"500", "The soak's gateway failed on purpose"});
    } else if (roll < 26) {
        // Answers in another order than the calls came.
        const amf::Answer value = runNoting(call, store);
        later(pick(20, 2500), [=] { answer(value); });
    } else if (roll < 30) {
        later(pick(20, 2500), [this, call, answer, &store] { answer(runNoting(call, store)); });
    } else if (roll < 38) {
        responder.drop();
    } else if (roll < 42) {
        runNoting(call, store);
        responder.drop();
    } else if (roll < 47 && PLAYS_WARNINGS_AFTER_STORING) {
        runNoting(call, store);
        store.answeredAt = now();
        note(call, "answered with a warning in place of the answer");
        responder.send("text/html", BROKEN_ANSWER);
    } else if (roll < 52) {
        // A request that the back end gives up on, unanswered and not carried out.
        later(pick(200, 2500), [responder] { responder.drop(); });
    } else if (isDownload && isOfReadings(call) && m_isChaos && pick(0, 2) > 0) {
        // A slow query: the rows as they were when it came, a while before the answer goes.
        const amf::Answer value = runNoting(call, store);
        later(pick(200, 1200), [=] { answer(value); });
    } else {
        answer(runNoting(call, store));
    }
}

QString ChaosGateway::storyOf(qint64 id) const
{
    for (const Store& store : m_stores) {
        if (!store.ids.contains(id))
            continue;
        return QString("id %1 stored with %2 others by run %3 at %4 ms, %5; the run ended at %6 ms")
            .arg(id)
            .arg(store.ids.size() - 1)
            .arg(store.run)
            .arg(store.receivedAt)
            .arg(store.answeredAt ? QString("answered at %1 ms").arg(*store.answeredAt)
                                  : QString("not answered"))
            .arg(m_runEnds.value(store.run, -1));
    }
    return QString("id %1 stored by no call").arg(id);
}

QString ChaosGateway::lastWriteOf(qint64 id) const
{
    const Store* store = m_lastWriters.value(id);
    if (!store)
        return QString("id %1 written by no call").arg(id);
    return QString("id %1 last written by run %2, received at %3 ms, %4; the run ended at %5 ms")
        .arg(id)
        .arg(store->run)
        .arg(store->receivedAt)
        .arg(store->answeredAt ? QString("answered at %1 ms").arg(*store->answeredAt)
                               : QString("not answered"))
        .arg(m_runEnds.value(store->run, -1));
}

QString ChaosGateway::whyDoubled(qint64 id) const
{
    for (const Store& store : m_stores) {
        if (!store.ids.contains(id) || !store.storedAt)
            continue;
        // The device looks for a reading whose answer it lacks before it sends it again, and finds it unless
        // it was stored only after that download.
        const bool isAfterDownload = std::ranges::any_of(
            m_readingDownloads, [&](qint64 at) { return at >= store.receivedAt && at < *store.storedAt; });
        if (isAfterDownload)
            return "stored after a download that could not find it";
        // Killed before it could note the answer, as near as the soak can tell.
        const qint64 runEnd = m_runEnds.value(store.run, std::numeric_limits<qint64>::max());
        if (runEnd < *store.storedAt || (store.answeredAt && runEnd < *store.answeredAt + NOTING_MS))
            return "its run was killed before it could note the answer";
        return {};
    }
    return {};
}

QString ChaosGateway::whyOverwritten(qint64 id) const
{
    const Store* last = m_lastWriters.value(id);
    if (!last || !last->storedAt)
        return {};
    for (const Store& other : m_stores) {
        if (&other == last || !other.storedAt || !(other.ids.contains(id) || other.changedIds.contains(id)))
            continue;
        if (other.receivedAt > last->receivedAt && *other.storedAt < *last->storedAt)
            return "stored after a change that was sent later";
    }
    return {};
}

std::optional<qint64> ChaosGateway::overwrittenAt(qint64 id) const
{
    if (whyOverwritten(id).isNull())
        return {};
    return m_lastWriters.value(id)->storedAt;
}

void ChaosGateway::answerHeldDownloads()
{
    for (const auto& answer : std::exchange(m_heldDownloads, {}))
        answer();
}

} // namespace soak
