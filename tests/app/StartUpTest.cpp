/*
 * Starts the application, inside the test process or as a child process, and checks what a start
 * leaves behind: tables, error messages, language, gateway address, density, login and upload.
 * Where a test prepares the database file, the configuration or the device, it does so before
 * calling start or logIn, because the start depends on them. The outcome is then judged from SQL
 * counts, stored parameters and messages taken from the application.
 */
#include "app/Halvena.h"
#include "app/SplashScreenImage.h"
#include "app/framework/LocaleManager.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "platform/BuildSettings.h"
#include "sqlite/Connection.h"
#include "sqlite/parameters/Parameter.h"
#include "support/TestApplication.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using namespace app;
using platform::DeviceProfile;
using sqlite::Parameter;
using testsupport::TestApplication;
using Network = platform::SimulatedNetwork::State;

namespace {

constexpr char COUNT_TABLES[] = "select count(*) from sqlite_master where type = 'table'";
constexpr char COUNT_INDEXES[] = "select count(*) from sqlite_master where type = 'index'";

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    // A start that fails on one table still makes the other 12, reports the error and stores no
    // databaseversion. Once the view is dropped, the restart brings the count to 13 and stores the
    // version.
    void theTablesAreMadeOnceAndAFailedOneIsTriedAgain()
    {
        TestApplication app;
        // A view of that name cannot take the table's index.
        sqlite::Connection(sqlite::Connection::fileOf("Pelmora"))
            .execute("create view Injection as select 1");
        app.start();
        QVERIFY(app->takeError().contains("view"));
        QCOMPARE(app.value(COUNT_TABLES), 12);
        QVERIFY(!Parameter::existField("databaseversion"));

        app.rows("drop view Injection");
        app.restart();
        QCOMPARE(app.value(COUNT_TABLES), 13);
        QCOMPARE(Parameter::getValue("databaseversion"), "200");

        // With all tables there, what else is missing waits for a forced run or a later build.
        app.rows("drop index IX_Alert_mobileentitystate");
        app.restart();
        QCOMPARE(app.value(COUNT_INDEXES), 12);
        // The argument forces the full pass: the plain restart left 12 indexes, and this call
        // brings back the dropped one.
        Halvena::initializeDataBase(true);
        QCOMPARE(app.value(COUNT_INDEXES), 13);
    }

    void aDiaryThatLacksItsTablesGetsThemAtTheNextStart_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::newRow("file gone") << "gone";
        QTest::newRow("file empty") << "empty";
        QTest::newRow("table gone") << "drop table User";
    }

    void aDiaryThatLacksItsTablesGetsThemAtTheNextStart()
    {
        QFETCH(QString, loss);
        TestApplication app;
        app.logIn();
        app.stop();
        const QString file = sqlite::Connection::fileOf("Pelmora");
        if (loss == "gone" || loss == "empty") {
            QVERIFY(QFile::remove(file));
            QFile created(file);
            // Opening for writing creates the file with zero bytes. For "gone" the left side is
            // already true, so open is not called and the file stays missing.
            QVERIFY(loss == "gone" || created.open(QIODevice::WriteOnly));
        } else {
            sqlite::Connection(file).execute(loss);
        }

        app.start();
        app.waitForMenus();
        QVERIFY(!app->hasPopup());
        QCOMPARE(app.value(COUNT_TABLES), 13);
        // The User row was lost in all three cases, so the name has to come back from something
        // kept outside this table.
        QCOMPARE(app.value("select username from User"), testsupport::TestGateway::USER_NAME);
        QCOMPARE(Parameter::getValue("databaseversion"), "200");
    }

    void aBadConfigurationIsShown()
    {
        QTemporaryFile malformed;
        QVERIFY(malformed.open());
        malformed.write("<config><backendurl>");
        malformed.flush();
        for (const QString& file : {malformed.fileName(), malformed.fileName() + ".missing"}) {
            TestApplication app({.configFile = file});
            app.start();
            QVERIFY(app->takeError().contains(file));
        }
    }

    void aFailedFoodLoaderIsShown()
    {
        TestApplication app;
        app.logIn();
        app.rows("drop table Food");
        app.rows("insert into UnansweredAlert (mobileentitystate, alertid) values (0, 9)");
        Halvena::loadAllData();
        // The second call meets the same missing table. A single takeError must leave no popup
        // behind, so repeated failures may not pile up.
        Halvena::loadAllData();
        QVERIFY(app->takeError().contains("no such table"));
        QVERIFY(!app->hasPopup());
        // What follows the foods starts all the same.
        QTRY_COMPARE(UnansweredAlertManager::getInstance()->totalUnansweredAlerts(), 1);
    }

    void theDevicesLanguageCountsUntilOneIsChosen()
    {
        // A bare device code picks a language, such as pt_PT for pt, and fr falls back to en_US.
        // The explicit choice of es_ES then has to outlast a restart and win over the device's
        // code.
        for (const auto& [device, code] : {std::pair{"pt", "pt_PT"}, {"it", "it_IT"}, {"fr", "en_US"}}) {
            TestApplication app({.language = device});
            app.start();
            QCOMPARE(app::LocaleManager::getLanguage(), code);
            app::LocaleManager::changeLanguage("es_ES");
            app.restart();
            QCOMPARE(app->text("login"), "Iniciar sesión");
        }
    }

    void aCodeNamesOneOfTheLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("own") << "pt_BR"
                             << "pt_BR";
        QTest::newRow("device's") << "pt"
                                  << "pt_PT";
        QTest::newRow("English") << "en"
                                 << "en_US";
        QTest::newRow("other device's") << "fr" << QString();
        // An unlisted region is not mapped to a related language: es_MX yields nothing, although
        // es_ES can be chosen. QCOMPARE takes null and empty strings as equal, so either result
        // passes.
        QTest::newRow("other") << "es_MX" << QString();
        QTest::newRow("none") << "" << QString();
    }

    void aCodeNamesOneOfTheLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QCOMPARE(app::LocaleManager::languageOf(code), language);
    }

    void theGatewayFollowsNetworkAndChip()
    {
        TestApplication app;
        app.start();
        const QString configured = app.gateway.endPoint().toString();
        const QString dedicated =
            QString("http://%1:8080/backend/gateway.php").arg(platform::BuildSettings::DEDICATED_HOST);
        // The rows run in order and build on each other. Chip and mobile network together select
        // the dedicated address. Going offline changes nothing, so the fourth row keeps the
        // address of the third although the chip is now false.
        const std::tuple<bool, Network, QString> steps[] = {
            {false, Network::Mobile, configured}, {true, Network::Wifi, configured},
            {true, Network::Mobile, dedicated},   {false, Network::Offline, dedicated},
            {false, Network::Mobile, configured},
        };
        for (const auto& [chip, network, endPoint] : steps) {
            // The chip setting is stored first so that it is in place when the network changes.
            // The comparison does not wait, so the address must be right once setState returns.
            Parameter::setBoolean("login.chipprovided", chip);
            app.device->network().setState(network);
            QCOMPARE(framework::RemoteService::shared().endPoint, endPoint);
        }

        emit app.device->activate();
        emit app.device->deactivate();
        QCOMPARE(app.device->simSlots().switches.join(' '), "switchDedicatedNetworkSlot switchUserSlot");
    }

    void densityAndSplashFollowTheScreen()
    {
        constexpr auto ios = DeviceProfile::System::Ios;
        constexpr auto tablet = DeviceProfile::Kind::Tablet;
        // The second, third and fifth rows all give density 320, yet the third expects an empty
        // splash path. The result of getImageClass therefore depends on the running device too,
        // and the call must come while the application lives.
        const std::tuple<DeviceProfile, int, QString> devices[] = {
            {{.dpi = 240}, 240, "splash/medium"},
            {{.dpi = 320}, 320, "splash/ultraHigh"},
            {{.system = ios, .dpi = 320, .points = {320, 568}}, 320, ""},
            {{.kind = tablet, .system = ios, .dpi = 240}, 160, "splash/low"},
            {{.kind = tablet, .system = ios, .dpi = 320}, 320, "splash/ultraHigh"},
        };
        for (const auto& [profile, density, splash] : devices) {
            TestApplication app(profile);
            app.start();
            QCOMPARE(app->application().densityClass(), density);
            QCOMPARE(SplashScreenImage::getImageClass(density), splash);
        }
    }

    void theProgramLogsInAndUploadsByItself()
    {
        const QTemporaryDir folder;
        TestApplication app({.dataDir = folder.path()});
        app.logIn();
        app.rows("insert into Glucose (mobileentitystate, id, userid, value) values (2, 0, 7, 123)");
        app.stop();
        // Drops the calls made by the login above, so that the single ValidateLogin counted later
        // belongs to the child process.
        app.gateway.clearCalls();

        QProcess program;
        program.start(HALVENA_PROGRAM, {"--data-dir", folder.path(), "--config", app.gateway.configFile()});
        QTRY_COMPARE_WITH_TIMEOUT(app.gateway.value("select value from glucose"), 123, 60'000);
        QTRY_COMPARE(app.gateway.count("ValidateLogin52345dfa"), 1);
        program.kill();
        program.waitForFinished();
        QVERIFY(!program.readAllStandardError().contains("secret"));
        QVERIFY(!program.readAllStandardOutput().contains("secret"));
        for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // "secretbox" is removed before the search because it contains the searched word. A
            // file with just that name passes, one with "secret" elsewhere fails.
            QVERIFY2(!file.readAll().replace("secretbox", "").contains("secret"),
                     qPrintable(file.fileName()));
        }
    }

    void whatKeepsTheProgramFromStartingIsSaidInOneLine()
    {
        for (const char* option : {"--colour", "--dpi=many", "--device=watch", "--landscape"}) {
            QProcess program;
            // This replaces the whole environment, so nothing from the test's own, such as a
            // DISPLAY variable, is passed on to the program.
            program.setEnvironment({"QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
            program.start(HALVENA_PROGRAM, {option});
            QVERIFY(program.waitForFinished());
            QCOMPARE(program.exitCode(), 1);
            QCOMPARE(program.readAllStandardError().count('\n'), 1);
        }
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
