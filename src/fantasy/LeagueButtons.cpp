/*
 * Ties the sport buttons to the table fantasySportsAndLeagues by position alone: the button named
 * Sport0 belongs to entry 0, and so on. The constructor collects them in that order, and selected
 * turns the position of the chosen button back into its entry.
 */
#include "fantasy/LeagueButtons.h"

#include "Utils/Buttons.h"
#include "shell/Phrases.h"

namespace fantasy {
namespace {

void label(SimpleClipButton& button, const LeagueEntry& entry)
{
    // Both references are kept for later changes of language, so the entry must come from the
    // lasting table and not from a temporary.
    initializeI18N(&button, [&button, &entry] { button.setText(tU(entry.labelKey, entry.label)); });
}

QString buttonName(int index)
{
    return "Sport" + QString::number(index);
}

} // namespace

void wireGroup(const SimpleClipButton::Group& buttons, bool allowsNone, Owner owner,
               const std::function<void()>& onClick)
{
    SimpleClipButton::formGroup(buttons);
    for (SimpleClipButton* button : buttons) {
        button->autoDeselect = allowsNone;
        attachSound(*button);
        // Calling an empty std::function throws, and the line-up screen passes none.
        if (onClick)
            button->onClick(owner, onClick);
    }
}

LeagueButtons::LeagueButtons(const Clip& screen, bool allowsNone, const QObject* owner,
                             const std::function<void()>& onClick)
{
    for (const LeagueEntry& entry : fantasySportsAndLeagues) {
        // The size before the append is the index of this button.
        auto& button = screen.child<SimpleClipButton>(buttonName(int(m_buttons.size())));
        label(button, entry);
        if (entry.kind == LeagueEntry::Disabled)
            disableButton(button);
        // Disabled buttons are added too; leaving one out would shift the later ones against the
        // table.
        m_buttons += &button;
    }
    wireGroup(m_buttons, allowsNone, owner, onClick);
}

const LeagueEntry* LeagueButtons::selected() const
{
    for (int index = 0; index < m_buttons.size(); ++index) {
        if (m_buttons[index]->selected())
            return &fantasySportsAndLeagues.at(index);
    }
    return nullptr;
}

void LeagueButtons::deselect()
{
    for (SimpleClipButton* button : std::as_const(m_buttons))
        button->setSelected(false);
}

Clip* getLeagueIcon(const FantasyContest& contest, Clip& zone)
{
    const std::optional<int> index = contest.leagueIndex();
    if (!index)
        return nullptr;
    auto& icon = zone.add<SimpleClipButton>("fantasy/LeagueButton", {{"index", *index}});
    icon.setObjectName(buttonName(*index) + "Button");
    icon.setScale(0.8);
    // The icon only shows the league and takes no clicks.
    icon.setEnabled(false);
    label(icon, fantasySportsAndLeagues.at(*index));
    return &icon;
}

} // namespace fantasy
