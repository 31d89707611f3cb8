#include "gateway/SamplePatient.h"

#include "gateway/Accounts.h"
#include "gateway/Database.h"
#include "platform/Clock.h"

#include <QRandomGenerator>

#include <cmath>

namespace gateway {
namespace {

constexpr int MONTHS = 3;
/// How many minutes a reading may come before or after its habit's time.
constexpr int LATITUDE = 25;
constexpr qint64 SECONDS_A_MINUTE = 60;

/// A moment of the day at which the patient measures.
struct Habit {
    int mealId;
    bool isAfterMeal;
    int hour;
    int minute;
    int percentOfDays;
    int glucose;       ///< The usual value, in mg/dl.
    int carbohydrates; ///< The usual meal, in grams.
};

constexpr Habit HABITS[] = {
    {1, false, 7, 30, 100, 116, 45}, {1, true, 9, 45, 25, 158, 0},   {3, false, 12, 45, 95, 112, 65},
    {3, true, 15, 0, 30, 164, 0},    {4, false, 17, 0, 20, 122, 20}, {5, false, 19, 45, 95, 128, 60},
    {6, false, 22, 45, 55, 138, 0},
};

const QStringList LOW_NOTES = {"Felt shaky, had a glass of juice", "After a long walk",
                               "Three glucose tablets, fine afterwards"};
const QStringList HIGH_NOTES = {"Ate out, guessed the portions", "Slept badly", "A stressful day",
                                "Slight cold"};

/// Makes up the readings of one who follows the settings of the user row.
class Diary {
public:
    /// The same readings in every run that starts from the same day.
    Diary(Database& database, QDate first)
        : m_database(database)
        , m_user(database.rows("select * from user where id = ?", {SamplePatient::ID}).first())
        , m_random(static_cast<quint32>(SamplePatient::ID + first.toJulianDay()))
    {
    }

    /// The readings after the moment since, up to now.
    void write(const QDateTime& since, const QDateTime& now)
    {
        for (QDate day = since.date(); day <= now.date(); day = day.addDays(1)) {
            // Good and bad days, on top of a slow improvement.
            const double dayFactor = 1 + spread(0.12) + 0.001 * static_cast<double>(day.daysTo(now.date()));
            for (const Habit& habit : HABITS) {
                // A habit that may have had its reading by then has none more on that day.
                const QDateTime usual(day, QTime(habit.hour, habit.minute));
                const QDateTime moment =
                    usual.addSecs(SECONDS_A_MINUTE * m_random.bounded(-LATITUDE, LATITUDE + 1));
                if (m_random.bounded(100) < habit.percentOfDays
                    && usual.addSecs(-SECONDS_A_MINUTE * LATITUDE) > since && moment <= now)
                    m_database.insert("glucose", reading(habit, day, moment.time(), dayFactor));
            }
        }
    }

private:
    QVariantMap reading(const Habit& habit, QDate day, QTime time, double dayFactor)
    {
        const int glucose = qRound(habit.glucose * dayFactor * std::exp(spread(0.75)));
        const int carbohydrates = 5 * qRound(habit.carbohydrates * (1 + spread(0.4)) / 5);
        return {{"userid", SamplePatient::ID},
                {"date", day.toString(Qt::ISODate)},
                {"time", time.toString("HH:mm")},
                {"mealid", habit.mealId},
                {"postprandial", habit.isAfterMeal},
                {"value", glucose},
                {"carbohydrates", carbohydrates},
                {"insulineunits", carbohydrates > 0 ? dose(glucose, carbohydrates) : 0},
                {"notes", note(glucose)}};
    }

    /// To the half unit of a pen.
    double dose(int glucose, int carbohydrates) const
    {
        const double excess = std::max(0.0, glucose - m_user["maxobjective"].toDouble());
        const double units = carbohydrates / m_user["choinsulinratio"].toDouble()
                             + excess / m_user["correctionfactor"].toDouble();
        return std::round(2 * units) / 2;
    }

    QString note(int glucose)
    {
        if (glucose >= 70 && glucose <= 220)
            return {};
        const QStringList& notes = glucose < 70 ? LOW_NOTES : HIGH_NOTES;
        return notes[m_random.bounded(notes.size())];
    }

    /// Between -limit and limit, mostly near 0.
    double spread(double limit)
    {
        const double first = m_random.generateDouble();
        return limit * (first - m_random.generateDouble());
    }

    Database& m_database;
    const QVariantMap m_user;
    QRandomGenerator m_random;
};

} // namespace

void SamplePatient::load(Database& database)
{
    const QDateTime now = platform::Clock::now();
    if (database.value("select count(*) from sample").toInt() > 0) {
        // A diary that has been kept goes on up to today, at the habits' moments since its last reading.
        const QDateTime last = QDateTime::fromString(
            database.value("select max(date || 'T' || time) from glucose where userid = ?", {ID}).toString(),
            Qt::ISODate);
        if (last.isValid() && last < now)
            database.transaction([&] {
                Diary(database, last.date()).write(last, now);
                return true;
            });
        return;
    }

    database.transaction([&] {
        Accounts(database).set(ID, USER_NAME, PASSWORD);
        database.insert("sample", {{"patient", ID}, {"today", now.date().toString(Qt::ISODate)}});
        database.executeFile(":/gateway/sample/care.sql");
        database.executeFile(":/gateway/sample/foods.sql");
        const QDate first = now.date().addMonths(-MONTHS);
        Diary(database, first).write(QDateTime(first, QTime(0, 0)), now);
        return true;
    });
}

} // namespace gateway
