/*
 * Shifts the history along by one field in a single pass, recolouring each field to suit its new
 * text.
 */
#include "games/roulette/History.h"

#include "games/roulette/rules/Wheel.h"
#include "platform/TextField.h"

namespace roulette {

namespace {

constexpr int FIELDS = 12;

enum Frame { RED = 1, BLACK, ZERO };

} // namespace

void addNewNumber(Clip& history, const QString& number)
{
    QString carried = number;
    for (int i = 0; i < FIELDS; ++i) {
        TextField& field = history.text("tf" + QString::number(i));
        // The field's old text becomes what the next field receives. What is carried out of the
        // last field is dropped.
        const QString shown = std::exchange(carried, field.text());
        field.setText(shown);
        // Text in neither colour list takes the ZERO frame.
        field.gotoAndStop(RED_NUMBERS.contains(shown) ? RED : BLACK_NUMBERS.contains(shown) ? BLACK : ZERO);
    }
}

} // namespace roulette
