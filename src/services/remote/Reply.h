#pragma once

#include "Utils/Json.h"

/// What came of a request: the server's JSON, its XML, or a failure in the shape of the server's own.
class Reply : public Json {
public:
    static constexpr int EMPTY_BODY = 0;
    static constexpr int SECURITY_ERROR = 100;
    static constexpr int NO_CONNECTION = 404;
    static constexpr int UNREADABLE = 501;

    Reply() = default;
    explicit Reply(const Json& json);
    /// Reads the body of an exchange that completed.
    static Reply fromBody(const QByteArray& body);
    /// Reads what body there is of an exchange that failed.
    static Reply fromErrorBody(const QByteArray& body);
    static Reply failure(const QString& cause, int code);

    /// `success` is exactly false. A missing one, or 0, is a success.
    bool failed() const;
    /// Whether the members that `marks` names are there, as RemoteAction::accepted describes them. Null
    /// `marks` name none.
    bool carries(const char* marks) const;
    QString cause() const { return (*this)["cause"].text(); }
    /// The text "400" counts as 400.
    qint64 code() const { return (*this)["code"].integer(); }
    /// The failure was made here, not by the server, so its cause is empty or a raw body.
    bool fromTransport() const { return m_fromTransport; }
    bool isXml() const { return m_xml; }

private:
    bool m_fromTransport = false;
    bool m_xml = false;
};
