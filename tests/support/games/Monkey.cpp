/*
 * Taps and waits at random on a StageDriver. act() gets its place from choosePoint(), which looks
 * afresh for the controls visible at that moment, and awaitAnyOf() checks that play can go on. All
 * choices, including the caller's through chance(), draw on m_random, so one extra draw changes
 * the rest of a run with the same seed.
 */
#include "support/games/Monkey.h"

#include "platform/Stage.h"
#include "support/games/GameHost.h"

#include <stdexcept>

namespace {

using Families = std::map<QString, std::vector<const Clip*>>;

// Controls whose names differ only by a number count as one, or a table's many places would get every tap.
void collect(const QQuickItem& item, Families& families)
{
    // Cuts a name at its first digit or underscore: "bet12" and "bet_red" both become "bet".
    static const QRegularExpression numbering(R"(\d.*|_.*)");
    for (const QQuickItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        const auto* clip = qobject_cast<const Clip*>(child);
        if (clip && (clip->listensTo(Pointer::Click) || clip->listensTo(Pointer::Press)))
            families[clip->objectName().remove(numbering)].push_back(clip);
        collect(*child, families);
    }
}

} // namespace

Monkey::Monkey(StageDriver& driver, QString area, quint32 seed)
    : m_driver(driver)
    , m_area(std::move(area))
    , m_random(seed)
{
}

QPointF Monkey::choosePoint()
{
    Families families;
    collect(m_driver.clip(m_area), families);
    QPointF point(m_random.below(Stage::WIDTH), m_random.below(Stage::HEIGHT));
    if (!families.empty() && chance(0.9)) {
        // The family is drawn first and then its member, so a lone button is as likely as forty
        // numbered places together.
        const auto& family = std::next(families.begin(), m_random.below(int(families.size())))->second;
        const Clip& control = *family[m_random.below(int(family.size()))];
        point = control.toStage(control.boundingRect().center());
    }
    // Keeps even a control that lies partly outside, or under the header, from drawing a tap
    // there.
    return {std::clamp<qreal>(point.x(), 1, Stage::WIDTH - 1),
            std::clamp<qreal>(point.y(), GameHost::HEADER_HEIGHT + 1, Stage::HEIGHT - 1)};
}

void Monkey::act()
{
    m_driver.tapAt(choosePoint());
    if (chance(0.6))
        m_driver.advance(Millis(m_random.below(chance(0.7) ? 500 : 4000)));
}

void Monkey::awaitAnyOf(const QStringList& controls)
{
    // Gives up after 120 seconds of the driver's time. Looking comes before waiting, so a live
    // control costs no time.
    for (int seconds = 0; seconds < 120; ++seconds) {
        if (std::ranges::any_of(controls, [this](const QString& name) { return m_driver.tappable(name); }))
            return;
        m_driver.advance(1s);
    }
    throw std::runtime_error("No control is live. The screen shows: " +
                             m_driver.texts().join(" | ").toStdString());
}
