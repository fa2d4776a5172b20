#pragma once

#include "server/Service.h"
#include "shell/AppSetup.h"
#include "shell/ZiruMain.h"
#include "support/peer/Peer.h"
#include "support/stage/StageDriver.h"

/// The real app against the real local server, over a socket that the test can watch and disturb through
/// peer(). App and server share the clock. Taps are paced so that two never make a double tap.
class AppDriver : public StageDriver {
public:
    struct Options {
        /// Runs before the app starts: for scripting the first replies or the device.
        std::function<void(AppDriver&)> beforeStart;
        std::function<void(AppSetup&)> adjustSetup;
        /// Changes each of the server's answers before the app reads it: for showing other data on the
        /// screens.
        std::function<void(Answer&)> reshape;
        /// The server acts on every request, and the app gets each successful reply of the REST interface
        /// without `success`, as a server may send them. The stand-ins for the phone's services keep theirs.
        bool leanReplies = false;
        /// Both cover the screen unasked, and the bonus changes the balance.
        bool dailyBonus = false;
        bool interstitials = false;
    };
    static constexpr const char* PASSWORD = "correct horse";

    AppDriver();
    explicit AppDriver(Options options);
    ~AppDriver() override;

    ZiruMain& main() const { return *m_main; }
    Peer& peer() { return m_peer; }
    /// For arranging and inspecting the server's state with run().
    server::Service& server() { return m_server; }

    void setLeanReplies(bool lean) { m_options.leanReplies = lean; }
    /// Quits the app and starts it again on the same data folder and keychain.
    void restart();
    /// Sends the answers that the peer is holding, and settles.
    void releaseReplies();
    void returnToForeground();

    // Ways in and out, all by taps

    /// Registers NAME@example.com with PASSWORD.
    void signUp(const QString& name = "Ann");
    void signIn(const QString& name = "Ann", const QString& password = PASSWORD);
    /// As one of the four simulated profiles, which are friends of each other.
    void signInSocial(int profile = 0);
    void logOut();
    void tapProfileMenu(const QString& entry);
    void tapSettingsMenu(const QString& entry);
    void back() { tap("backBtn"); }
    /// Taps the amount field, replaces its digits on the keypad and taps Done.
    void enterAmount(const QString& path, const QString& digits);
    /// Opens the select and taps the item with that label.
    void choose(const QString& select, const QString& label);
    /// The name of the n-th game row in view on a lines board, from 0, with a dot after it.
    QString game(int index, const QString& within = "PlaceBets") const;

    /// The text of the message box, which is then dismissed. Throws when none is shown.
    QString dismissMessage();
    bool loading() const { return shown("LoadingScreen"); }
    QString headerBalance() const { return text("chipsTxt"); }

    /// Asks the server directly as the signed-in user, unseen by the app and the peer. The path lies under
    /// /api/v1/.
    Json ask(const QByteArray& method, const QString& path, const Form& fields = {});
    /// What the server says that the signed-in user has in purse 1, 2 or 4.
    double serverChips(Purse purse = Purse::Chips);
    /// The texts in the server's outbox, oldest first.
    QStringList mails() const;

    void tapAt(QPointF position) override;

protected:
    int heldRequests() const override { return m_peer.held(); }

private:
    void start();
    void tapMenu(const QString& trigger, const QString& entry);
    Answer forward(const Heard& request);

    Options m_options;
    server::Service m_server;
    Peer m_peer;
    std::unique_ptr<ZiruMain> m_main;
    QList<std::pair<Millis, QPointF>> m_recentTaps;
};
