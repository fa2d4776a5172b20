#pragma once

#include "platform/Clip.h"

namespace panels {

/// Shows a whole amount in a MoneyCell: coloured by its sign, and as large as fits.
void showMoney(Clip& cell, double value);
/// Makes the cell a button, which glows under the pointer.
void onMoneyCell(Clip& cell, const QObject* owner, const std::function<void()>& handler);

} // namespace panels
