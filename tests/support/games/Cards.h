#pragma once

#include "games/kit/rules/PlayingCard.h"
#include "support/stage/ScriptedRandom.h"

/// Makes the next fresh shoe give these cards first, such as "AS 10H KD".
inline void stackShoe(ScriptedRandom& random, const QString& codes)
{
    std::vector<kit::PlayingCard> shoe = kit::DECK();
    for (const QString& code : codes.split(' ')) {
        const auto card = std::ranges::find(shoe, code, &kit::PlayingCard::code);
        random.scriptBelow({int(card - shoe.begin())});
        shoe.erase(card);
    }
}
