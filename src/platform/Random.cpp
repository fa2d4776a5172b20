#include "platform/Random.h"

Random::Random()
    : m_generator(QRandomGenerator::securelySeeded())
{
}

Random::Random(quint32 seed)
    : m_generator(seed)
{
}

double Random::uniform()
{
    return m_generator.generateDouble();
}

int Random::below(int bound)
{
    // Draws past the last whole multiple of the bound would favour the low numbers.
    const quint64 range = quint64(1) << 32;
    const quint64 limit = range - range % quint64(bound);
    quint32 draw = m_generator.generate();
    while (draw >= limit)
        draw = m_generator.generate();
    return int(draw % quint32(bound));
}
