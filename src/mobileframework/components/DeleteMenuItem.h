#pragma once

#include "mobileframework/view/ViewMenuItem.h"

namespace mobileframework {

/// The Delete entry of a view menu, which can ask before it reports.
class DeleteMenuItem : public ViewMenuItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useConfirmation MEMBER m_useConfirmation)
public:
    explicit DeleteMenuItem(QObject* parent = nullptr);

    void setUseConfirmation(bool use) { m_useConfirmation = use; }
    void trigger(QQuickItem* anchor) override;

signals:
    void deletedConfirmed();

private:
    bool m_useConfirmation = false;
};

} // namespace mobileframework
