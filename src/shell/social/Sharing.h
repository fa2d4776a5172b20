#pragma once

#include <QString>

/// Opens the social network's share dialog for a path under the app's canvas address.
void doShareLink(const QString& link = {});
/// Opens the app's page at the app store in the browser.
void rateUs();
