#pragma once

#include "mobileframework/view/MainView.h"

namespace app {

/// The main view: the first screen, which stays for the run. It shows the splash picture until a login has
/// completed, and then the phone's home or the tablet's split menu.
///
/// Features call it, so this header includes none of them; what calls them in turn is in StartUp.cpp.
class Halvena : public mobileframework::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString patientName READ patientName NOTIFY currentStateChanged)
    Q_PROPERTY(QString splashPicture READ splashPicture CONSTANT)
    /// False while the start-up's login runs in the background.
    Q_PROPERTY(bool showLogin MEMBER m_showLogin NOTIFY showLoginChanged)
public:
    static constexpr char STATE_LOGIN[] = "loginState";
    static constexpr char STATE_PHONE[] = "phoneState";
    static constexpr char STATE_TABLET[] = "tabletState";
    static constexpr std::chrono::hours AUTO_SYNC_PERIOD{1};
    /// In seconds.
    static constexpr int REQUEST_TIMEOUT = 60;

    explicit Halvena(QQuickItem* parent = nullptr);

    /// Null until the view's first activation. Screens are pushed on its navigator().
    static Halvena* instance();

    /// Opens the local database, creates or upgrades its tables, and loads the stored user. Errors are shown.
    static void initializeDataBase(bool force = false);
    /// Reads the reference data anew; once the foods are there, also starts the meter reader and reads the
    /// unanswered alerts.
    static void loadAllData();
    /// Closes every screen, shown or covered, that may hold records of the database, which is about to be
    /// replaced: saving one of them afterwards would write over whichever row has its row id then.
    static void closeScreensWithRecords();

    /// Chooses the gateway for the services made from now on: the one on the care service's own network for
    /// its SIM card on mobile data, else the configured one. Without a connection the last choice stays.
    void setHalvenaEndPoint(bool chipProvided);

    QString currentState() const { return m_currentState; }
    void setCurrentState(const QString& state);

signals:
    void currentStateChanged();
    void showLoginChanged();

protected:
    /// The first activation runs the start-up chain.
    void viewActivate() override;

private:
    static QString patientName();
    static QString splashPicture();
    static void setInstance(Halvena* view);

    void configLoaded();
    void setStoredEndPoint();
    void installOptionsMenu();
    void onTurned();

    QString m_currentState = STATE_LOGIN;
    bool m_showLogin = true;
};

} // namespace app
