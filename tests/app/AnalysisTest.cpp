/*
 * Opens the analyses of the whole application on a fixed day and checks the figures, the pie and
 * the line chart against glucose readings put straight into the database. Analyses sets the clock,
 * logs in and opens the menu; a test then adds its readings before it taps the wanted analysis,
 * and changes the period with pickDate. The results are read back from the screen, as the text of
 * items or as the chart's labels and tips.
 */
#include "app/model/User.h"
#include "app/view/analysis/type/glucoserate/AnalysisGlucoseRateView.h"
#include "mobileframework/components/charts/Chart.h"
#include "platform/Clock.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QTest>

using app::User;
using mobileframework::Chart;
using testsupport::pickDate;
using testsupport::TestApplication;

namespace {

/// The application on the 20th of May, signed in and at the menu of the analyses.
struct Analyses : TestApplication {
    Analyses()
    {
        platform::Clock::set({{2024, 5, 20}, {12, 0}});
        logIn();
        open("analysis");
    }
    // The clock is shared by the process. Resetting it here also covers a test that ends early at
    // a failed comparison.
    ~Analyses() { platform::Clock::reset(); }

    static void add(const QString& day, const QList<double>& values)
    {
        for (const double value : values)
            rows("insert into Glucose (date, time, value) values (?, '08:00', ?)", {"2024-" + day, value});
    }

    QString figures() { return (*this)->text("hbA1C/value") + ' ' + (*this)->text("average/value"); }
    Chart* chart() { return qobject_cast<Chart*>((*this)->item("chart")); }
    QString labels()
    {
        (*this)->settle();
        QStringList texts;
        for (const QVariant& label : chart()->labels())
            texts.append(label.toMap()["text"].toString());
        return texts.join('|');
    }
    QString tipOf(int index)
    {
        (*this)->tapAt(chart()->mapToScene(chart()->pointOf(index)).toPoint());
        return (*this)->text("dataTip");
    }
};

} // namespace

class AnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // The expected figures agree with the usual formula (average + 46.7) / 28.7: the readings of 1
    // and 31 May average 154, which gives 6.99, while 30 April and 1 June lie outside the month.
    // An average of 8.6 mmol/l is first taken times 18, and 154.8 gives 7.02.
    void theHbA1CIsEstimatedFromThePeriodsAverage()
    {
        Analyses app;
        app.add("04-30", {8.6});
        app.add("05-01", {150});
        app.add("05-31", {158});
        app.add("06-01", {400});
        app->tap("fields");
        QTRY_COMPARE(app.figures(), "6.99 154");
        QCOMPARE(app->text("average/unit"), "mg/dl");

        pickDate(*app, "startDate", {2024, 5, 2});
        QTRY_COMPARE(app.figures(), "0 0");
        QCOMPARE(app->text("note"), qtTrId("analysisview.empty"));

        User::current()->setUnit(1);
        pickDate(*app, "startDate", {2024, 4, 30});
        pickDate(*app, "endDate", {2024, 4, 30});
        QTRY_COMPARE(app.figures(), "7.02 8.6");
        QCOMPARE(app->text("average/unit"), "mmol/l");
    }

    void thePieShowsTheSharesOfTheObjective_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("labels");
        // The labels run above, below, inside the objective: 200 is above, 60 below, and 70 and
        // 180 count as inside.
        QTest::newRow("the ends are inside") << QList<double>{60, 70, 180, 200} << "25 %|25 %|50 %";
        QTest::newRow("thirds") << QList<double>{60, 100, 200} << "33 %|33 %|34 %";
        // One of eight is 12.5 % and seven are 87.5 %. Rounding both up would make 101, so 13 and
        // 87 are expected whichever side is larger. The empty share has no label.
        QTest::newRow("two halves, most below") << QList<double>(7, 60) + QList<double>{200} << "13 %|87 %";
        QTest::newRow("two halves, most above") << QList<double>(7, 200) + QList<double>{60} << "87 %|13 %";
    }

    void thePieShowsTheSharesOfTheObjective()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, labels);
        Analyses app;
        User::current()->setMinobjective(70);
        User::current()->setMaxobjective(180);
        app.add("05-20", values);
        // This later reading must stay out: counted, it would turn the first row into 40 %, 20 %
        // and 40 %.
        app.add("05-21", {300});
        app->tap("chartPie");
        QTRY_COMPARE(app.labels(), labels);
        QCOMPARE(app.tipOf(0), "> 180 mg/dl");
        QCOMPARE(app.tipOf(1), "&lt; 70 mg/dl");
        QCOMPARE(app->text("objective"), "Objective: 70 - 180 mg/dl");
        // The legend names all three shares, even in the rows where one of them is empty.
        QCOMPARE(app->findAll("legendLabel").size(), 3);

        pickDate(*app, "endDate", {2024, 5, 19});
        QCOMPARE(app->text("empty"), qtTrId("analysisview.empty"));
        QVERIFY(!app->find("legendLabel"));
    }

    void theChartIsDraggedThroughAllReadingsAndStartsAnewWithEachPeriod()
    {
        Analyses app;
        app.add("05-31", {250});
        app.add("05-08", QList<double>(48, 100));
        app.add("05-07", {90});
        app->tap("chartLine");
        const auto* view = app->waitForView<app::AnalysisGlucoseRateView>();
        const auto* axis = view->property("linearAxis").value<mobileframework::LinearAxis*>();
        QTRY_VERIFY(app.labels().contains("2024 - May - 07"));
        QCOMPARE(axis->maximum(), 40);
        // The 1 + 48 + 1 readings have the indices 0 to 49 in order of date, so 49.9 still belongs
        // to the last one, and 50 and -1 to none.
        QCOMPARE(view->labelOf(49.9), "2024 - May - 31");
        QCOMPARE(view->labelOf(50) + view->labelOf(-1), "");

        app->drag(app.chart(), {-140, 0});
        QVERIFY(axis->minimum() > 0);
        QVERIFY(app.tipOf(49).startsWith("<b>250 mg/dl</b><br>31-05-2024 08:00"));

        pickDate(*app, "endDate", {2024, 5, 7});
        QTRY_COMPARE(view->labelOf(1), "");
        QCOMPARE(axis->minimum(), 0);
        QCOMPARE(axis->maximum(), 40);

        // With the table gone the next query fails; the error is reported and the chart keeps its
        // reading of 7 May.
        app.rows("drop table Glucose");
        pickDate(*app, "endDate", {2024, 5, 8});
        QVERIFY(app->takeError().contains("no such table"));
        QVERIFY(app.labels().contains("2024 - May - 07"));
    }

    void theChartNamesTheMonthsInTheLanguageOfTheMoment()
    {
        Analyses app;
        app.add("05-07", {90});
        app->tap("chartLine");
        QTRY_VERIFY(app.labels().contains("2024 - May - 07"));
        app->pressBack();
        app->pressBack();

        app.open("settings");
        app->tap("languages");
        app->tap("it_IT");
        app->pressBack();
        app->pressBack();
        // A month name kept from the first opening would still read May here.
        app.open("analysis");
        app->tap("chartLine");
        QTRY_VERIFY(app.labels().contains("2024 - maggio - 07"));
    }
};

QTEST_MAIN(AnalysisTest)
#include "AnalysisTest.moc"
