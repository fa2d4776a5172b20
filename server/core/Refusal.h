#pragma once

#include <QJsonObject>
#include <QString>

#include <stdexcept>

namespace server {

/// The `code` of a failure reply. The app acts on 105, 107, 400 and 555, and shows the cause of the rest.
enum class Code {
    Suspended = 105,      ///< The player is suspended in the room.
    RightWithdrawn = 107, ///< The room does not allow the player this kind of play.
    SessionExpired = 400,
    NotEnoughChips = 402,
    Forbidden = 403,
    NotFound = 404,
    Invalid = 422,
    Internal = 500,
    ContestStarted = 555,
};

/// Thrown to turn a request down. Whatever the request has written is rolled back.
class Refusal : public std::runtime_error {
public:
    /// `cause` is shown to the user; `extra` holds further members of the reply.
    explicit Refusal(const QString& cause, Code code = Code::Invalid, const QJsonObject& extra = {})
        : std::runtime_error(cause.toStdString())
        , m_reply(extra)
    {
        m_reply["success"] = false;
        m_reply["cause"] = cause;
        m_reply["code"] = int(code);
    }

    const QJsonObject& reply() const { return m_reply; }

private:
    QJsonObject m_reply;
};

inline void require(bool condition, const char* cause, Code code = Code::Invalid)
{
    if (!condition)
        throw Refusal(cause, code);
}

} // namespace server
