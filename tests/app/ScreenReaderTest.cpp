#include "support/Picking.h"
#include "support/Speech.h"
#include "support/TestApplication.h"

#include <QTest>

using namespace testsupport;

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void dump()
    {
        TestApplication app;
        app.gateway.loadSamplePatient();
        app.logIn();
        app.synchronise();
        qInfo().noquote() << "HOME\n" << transcriptOf(utterancesOf(app->window()));
        app.open("meal");
        qInfo().noquote() << "MEAL1\n" << transcriptOf(utterancesOf(app->window()));
        spinTo(*app, "mealKind", 1);
        pickNumber(*app, "value", "186");
        app->tap("lstCH/row");
        app->tap("more");
        app->tap("more");
        app->tap("nextStep");
        qInfo().noquote() << "SITE\n" << transcriptOf(utterancesOf(app->window()));
        app->tap("nextStep");
        qInfo().noquote() << "SUMMARY\n" << transcriptOf(utterancesOf(app->window()));
        app->tap("cancel");
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
