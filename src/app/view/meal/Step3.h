#pragma once

#include "app/view/insulin/RapidInsulin.h"
#include "app/view/meal/Step.h"

namespace app {

/// Where to inject the rapid-acting insulin. The site moves on as the wizard opens, saved or not.
class Step3 : public app::Step {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::RapidInsulin* panel MEMBER m_panel NOTIFY panelChanged)
public:
    explicit Step3(QQuickItem* parent = nullptr);

signals:
    void panelChanged();

protected:
    bool complete() override;

private:
    RapidInsulin* m_panel = nullptr;
};

} // namespace app
