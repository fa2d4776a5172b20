#pragma once

#include <array>
#include <cstddef>

namespace classicSlot {

/// A fixed ring of N things, read by place from a top that moves round it. Every place is counted round
/// the ring, so no number of turns can reach past an end: there is none.
template <typename T, size_t N>
class Loop {
public:
    static constexpr size_t size() { return N; }

    T& operator[](size_t place) { return m_items[(m_top + place) % N]; }
    const T& operator[](size_t place) const { return m_items[(m_top + place) % N]; }
    T& top() { return (*this)[0]; }
    T& bottom() { return (*this)[N - 1]; }

    /// Every thing once, in no particular order.
    std::array<T, N>& all() { return m_items; }
    const std::array<T, N>& all() const { return m_items; }

    /// The bottom one comes round to the top.
    void turnDown() { m_top = (m_top + N - 1) % N; }
    /// Turns the ring so that the `count` things from `place` down, which may run round the end, become the
    /// bottom ones, in their order.
    void bringToBottom(size_t place, size_t count) { m_top = (m_top + place + count) % N; }

    /// The first place from the top that holds what `matches` picks, or N.
    template <typename Predicate>
    size_t find(Predicate matches) const
    {
        for (size_t place = 0; place < N; ++place) {
            if (matches((*this)[place]))
                return place;
        }
        return N;
    }

private:
    std::array<T, N> m_items{};
    size_t m_top = 0;
};

} // namespace classicSlot
