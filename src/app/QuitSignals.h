#pragma once

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <functional>
#include <optional>

/// Turns SIGTERM, SIGINT and SIGHUP (a supervisor's stop, Ctrl-C in a terminal, a desktop's log-out) into a
/// request to quit, heard on the event loop, so that the app ends as it does when the user quits it and
/// tidies up after itself. A signal that the app was started with ignored (under nohup, say) stays ignored.
class QuitSignals {
public:
    /// One at a time. The request waits for the event loop, however early the signal comes.
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static constexpr std::array SIGNALS{SIGTERM, SIGINT, SIGHUP};

private:
    void read();

    std::function<void()> m_quit;
    /// The handler writes a byte into the one end; the event loop reads it from the other.
    int m_pipe[2] = {-1, -1};
    std::optional<QSocketNotifier> m_notifier;
    std::array<struct sigaction, SIGNALS.size()> m_previous{};
    std::array<bool, SIGNALS.size()> m_installed{};
};
