#pragma once

#include "server/core/Context.h"

namespace server {

bool isEmailAddress(const QString& text);

/// Writes a text file into the data folder's "outbox"; the names sort in the order of sending.
/// A file cannot be rolled back, so send after the last check that could refuse the request.
void sendMail(Context& context, const QString& to, const QString& subject, const QString& body);

} // namespace server
