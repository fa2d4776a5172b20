/*
 * Shows a bonus that the server announces in a `connected` reply and adds it to the chips on
 * screen when the user collects. onUserDetails decides whether there is one, showDailyBonus
 * remembers the amount and fills the dialog, and collect uses the amount up and refreshes what
 * displays the balance. m_amount links the steps.
 */
#include "shell/promotions/DailyBonus.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "platform/TextField.h"
#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"
#include "shell/ui/UserDialog.h"

namespace {

class DailyBonusDialog : public UserDialog {
public:
    DailyBonusDialog(QObject* owner, const std::function<void()>& onCollect)
        : UserDialog("shell/promotions/DailyBonus", owner, {})
    {
        showTexts(
            {{"txtLabel", "app-daily-bonus", "Daily Bonus"},
             {"txtTitleText", "app-daily-bonus", "Daily Bonus"},
             {"txtReturnLabel", "app-daily-bonus-multiplier", "Return Bonus Multiplier"},
             {"Collect", "app-collect-button", "Collect"},
             {"txtInviteText", "app-invite-ask", "Invite your friends to earn more chips!"},
             {"txtInvite2Text", "app-invite-bonus", "Get $100,000 bonus chips for you and your friend!"},
             {"Invite", "app-invite-friends", "Invite Friends"}});
        onButton(child("Collect"), this, onCollect, "CashSound");
        onButton(child("Invite"), this, [] { getMain().clickInvites(); });
    }
};

} // namespace

DailyBonus::DailyBonus()
    : m_dialog([this] { return new DailyBonusDialog(this, [this] { collect(); }); })
{
    on(&getMain(), &ZiruMain::connected, this, [this](const Reply& reply) { onUserDetails(reply); });
}

void DailyBonus::onUserDetails(const Json& reply)
{
    // Any later balance includes the bonus.
    if (reply["player"].has("id"))
        m_amount = 0;
    // Must follow the reset above: a reply that holds both the player and a bonus has to end with
    // the new amount in m_amount.
    if (const Json collected = reply["bonuses"]["daily_bonus"]["collected"]; collected.isMap())
        showDailyBonus(collected);
}

void DailyBonus::showDailyBonus(const Json& collected)
{
    m_amount = collected["amount"].numberOr(0);
    Clip& dialog = m_dialog->clip();
    for (const char* name : {"MCDays", "MCValue"}) {
        Clip& picture = dialog.child(name);
        // Frames count from 1, so the index is kept within the picture: with seven frames, 0 shows
        // the first and 9 the seventh.
        picture.gotoAndStop(int(std::clamp<qint64>(collected["index"].integer(), 1, picture.totalFrames())));
    }
    dialog.text("MCValue.Amount").setText(formatChips(m_amount));
    getMain().showDialog(dialog);
}

void DailyBonus::collect()
{
    ZiruMain& main = getMain();
    // Taking the amount leaves zero behind, so a second press adds nothing. It is zero already if
    // a newer balance arrived while the dialog was open.
    main.getUser().addChips(std::exchange(m_amount, 0));
    m_dialog->close();
    // The purse and an open casino are refreshed only after the chips have been added.
    main.redrawPurse();
    if (CasinoSection* casino = main.navigation().casino())
        casino->passActulalBalanceValue();
}
