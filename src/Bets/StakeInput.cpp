/*
 * Keeps a money field readable and its listener informed: the text is parsed on each edit and
 * formatted again through the keypad's callback.
 */
#include "Bets/StakeInput.h"

#include "Utils/Amounts.h"
#include "platform/InputField.h"
#include "shell/ZiruMain.h"

namespace sports {

void attachStake(InputField& field, const QObject* owner, std::function<void(double)> onChange)
{
    // "$1,250" turns into "1250" here, so that further digits can simply be appended.
    on(&field, &InputField::focusIn, owner,
       [&field] { field.setText(stripCommas(field.text()).remove('$')); });
    on(&field, &InputField::edited, owner,
       [&field, onChange = std::move(onChange)] { onChange(typedAmount(field.text())); });
    getMain().attachKeypad(field, owner, [&field] { showStake(field, typedAmount(field.text())); });
}

void showStake(InputField& field, double amount)
{
    field.setText(amount > 0 ? formatChips(amount) : QString());
}

} // namespace sports
