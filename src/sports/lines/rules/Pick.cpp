/*
 * Derives a pick's line, side and opposite by arithmetic on its place in the enum, and builds its
 * codes and display texts. The home picks come first, the away picks follow in the same order and
 * the draw is last, so reordering the enum breaks these sums.
 */
#include "sports/lines/rules/Pick.h"

#include "platform/Numbers.h"

namespace sports {
namespace {

constexpr int PICKS_A_SIDE = 3;

} // namespace

LineKind kindOf(Pick pick)
{
    // MLAway is 4, and 4 % 3 + 1 gives MoneyLine. MLDraw is 6 and would come out as Spread.
    return pick == MLDraw ? LineKind::MoneyLine : LineKind(pick % PICKS_A_SIDE + 1);
}

Side sideOf(Pick pick)
{
    return Side(pick / PICKS_A_SIDE);
}

Pick opposite(Pick pick)
{
    return pick == MLDraw ? MLDraw : Pick((pick + PICKS_A_SIDE) % (2 * PICKS_A_SIDE));
}

bool excludes(Pick one, Pick other)
{
    // PSHome excludes MLHome but not OUHome.
    return one != other && (kindOf(one) == LineKind::Total) == (kindOf(other) == LineKind::Total);
}

QString nameOf(Pick pick)
{
    return PerPick<const char*>{"PSHome", "MLHome", "OUHome", "PSAway", "MLAway", "OUAway", "MLDraw"}[pick];
}

QString codeOf(LineKind kind)
{
    return std::array{"PS", "ML", "OU"}[int(kind) - 1];
}

QString codeOf(Side side)
{
    return std::array{"HOME", "AWAY", "DRAW"}[int(side)];
}

QString signedText(double value)
{
    return (value > 0 ? "+" : "") + numberText(value);
}

QString pointsText(Pick pick, double points)
{
    switch (kindOf(pick)) {
    case LineKind::Spread: return signedText(points);
    case LineKind::Total: return (pick == OUHome ? "O " : "U ") + numberText(points);
    case LineKind::MoneyLine: break;
    }
    return {};
}

QString offerText(Pick pick, Offer offer)
{
    return (pointsText(pick, offer.points) + ' ' + signedText(offer.price)).trimmed();
}

} // namespace sports
