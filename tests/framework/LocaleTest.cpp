/*
 * Checks that the chosen language and the values of LocalData outlast a run of the program. The
 * restart() of the TestDevice stands for the next run, so what is read after it must come from
 * storage.
 */
#include "framework/datamanager/local/LocalData.h"
#include "framework/locale/LocaleManager.h"
#include "support/TestDevice.h"

#include <QSignalSpy>
#include <QTest>

using namespace framework;
using testsupport::TestDevice;

class LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void theStoredLanguageWinsOverTheDefault()
    {
        TestDevice device;
        QCOMPARE(LocaleManager::getLanguage(), "en_US");
        LocaleManager::changeLanguage("es_ES");

        device.restart();
        QCOMPARE(LocaleManager::getLanguage(), "es_ES");
        // Set after a language was stored, the default must not replace it.
        LocaleManager::setDefaultLanguage("pt_PT");
        QCOMPARE(LocaleManager::getResource().localeChain(), QStringList{"es_ES"});
    }

    void aLanguageThatIsNotPersistedStillChangesTheTexts()
    {
        TestDevice device;
        ResourceManager& resource = LocaleManager::getResource();
        const QSignalSpy changes(&resource, &ResourceManager::change);
        // Must come before the change, or the language would be stored.
        LocaleManager::setPersistable(false);
        LocaleManager::changeLanguage("it_IT");

        QCOMPARE(changes.size(), 1);
        QCOMPARE(resource.getString(LocaleManager::FRAMEWORK_RESOURCES, "dates.half.first"), "1º semestre");
        QVERIFY(resource.getString(LocaleManager::FRAMEWORK_RESOURCES, "missing").isNull());
        QVERIFY(!LocalData::existData("locale.languageCode"));
    }

    void localDataOutlastsTheRunAndConverts()
    {
        TestDevice device;
        QVERIFY(LocalData::setData("../number", -2.9));
        QVERIFY(LocalData::setData("text", "word"));

        device.restart();
        // The key looks like a path, yet no file may appear outside the storage folder, and the
        // same key must still find its value.
        QVERIFY(!device->storageFolder().exists("../number.localdata"));
        // Cut towards zero. Text that is no number gives 0, while a missing key gives -1.
        QCOMPARE(LocalData::getInteger("../number"), -2);
        QCOMPARE(LocalData::getString("../number"), "-2.9");
        QCOMPARE(LocalData::getInteger("text"), 0);
        QCOMPARE(LocalData::getInteger("missing"), -1);
        QVERIFY(LocalData::getString("missing").isNull());
        QVERIFY(LocalData::getBoolean("missing", true));
    }
};

QTEST_GUILESS_MAIN(LocaleTest)
#include "LocaleTest.moc"
