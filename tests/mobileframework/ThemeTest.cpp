#include "support/TestWindow.h"

#include <QQmlComponent>
#include <QTest>

#include <algorithm>
#include <cmath>

using testsupport::TestWindow;

namespace {

/// WCAG's relative luminance of an opaque colour.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    // The list form returns values; the pair form would return references to the two temporaries.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// A translucent colour laid over an opaque one.
QColor over(const QColor& top, const QColor& bottom)
{
    const double alpha = top.alphaF();
    const auto mix = [alpha](double upper, double lower) { return upper * alpha + lower * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())));
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QQmlComponent component(m_window.application().engine());
        component.setData(
            "import QtQuick; import Halvena.Controls; QtObject { property QtObject theme: Theme }",
            QUrl("qrc:/theme.qml"));
        m_holder.reset(component.create());
        QVERIFY2(m_holder, qPrintable(component.errorString()));
        m_theme = m_holder->property("theme").value<QObject*>();
        QVERIFY(m_theme);
    }

    // Every text colour over every ground that it is drawn on. A ground "a+b" is the translucent colour b
    // over a. Disabled controls are exempt, as WCAG has it; large text (bold of 20 points and more) needs 3
    // to 1.
    void textStandsOutFromItsGround_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ground");
        QTest::addColumn<double>("least");
        constexpr double body = 4.5;
        constexpr double large = 3;
        const auto add = [](const char* text, const QStringList& grounds, double least) {
            for (const QString& ground : grounds)
                QTest::addRow("%s on %s", text, qPrintable(ground)) << QString(text) << ground << least;
        };
        // Rows, cards and popups are the surface; screens are the background. A row pressed or focused is
        // accentSoftPressed, a plain button or menu entry pressed is the translucent pressed colour.
        const QStringList grounds{"surface",           "background",      "accentSoft",
                                  "accentSoftPressed", "surface+pressed", "background+pressed"};
        // Labels, fields and amounts; hints, captions, placeholders and unchosen tabs.
        add("text", grounds, body);
        add("textSecondary", grounds, body);
        // Plain and secondary buttons, the chosen tab and spinner entry, the chosen insulin, counted amounts.
        add("accent", grounds, body);
        // The SOS button's caption, on its card plain or pressed.
        add("sos", {"surface", "accentSoft"}, body);
        // Primary buttons, plain or pressed, a badge, selected text, the SOS picture's disc.
        add("textOnAccent", {"accent", "accentPressed", "sos"}, body);
        // What went wrong.
        add("warning", {"warningSoft", "surface"}, body);
        // A pie's labels, bold and large: white in their slices, or in the slice's colour beside it.
        add("surface", {"chartWarm", "chartCool", "accent"}, large);
        add("chartWarm", {"surface"}, large);
        add("chartCool", {"surface"}, large);
    }

    void textStandsOutFromItsGround()
    {
        QFETCH(QString, text);
        QFETCH(QString, ground);
        QFETCH(double, least);
        QColor below;
        for (const QString& layer : ground.split('+'))
            below = over(colour(layer), below);
        const double ratio = contrast(colour(text), below);
        QVERIFY2(ratio >= least, qPrintable(QString("%1 over %2 stands out by %3 to 1, less than %4")
                                                .arg(colour(text).name(), below.name())
                                                .arg(ratio, 0, 'f', 2)
                                                .arg(least)));
    }

private:
    QColor colour(const QString& name) const
    {
        const QVariant value = m_theme->property(qPrintable(name));
        if (!value.isValid())
            qWarning("The theme has no colour %s", qPrintable(name));
        return value.value<QColor>();
    }

    TestWindow m_window;
    std::unique_ptr<QObject> m_holder;
    QObject* m_theme = nullptr;
};

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
