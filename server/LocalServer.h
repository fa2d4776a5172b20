#pragma once

#include "server/Service.h"

class QThread;

namespace server {

/// A Service behind HTTP on the loopback interface, on a thread of its own.
class LocalServer {
public:
    /// Returns as soon as it listens (port 0 takes a free one); throws std::runtime_error with a plain
    /// message if it cannot, or if the data folder is not writable. The database is opened afterwards,
    /// while the first requests wait; if that fails, every request is refused with the reason.
    explicit LocalServer(Options options, quint16 port = 0);
    ~LocalServer();

    /// "http://127.0.0.1:PORT"
    QString address() const { return m_address; }

private:
    std::unique_ptr<QThread> m_thread;
    QString m_address;
};

} // namespace server
