#pragma once

#include "server/core/Registry.h"

namespace server {

/// Registration, sessions, activation and passwords.
void addSignIn(Registry& registry);

/// For a mail: a link that signs the user in, once, and lets them choose a password.
QString activationLink(Context& context, Id user);

} // namespace server
