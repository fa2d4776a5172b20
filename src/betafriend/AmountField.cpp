/*
 * Keeps thousands commas in an amount field while nobody is typing in it.
 */
#include "betafriend/AmountField.h"

#include "Utils/Amounts.h"
#include "platform/InputField.h"
#include "shell/ZiruMain.h"

namespace betafriend {

void groupWhileIdle(InputField& field)
{
    const auto group = [&field] {
        // Empty text stays empty rather than turning into a number. 1234567 becomes 1,234,567 on
        // leaving the field.
        if (!field.text().isEmpty() && !getMain().hasVirtualKeyboard(field))
            field.setText(formatNumbers(typedAmount(field.text())));
    };
    group();
    on(&field, &InputField::focusOut, &field, group);
    on(&field, &InputField::focusIn, &field, [&field] { field.setText(stripCommas(field.text())); });
}

} // namespace betafriend
