#pragma once

#include "games/contract/GameModuleRoot.h"
#include "support/stage/StageDriver.h"

/// The least that hosts a game module: it loads the plugin, keeps a purse and answers "UPDATE" with "INFO".
class GameHost : public StageDriver {
public:
    /// The app's header covers this much of a module's top.
    static constexpr qreal HEADER_HEIGHT = 64;

    struct MonkeyRun {
        /// The controls that lead on. One of them must become live whenever the game is left alone.
        QStringList controls;
        quint32 seed = 1;
        int taps = 400;
        /// A further invariant, checked after each tap.
        std::function<void()> check;
    };

    GameHost() = default;
    /// Opens the module at once.
    explicit GameHost(const QString& module, double purse = 1000);

    /// Loads _games/MODULE, shows it and sends "INFO".
    void open(const QString& module, double purse = 1000);
    void close();
    /// Shows the loaded module again, with a fresh game.
    void reopen();

    GameModuleRoot& module() const { return *m_module; }
    double purse() const { return m_purse; }
    /// As when the user's details are reloaded: the game hears "INFO".
    void setPurse(double purse);
    bool busy() const { return m_busy; }
    /// The values of all "UPDATE" events so far.
    const std::vector<double>& updates() const { return m_updates; }
    /// What the game sent since the last call, such as "UPDATE -5" and "STATE 1".
    QStringList takeEvents() { return std::exchange(m_events, {}); }

    /// Taps at random, repeats "INFO" and closes the game at random moments, and ends with the game closed.
    /// Throws if the purse is overdrawn, a play starts or ends twice, the game gets stuck, or a closed game
    /// leaves a timer or a sound behind. An empty purse is refilled now and then, so that play goes on.
    void runMonkey(const MonkeyRun& run);

    /// Where the clip is seen on the stage: the box around its four corners.
    QRectF onStage(const QString& path) const;

private:
    void onEvent(const ObjectEvent& event);
    void closeAndCheck();

    GameModuleRoot* m_module = nullptr;
    double m_purse = 0;
    bool m_busy = false;
    std::vector<double> m_updates;
    QStringList m_events;
    QStringList m_faults;
};
