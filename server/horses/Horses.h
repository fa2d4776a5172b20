#pragma once

namespace server {

class Registry;

/// Tracks, race cards and results.
void addRaceCards(Registry& registry);
/// Placing and grading.
void addHorseWagers(Registry& registry);

} // namespace server
