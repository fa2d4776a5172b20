#pragma once

#include "platform/Clip.h"

#include <span>

namespace kit {

/// A pile of chips that shows an amount. Its origin is the bottom chip's top left corner.
class CoinStack : public Clip {
public:
    struct Style {
        /// The denominations, ascending.
        std::span<const int> values;
        /// The picture of a chip is this followed by its value.
        QString art;
        QRectF coinArea;
        /// From one chip to the next.
        qreal rise;
        /// A loose pile is uneven, casts a shadow, is never empty and has its amount written beneath.
        bool isLoose;
    };

    /// The style of the card tables.
    static const Style& loose();

    explicit CoinStack(Clip& parent, const Style& style = loose());

    double stackValue() const { return m_value; }
    void setValue(double value);
    void addValue(double value) { setValue(m_value + value); }
    /// A pile of the new value drops in from above and takes the place of the stake.
    void showWinnerStack(double value);
    void clearStack();

private:
    void rebuild(Clip& layer, double value);
    qreal offsetAt(size_t height);

    const Style& m_style;
    Clip& m_stakeLayer;
    Clip& m_winLayer;
    TextField* m_label = nullptr;
    double m_value = 0;
    /// Kept, so that adding chips does not shuffle those below.
    std::vector<qreal> m_offsets{0};
};

} // namespace kit
