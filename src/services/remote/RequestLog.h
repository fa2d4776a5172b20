#pragma once

#include "services/remote/RemoteService.h"

/// The REST client's lines in the debug log. The log travels with error reports, so secrets are kept out
/// three ways: nothing of a confidential action is written, fields are dropped by name at any depth, and the
/// session token is blanked wherever a reply repeats it.
namespace RequestLog {

void sent(const Request& request);
void result(const Request& request, const Reply& reply);
void ioError(const Request& request, const Reply& reply);
void securityError(const Request& request);

} // namespace RequestLog
