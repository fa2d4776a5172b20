#pragma once

class Clip;
class QString;

namespace roulette {

/// Writes the number into the first of the history's twelve fields. The others move on, and the oldest goes.
void addNewNumber(Clip& history, const QString& number);

} // namespace roulette
