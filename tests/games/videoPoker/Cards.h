#pragma once

#include "games/videoPoker/rules/CardsProxy.h"

/// The place in the deck of each card of a text such as "AS 10H".
inline std::vector<int> deckPlaces(const QString& codes)
{
    const auto& deck = videoPoker::allCards();
    std::vector<int> places;
    for (const QString& code : codes.split(' ', Qt::SkipEmptyParts))
        places.push_back(int(std::ranges::find(deck, code, &kit::PlayingCard::code) - deck.begin()));
    return places;
}

inline videoPoker::Hand handOf(const QString& codes)
{
    videoPoker::Hand hand;
    std::ranges::transform(deckPlaces(codes), hand.begin(),
                           [](int place) { return videoPoker::allCards().at(place); });
    return hand;
}
