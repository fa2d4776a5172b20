#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace server {

/// Repeatable chance for the generated world: the same seeds give the same throws on every machine,
/// which the distributions of the standard library do not promise. Not for secrets.
class Dice {
public:
    /// `purpose` keeps apart throws that share their seeds: `Dice("score", {game.id})`.
    Dice(const char* purpose, std::initializer_list<qint64> seeds)
    {
        while (*purpose)
            stir(quint64(*purpose++));
        for (const qint64 seed : seeds)
            stir(quint64(seed));
    }

    /// From 0 to `count` - 1.
    int below(qint64 count) { return int(next() % quint64(count)); }
    /// Both ends included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    /// From 0 up to, but not including, 1.
    double fraction() { return double(next() >> 11) / double(1ULL << 53); }
    bool chance(double probability) { return fraction() < probability; }

    template <typename List>
    const auto& pick(const List& list)
    {
        return list[below(std::ssize(list))];
    }

    template <typename List>
    void shuffle(List& list)
    {
        for (auto count = std::ssize(list); count > 1; --count)
            std::swap(list[count - 1], list[below(count)]);
    }

private:
    void stir(quint64 value) { m_state = next() ^ value; }

    // SplitMix64
    quint64 next()
    {
        quint64 bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    quint64 m_state = 0;
};

} // namespace server
