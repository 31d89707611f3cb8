/*
 * Checks that SecretBox turns a secret into stored text and back under a key kept in the device's
 * storage folder, and that it answers with a null string when it cannot. Its calls are static and
 * take no device, so each test creates its TestDevice before it protects or restores anything.
 */
#include "platform/SecretBox.h"
#include "support/TestDevice.h"

#include <QTest>

using platform::SecretBox;
using testsupport::TestDevice;

class SecretBoxTest : public QObject {
    Q_OBJECT
private slots:
    void aSecretSurvivesARestartUnderAPrivateKey()
    {
        TestDevice device;
        const QString stored = SecretBox::protect("sécret");
        QVERIFY(!stored.contains("sécret"));
        // The same secret gives different text each time, so equal stored values cannot be
        // recognised by comparing them.
        QVERIFY(stored != SecretBox::protect("sécret"));

        device.restart();
        QCOMPARE(SecretBox::restore(stored), "sécret");
        const auto permissions = QFile::permissions(device->storageFolder().filePath("device.key"));
        QVERIFY(!(permissions & (QFile::ReadGroup | QFile::ReadOther)));
    }

    void aClearTextIsStillRead()
    {
        TestDevice device;
        QCOMPARE(SecretBox::restore("secret"), "secret");
        QVERIFY(SecretBox::restore(SecretBox::protect({})).isNull());
    }

    void aForeignOrDamagedSecretCountsAsNone()
    {
        const QString foreign = [] {
            // This device is gone before the next one is created, so the text was made under a key
            // that the second device does not have.
            TestDevice other;
            return SecretBox::protect("secret");
        }();
        TestDevice device;
        QVERIFY(SecretBox::restore(foreign).isNull());
        // Text that lost its last 8 characters, or kept only its first 20, yields null rather than
        // part of the secret.
        QVERIFY(SecretBox::restore(SecretBox::protect("secret").chopped(8)).isNull());
        QVERIFY(SecretBox::restore(SecretBox::protect("secret").left(20)).isNull());
    }

    void anUnreachableKeychainLeadsToNoNewKey()
    {
        TestDevice device;
        QFile mark(device->storageFolder().filePath("device.keychain"));
        QVERIFY(mark.open(QIODevice::WriteOnly));

        // Without its key the box has to refuse. Text protected under a newly made key could not
        // be restored with the old one, as the foreign secret above shows.
        QVERIFY(SecretBox::protect("secret").isNull());
        QVERIFY(!device->storageFolder().exists("device.key"));
    }
};

QTEST_GUILESS_MAIN(SecretBoxTest)
#include "SecretBoxTest.moc"
