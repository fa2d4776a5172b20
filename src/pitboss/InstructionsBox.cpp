/*
 * Shows the three pages of instructions and decides when they are due. isDue has to be asked
 * before a box is made, because the constructor at once records that the box has been shown. The
 * marks live in one local store, which each function opens anew by name. All page changes, by page
 * button or by Next, go through showPage.
 */
#include "pitboss/InstructionsBox.h"

#include "Utils/SimpleClipButton.h"
#include "pitboss/CreateScreen.h"
#include "pitboss/office/AdminHome.h"
#include "pitboss/office/InviteScreen.h"
#include "pitboss/office/InvitedPlayers.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"

namespace pitboss {

namespace {

// The clip has to hold "Page1" to "Page3" and a "PageNButton" for each.
constexpr int PAGES = 3;

LocalStore settings()
{
    return LocalStore("SettingsData");
}

// Only ever compared for equality with the stored text, so a change of format would make the box
// due a second time that day.
QString today()
{
    return currentTime().date().toString("d/M/yyyy");
}

} // namespace

// For an owner only "pitbossInfo" counts; the hidden and daily marks apply to users without a
// room. Somebody who is signed out is never due the box.
bool InstructionsBox::isDue()
{
    const UserInfo& user = getMain().getUser();
    if (!user.signedIn())
        return false;
    if (user.pitboss)
        return !settings().value("pitbossInfo").toBool();
    return !settings().value("pitbossInfoHidden").toBool() && settings().value("pitbossInfoDaily") != today();
}

InstructionsBox::InstructionsBox(Clip& screen, QObject* owner)
    : View("pitboss/InstructionsBox", screen, owner)
{
    // Both marks are set whoever is looking, so a box shown to a user without a room also uses up
    // the one for an owner on this device.
    settings().set("pitbossInfo", true);
    settings().set("pitbossInfoDaily", today());
    initializeI18N(this, [this] { fillTexts(); });

    SimpleClipButton::Group buttons;
    for (int page = 1; page <= PAGES; ++page) {
        buttons.append(&pageButton(page));
        // The page number is captured by value, since the loop variable is gone when the button is
        // pressed.
        onButton(pageButton(page), this, [this, page] { showPage(page); });
    }
    SimpleClipButton::formGroup(buttons);
    onButton(child("NextBTN"), this, [this] { showPage(m_page + 1); });
    onButton(child("CloseBTN"), this, [this] { close(); });
    // Close leaves this mark alone, so after a plain close the box can return the next day.
    onButton(child("HideBTN"), this, [this] {
        settings().set("pitbossInfoHidden", true);
        close();
    });
    AdminHome::greyInertTiles(child("Page1"));
    showPage(1);
}

// The pages borrow the wordings of the real screens, so a renamed button there is renamed here
// too.
void InstructionsBox::fillTexts()
{
    applyWording(clip(),
                 {{"TitleText", "app-pitboss-how-to-start", "HOW TO START YOUR OWN CASINO", Wording::Upper},
                  {"NextBTN", "app-button-next", "Next", Wording::Upper},
                  {"HideBTN", "app-button-hide", "Hide", Wording::Upper}});
    applyWording(child("Page1"), CreateScreen::wordings());
    applyWording(child("Page1"), AdminHome::wordings());
    applyWording(child("Page2"), InviteDeleteScreen::wordings());
    applyWording(child("Page2"), InviteScreen::wordings());
    applyWording(child("Page3"), InvitedPlayers::wordings());
}

SimpleClipButton& InstructionsBox::pageButton(int page) const
{
    return child<SimpleClipButton>(QString("Page%1Button").arg(page));
}

// Takes 1 to PAGES. Next is hidden on the last page, which keeps its m_page + 1 within that range.
// No button is deselected here; that is left to the group formed in the constructor.
void InstructionsBox::showPage(int page)
{
    m_page = page;
    pageButton(page).setSelected(true);
    for (int other = 1; other <= PAGES; ++other)
        child(QString("Page%1").arg(other)).setVisible(other == page);
    child("NextBTN").setVisible(page < PAGES);
}

} // namespace pitboss
