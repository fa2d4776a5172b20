/*
 * Carries a signal from its handler to the event loop through a pipe. The constructor opens the
 * pipe, publishes its write end and only then installs the handlers. A byte in the pipe wakes the
 * notifier, and read() empties the pipe and calls the quit function.
 */
#include "app/QuitSignals.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// A handler gets no object, so the descriptor has to be global. -1 means that no QuitSignals is
// alive.
volatile std::sig_atomic_t writeEnd = -1;

// Only what is safe in a signal handler: one write, which never blocks. A full pipe has a request in it
// already.
void requestQuit(int /*signal*/)
{
    // The write may change errno just before the interrupted code looks at it.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> quit)
    : m_quit(std::move(quit))
{
    if (writeEnd != -1)
        throw std::logic_error("Only one QuitSignals at a time");
    if (::pipe(m_pipe) != 0)
        throw std::runtime_error("Cannot make a pipe for signals");
    for (const int end : m_pipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    writeEnd = m_pipe[1];
    m_notifier.emplace(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(&*m_notifier, &QSocketNotifier::activated, &*m_notifier, [this] { read(); });

    struct sigaction action {};
    action.sa_handler = requestQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < SIGNALS.size(); ++i) {
        sigaction(SIGNALS[i], nullptr, &m_previous[i]);
        // Leaves m_installed false, so the destructor passes this signal over too.
        if (m_previous[i].sa_handler == SIG_IGN)
            continue;
        m_installed[i] = sigaction(SIGNALS[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    // The old handlers come back first, so that ours cannot write to a pipe end that is closed
    // below.
    for (std::size_t i = 0; i < SIGNALS.size(); ++i) {
        if (m_installed[i])
            sigaction(SIGNALS[i], &m_previous[i], nullptr);
    }
    writeEnd = -1;
    m_notifier.reset();
    for (const int end : m_pipe)
        ::close(end);
}

void QuitSignals::read()
{
    char bytes[64];
    // The pipe does not block, so the loop ends once it is empty. Three signals in quick
    // succession can thus end in one call of m_quit.
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
    }
    m_quit();
}
