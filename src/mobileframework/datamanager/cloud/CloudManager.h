#pragma once

#include "framework/datamanager/cloud/CloudManager.h"

namespace mobileframework {

/// A remote entity manager that tells the user in a Message how each save was answered.
class CloudManager : public framework::CloudManager {
    Q_OBJECT
public:
    using framework::CloudManager::CloudManager;

    /// While the text is not empty, the saves of all managers show it and send nothing. It lasts for the run.
    static void setServiceUnavailableMessage(const QString& text);
    /// On at first.
    void setShowSaveMessage(bool show) { m_showSaveMessage = show; }

    /// The option is not passed on. Gives no token while the service is unavailable.
    amf::Token save(bool option = false) override;
    /// Marks the record deleted, and saves what the manager holds even while the service is unavailable.
    bool deleteEntity(const framework::EntityPtr& entity);

protected:
    void onSaveEntityResult(const framework::ResultEvent& event) override;
    void onSaveEntitiesResult(const framework::ResultEvent& event) override;

private:
    bool m_showSaveMessage = true;
};

} // namespace mobileframework
