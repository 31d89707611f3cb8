/*
 * Compares the text bundles with each other and with the source code, reading both from the source
 * folder. One test goes through every pair of language and bundle and holds it against English,
 * key by key and placeholder by placeholder. The other searches the code of each layer with
 * regular expressions for texts used as keys and looks them up in the English bundles open to that
 * layer. Both collect all failures first, so that one run names every faulty key of a row.
 */
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

const QDir SOURCE(SOURCE_FOLDER);
const QStringList LANGUAGES{"en_US", "es_ES", "it_IT", "pt_BR", "pt_PT"};
// Ordered from the lowest layer up, which the calls of first(1) and first(2) below rely on.
const QStringList BUNDLES{"framework_resources", "mobileframework_resources", "resources"};

/// Texts of the code that look like keys of a bundle and are none: names of files and of remote types, and
/// keys of the parameter store.
const QRegularExpression NO_KEY(R"(\.(db|png|svg|csv|xml|json|txt|qml|php)$|^flex\.)"
                                R"(|^login\.(rememberdata|username|password|showpassword|chipprovided)$)"
                                R"(|^emailview\.(to|subject|body)$|^locale\.language[cC]ode$)"
                                R"(|^bluetooth\.diabetes\.(lastreading|takenrecords)$)"
                                R"(|^unansweredalertmanager\.keptreplies$)");

// An unreadable file gives no bytes, which textsOf turns into an object without texts, so a
// missing bundle shows up as a failed check.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject textsOf(const QString& bundle, const QString& language = "en_US")
{
    return QJsonDocument::fromJson(
               contentOf(SOURCE.filePath("assets/locale/" + language + "/" + bundle + ".json")))
        .object();
}

// Sorted, so that a translation may move its placeholders: {0} {1} and {1} {0} compare equal.
// Repeats are kept, so a placeholder used twice in English must be used twice in the translation.
QStringList captures(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    return found;
}

/// The keys handed straight to a look-up, and every other dotted text, as in a table of keys.
/// A quote is written \x22, since moc loses its way in raw strings.
QStringList keysUsedIn(QString code)
{
    // Whole-line comments and includes go first, since they may quote names that look like keys.
    code.remove(QRegularExpression(R"(^\s*(//|#include).*$)", QRegularExpression::MultilineOption));
    QStringList keys =
        captures(R"(\b(?:qsTrId|qtTrId|showKey|getText|getExternalText)\(\s*\x22([^\x22]+)\x22\s*[,)])", code)
        + captures(
            R"(\b(?:showKey\(\s*\x22[^\x22]+\x22|getString\([\w:]*RESOURCES),\s*\x22([^\x22]+)\x22\s*\))",
            code);
    // The closing quote must follow a word, so a prefix that the code completes later, such as
    // foodmanager.unit. with its final dot, is not taken for a key.
    for (const QString& text : captures(R"(\x22([a-z]\w*(?:\.\w+)+)\x22)", code)) {
        if (!text.contains(NO_KEY))
            keys.append(text);
    }
    return keys;
}

} // namespace

class BundlesTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageHasEveryText_data()
    {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("language");
        // The fixed list makes a missing folder fail, while the folders found on disk bring in a
        // language that the list lacks.
        QStringList languages = LANGUAGES + QDir(SOURCE.filePath("assets/locale")).entryList({"*_*"});
        languages.removeDuplicates();
        for (const QString& bundle : BUNDLES) {
            for (const QString& language : languages)
                QTest::newRow(qPrintable(language + "/" + bundle)) << bundle << language;
        }
    }

    void everyLanguageHasEveryText()
    {
        QFETCH(QString, bundle);
        QFETCH(QString, language);
        const QJsonObject english = textsOf(bundle);
        const QJsonObject texts = textsOf(bundle, language);
        QVERIFY(!texts.isEmpty());

        constexpr char placeholder[] = R"((\{\w+\}|%\d))";
        QStringList faulty;
        // Goes through the keys of both sides: one missing from the translation yields an empty
        // text, and one that English lacks is surplus. A faulty key of both comes up twice, hence
        // the removal of duplicates.
        for (const QString& key : english.keys() + texts.keys()) {
            const QString text = texts[key].toString();
            if (text.isEmpty() || !english.contains(key)
                || captures(placeholder, text) != captures(placeholder, english[key].toString()))
                faulty.append(key);
        }
        faulty.removeDuplicates();
        QVERIFY2(faulty.isEmpty(), qPrintable("Missing, or with other placeholders: " + faulty.join(", ")));
    }

    void everyKeyInUseHasAText_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("bundles");
        // A layer may use only its own texts and those of the layers below it, so a key from a
        // higher bundle counts as missing.
        QTest::newRow("framework") << "src/framework" << BUNDLES.first(1);
        QTest::newRow("screen library") << "src/mobileframework" << BUNDLES.first(2);
        QTest::newRow("application") << "src/app" << BUNDLES;
    }

    void everyKeyInUseHasAText()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, bundles);
        QStringList known;
        for (const QString& bundle : bundles)
            known += textsOf(bundle).keys();

        int used = 0;
        QStringList missing;
        QDirIterator files(SOURCE.filePath(folder), {"*.h", "*.cpp", "*.qml"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            for (const QString& key : keysUsedIn(contentOf(files.next()))) {
                ++used;
                if (!known.contains(key))
                    missing.append(key + " in " + files.fileName());
            }
        }
        missing.removeDuplicates();
        // Without this, a wrong folder or a pattern that no longer matches would find no keys and
        // pass.
        QVERIFY(used > 0);
        QVERIFY2(missing.isEmpty(), qPrintable("No text for " + missing.join(", ")));
    }
};

QTEST_APPLESS_MAIN(BundlesTest)
#include "BundlesTest.moc"
