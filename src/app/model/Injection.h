#pragma once

#include "sqlite/MobileEntity.h"

#include <QDate>

namespace app {

/// The current injection sites; its table has one row.
class Injection : public sqlite::MobileEntity {
    Q_OBJECT
    ENTITY_TYPE(Injection)
    ENTITY_FIELD(int, id, Id)
    ENTITY_FIELD(int, longinsuline, Longinsuline)
    /// The day of the last long-acting injection, "YYYY-MM-DD".
    ENTITY_FIELD(QString, longinsulinedate, Longinsulinedate)
    ENTITY_FIELD(int, rapidinsuline, Rapidinsuline)
    Q_PROPERTY(QDate longInsulineDateAS READ longInsulineDateAS WRITE setLongInsulineDateAS NOTIFY changed
                   STORED false)
public:
    enum LongSite { LONG_INSULINE_SITE1 = 1, LONG_INSULINE_SITE2, LONG_INSULINE_SITE3, LONG_INSULINE_SITE4 };
    enum RapidSite {
        RAPID_INSULINE_SITE1 = 1,
        RAPID_INSULINE_SITE2,
        RAPID_INSULINE_SITE3,
        RAPID_INSULINE_SITE4
    };

    QDate longInsulineDateAS() const;
    void setLongInsulineDateAS(QDate date);
};

} // namespace app
