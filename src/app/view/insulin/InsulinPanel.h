#pragma once

#include "app/view/insulin/Body.h"
#include "app/view/insulin/InjectionManager.h"

namespace app {

/// What RapidInsulin and LongInsulin share: the site on a figure and in words, and a button for the next one.
/// Building a panel applies its manager's rule.
class InsulinPanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(app::InjectionManager* injectionManager READ injectionManager CONSTANT)
    Q_PROPERTY(app::Body* body MEMBER m_body NOTIFY bodyChanged)
    /// Markup; empty when the row could not be read.
    Q_PROPERTY(QString siteText READ siteText NOTIFY siteTextChanged)
public:
    InjectionManager* injectionManager() const { return m_injectionManager.get(); }

    /// Moves on to the next site. After a failed read of the row it tries that again instead.
    Q_INVOKABLE void changeSite();

signals:
    void bodyChanged();
    void siteTextChanged();

protected:
    InsulinPanel(std::unique_ptr<InjectionManager> manager, QQuickItem* parent);

    void componentComplete() override;

private:
    void init();
    void placeMarker();
    QString siteText() const;

    std::unique_ptr<InjectionManager> m_injectionManager;
    Body* m_body = nullptr;
};

} // namespace app
