/*
 * Draws an amount as a pile of chip pictures. Each change of value goes through rebuild(), which
 * discards one layer's pictures and draws them anew, while m_offsets keeps the sideways shifts
 * between rebuilds. The stake and the winnings have separate layers, so one can fade as the other
 * drops in, but they share m_value and the label.
 */
#include "games/kit/CoinStack.h"

#include "games/kit/rules/Money.h"
#include "games/kit/rules/TableSettings.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

namespace kit {

namespace {

/// What is higher than this has left the table's frame, wherever the pile stands.
constexpr qreal TALLEST = 1080;

void addPicture(Clip& layer, const QString& source, const QRectF& area)
{
    auto& picture = layer.addNew<Picture>();
    picture.setSource(source);
    picture.setPosition(area.topLeft());
    picture.setSize(area.size());
}

} // namespace

// A pile keeps only a reference to its style, which must therefore outlive it; this one is static.
const CoinStack::Style& CoinStack::loose()
{
    static const Style style{TableSettings::COIN_VALUES, "kit/chips/Side", {0, 0, 74, 56}, 6, true};
    return style;
}

CoinStack::CoinStack(Clip& parent, const Style& style)
    : Clip(&parent)
    , m_style(style)
    , m_stakeLayer(addNew())
    , m_winLayer(addNew())
{
    // Chips stand between pixels, where a finer picture stays sharper.
    for (Clip* layer : {&m_stakeLayer, &m_winLayer})
        layer->setProperty("density", 1.6);
    if (style.isLoose)
        m_label = &add("kit/StackValue").text("valueTf");
}

void CoinStack::setValue(double value)
{
    rebuild(m_stakeLayer, value);
}

void CoinStack::showWinnerStack(double value)
{
    // From here stackValue() gives the winnings, although the stake is still in sight.
    rebuild(m_winLayer, value);
    m_winLayer.setY(-500);
    m_winLayer.setOpacity(0);
    Tween::to(m_winLayer, 400ms, {{"y", 0}, {"opacity", 1}});
    // The fade runs from 250 to 400 ms and so ends just as the new pile lands.
    Tween::to(m_stakeLayer, 150ms, {{"opacity", 0}}).delay(250ms);
}

void CoinStack::clearStack()
{
    m_value = 0;
    m_stakeLayer.removeChildren();
    m_winLayer.removeChildren();
    if (m_label)
        m_label->setText({});
}

void CoinStack::rebuild(Clip& layer, double value)
{
    m_value = value;
    // A fade still running from showWinnerStack() would otherwise override the opacity set below.
    Tween::stopAll(layer);
    layer.removeChildren();
    layer.setOpacity(1);

    std::vector<int> coins = splitIntoCoins(value, m_style.values);
    if (m_style.isLoose) {
        // An amount below 1 has no whole coin: 0.5 shows a single 1 chip labelled $0.5, and 0
        // shows the chip without a label.
        if (coins.empty())
            coins = {1};
        addPicture(layer, "kit/chips/Shadow", m_style.coinArea.adjusted(-8, 0, 14, 12));
        m_label->setText(value == 0 ? QString() : moneyText(value));
    }
    // The largest coins come first and lie at the bottom. With a rise of 6 the drawing stops after
    // 180 chips; the label still gives the full amount.
    for (size_t i = 0; i < coins.size() && i * m_style.rise < TALLEST; ++i) {
        const QPointF shift(m_style.isLoose ? offsetAt(i) : 0, -m_style.rise * i);
        addPicture(layer, m_style.art + QString::number(coins[i]), m_style.coinArea.translated(shift));
    }
}

qreal CoinStack::offsetAt(size_t height)
{
    while (m_offsets.size() <= height)
        m_offsets.push_back(std::floor(Platform::current().random().uniform() * 5) - 2);
    return m_offsets[height];
}

} // namespace kit
