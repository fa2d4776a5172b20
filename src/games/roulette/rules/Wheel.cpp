/*
 * Holds the colours and pocket order of a double-zero roulette wheel as texts, and finds the
 * pockets around a given one.
 */
#include "games/roulette/rules/Wheel.h"

namespace roulette {

const QStringList RED_NUMBERS = QString("1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36").split(' ');
const QStringList BLACK_NUMBERS = QString("2 4 6 8 10 11 13 15 17 20 22 24 26 28 29 31 33 35").split(' ');
const QStringList NUMBERS_ROT_DIFS = QString("00 27 10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2 "
                                             "0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1")
                                         .split(' ');

QStringList neighbours(const QString& number, int count)
{
    const qsizetype position = NUMBERS_ROT_DIFS.indexOf(number);
    QStringList numbers;
    // The number must be one of the pocket texts. Adding POCKETS before the remainder keeps the
    // index from going negative: for "00" and a count of 1 the indexes are 37, 0 and 1, giving
    // "1", "00", "27".
    for (int offset = -count; offset <= count; ++offset)
        numbers << NUMBERS_ROT_DIFS[(position + offset + POCKETS) % POCKETS];
    return numbers;
}

} // namespace roulette
