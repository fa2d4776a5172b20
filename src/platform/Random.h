#pragma once

#include <QRandomGenerator>

#include <iterator>
#include <utility>

/// The source of every card, number and reel. Rules take one by reference; tests script it.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(quint32 seed);
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double uniform();
    /// Uniform in [0, bound), without modulo bias.
    virtual int below(int bound);

    template <typename Range>
    void shuffle(Range& items)
    {
        for (int i = int(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    QRandomGenerator m_generator;
};
