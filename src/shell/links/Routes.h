#pragma once

#include <QStringList>

/// Opens the section that the first segment names, in place of the open one, and steers it by the others.
/// A first segment that names none does nothing.
void openRoute(const QStringList& segments);
