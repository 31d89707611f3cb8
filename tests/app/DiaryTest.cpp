#include "app/model/Glucose.h"
#include "app/view/glucose/GlucoseManager.h"
#include "platform/Clock.h"
#include "support/TestApplication.h"

#include <QTest>

using namespace app;
using platform::Clock;
using testsupport::TestApplication;

namespace {

/// A row that the back end has too. The moment is "YYYY-MM-DD HH:NN".
void store(const QString& moment, double value)
{
    TestApplication::rows("insert into Glucose (mobileentitystate, date, time, value) values (0, ?, ?, ?)",
                          {moment.left(10), moment.mid(11), value});
}

} // namespace

class DiaryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::set({{2024, 3, 15}, {14, 5, 40}}); }

    void aReadingIsRecentForTenMinutes()
    {
        TestApplication app;
        app.logIn();
        const std::tuple<QString, QString, bool> cases[] = {
            {"2024-03-15 14:05", "2024-03-15 13:55", true},  {"2024-03-15 14:05", "2024-03-15 13:54", false},
            {"2024-03-15 14:05", "2024-03-14 14:00", false}, {"2024-03-15 14:05", "2024-03-15 23:59", true},
            {"2024-03-15 14:05", "2024-03-16 14:00", false}, {"2024-03-15 23:58", "2024-03-15 23:55", true},
            {"2024-03-01 00:03", "2024-02-29 23:53", true},  {"2024-03-01 00:03", "2024-02-29 23:52", false},
            {"2024-03-01 00:03", "2024-03-01 ", false},
        };
        GlucoseManager manager;
        for (const auto& [now, taken, isRecent] : cases) {
            Clock::set(QDateTime::fromString(now + ":40", "yyyy-MM-dd HH:mm:ss"));
            app.rows("delete from Glucose");
            store(taken, 99);
            manager.loadFromLast10Minutes();
            const auto found = framework::entityCast<Glucose>(manager.entity());
            QVERIFY2(found->value() == (isRecent ? 99 : 0), qPrintable(taken + " at " + now));
            QCOMPARE(found->isAdded(), !isRecent);
        }

        store("2024-03-01 00:01", 101);
        store("2024-02-29 23:58", 102);
        manager.loadFromLast10Minutes();
        QCOMPARE(framework::entityCast<Glucose>(manager.entity())->value(), 101);
    }
};

QTEST_MAIN(DiaryTest)
#include "DiaryTest.moc"
