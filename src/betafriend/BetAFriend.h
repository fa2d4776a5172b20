/*
 * Holds the bet being made and the screens that its steps pass through. The shell enters through
 * the public overrides, while the private handlers are run by buttons and by the screens' signals.
 * They share the draft, the bet's type and the two friend lists, so each handler relies on the
 * steps before it having run.
 */
#pragma once

#include "betafriend/ChoiceScreen.h"
#include "shell/sections/Sections.h"

namespace betafriend {

class BetAFriendSports;
class BetForm;
class Confirmation;
class Invitation;
class Schedule;

/// Rar e Rivevi: the two menus, the ways from screen to screen, and the bet that grows along them.
class BetAFriend : public BetAFriendSection {
public:
    BetAFriend();

    void takeMeToRefScreen() override;
    void InitFriendAccept(const QString& betId, Role role) override;
    void GotoPreviousScreen() override;

private:
    // Decides where the choice of opponents leads: to the referees or to the picker.
    enum class BetType { Personal, Sports };
    using ChoiceHandler = void (BetAFriend::*)(const Friends&);

    void init() override;
    void InitScreens() override;
    void onClose() override;

    template <typename T>
    std::function<T*()> maker(const QString& name);
    // Keeps a reference to `purpose`, which must therefore outlive the returned maker.
    std::function<ChoiceScreen*()> choiceMaker(const QString& name, const ChoiceScreen::Purpose& purpose,
                                               ChoiceHandler onChosen);
    BetForm* makeForm();
    Confirmation* makeConfirmation();
    void initStartScreen();
    void initTypeScreen();
    void openSchedule(const QString& name, Lazy<Schedule>& schedule);

    void showChooseFriends(BetType type);
    void onBAFMyTeamInvite(const Friends& team);
    void onBAFEnTeamInvite(const Friends& opponents);
    void onBAFRefTeamInvite(const Friends& referees);
    void listTeamMates();
    void listReferees();
    void openPicker();
    void confirm(const Proposition& proposition);

    /// Each holds the list that it loaded last.
    ZiruFacebook* m_friends;
    // Separate from m_friends, so that loading the mutual friends does not replace the list from
    // which team mates and opponents are chosen.
    ZiruFacebook* m_mutualFriends;
    BetType m_bafType = BetType::Personal;
    // Filled in the order of the screens, and handed to the confirmation at the end.
    BetDraft m_draft;
    // Null until the picker is first opened, and again once it is destroyed.
    QPointer<BetAFriendSports> m_bafSports;
    Handle m_betRequest;

    Lazy<ChoiceScreen> m_chooseMy;
    Lazy<ChoiceScreen> m_chooseFriend;
    Lazy<ChoiceScreen> m_chooseRef;
    Lazy<BetForm> m_form;
    Lazy<Confirmation> m_confirmation;
    Lazy<Invitation> m_invitation;
    Lazy<Schedule> m_playerSchedule;
    Lazy<Schedule> m_refSchedule;
    Lazy<Schedule> m_betOnFriend;
};

} // namespace betafriend
