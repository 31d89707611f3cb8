#pragma once

#include "app/model/Meal.h"
#include "app/model/OwnedEntity.h"

#include <QDateTime>

#include <optional>

namespace app {

/// One blood-glucose reading, with the meal and the insulin that went with it.
class Glucose : public OwnedEntity {
    Q_OBJECT
    ENTITY_TYPE(Glucose)
    /// Kept for the back end; the application never sets it.
    ENTITY_FIELD(qint64, timeofdayid, Timeofdayid)
    /// "YYYY-MM-DD".
    ENTITY_FIELD(QString, date, Date)
    /// "HH:NN".
    ENTITY_FIELD(QString, time, Time)
    /// A Meal's id; 0 is none.
    ENTITY_FIELD(qint64, mealid, Mealid)
    /// 1 after the meal, 0 before it.
    ENTITY_FIELD(qint64, postprandial, Postprandial)
    /// In the unit that the patient used when it was taken.
    ENTITY_FIELD(double, value, Value)
    /// In grams.
    ENTITY_FIELD(double, carbohydrates, Carbohydrates)
    ENTITY_FIELD(double, insulineunits, Insulineunits)
    ENTITY_FIELD(QString, notes, Notes)
    Q_PROPERTY(QDate dateAS READ dateAS WRITE setDateAS NOTIFY changed STORED false)
    Q_PROPERTY(QTime timeAS READ timeAS WRITE setTimeAS NOTIFY changed STORED false)
    Q_PROPERTY(bool isPostPrandial READ isPostPrandial WRITE setIsPostPrandial NOTIFY changed STORED false)
public:
    /// The objective of a patient who has set none.
    static constexpr double DEFAULT_MIN_MGDL = 70;
    static constexpr double DEFAULT_MAX_MGDL = 120;
    static constexpr double DEFAULT_MIN_MMOLL = 3.9;
    static constexpr double DEFAULT_MAX_MMOLL = 6.7;
    /// A glucose value of 1 mmol/l is so many mg/dl.
    static constexpr double MGDL_IN_A_MMOLL = 18;

    /// Taken now, by the current user.
    Glucose();
    explicit Glucose(framework::Blank blank);

    QDate dateAS() const;
    void setDateAS(QDate date);
    QTime timeAS() const;
    void setTimeAS(QTime time);
    std::optional<Meal> meal() const;
    void setMeal(const Meal& meal) { setMealid(meal.id); }
    bool isPostPrandial() const { return postprandial() == 1; }
    void setIsPostPrandial(bool isAfterMeal) { setPostprandial(isAfterMeal ? 1 : 0); }
};

} // namespace app
