/*
 * Supplies random numbers that a test can fix in advance. uniform() and below() draw from separate
 * queues, so scripting one does not shift the other, and each falls back to the seeded generator
 * once its own queue is empty.
 */
#pragma once

#include "platform/Random.h"

#include <deque>
#include <vector>

/// Gives the scripted draws first, and after them the same pseudo-random run every time.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(quint32 seed = 1)
        : Random(seed)
    {
    }

    void scriptUniform(const std::vector<double>& draws)
    {
        m_uniform.insert(m_uniform.end(), draws.begin(), draws.end());
    }
    void scriptBelow(const std::vector<int>& draws)
    {
        m_below.insert(m_below.end(), draws.begin(), draws.end());
    }

    double uniform() override { return m_uniform.empty() ? Random::uniform() : take(m_uniform); }
    // A scripted draw is returned without regard to `bound`, so the script must stay below it.
    int below(int bound) override { return m_below.empty() ? Random::below(bound) : take(m_below); }

private:
    template <typename T>
    static T take(std::deque<T>& draws)
    {
        const T draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::deque<double> m_uniform;
    std::deque<int> m_below;
};
