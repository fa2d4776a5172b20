/*
 * Invites friends in one of two ways, settled in the constructor by whether the user has a
 * Facebook id. Without one, showEmailForm() collects the fields in m_fields, sendEmails() reads
 * them and markRefused() colours those the server objects to. With one, loadFriends() fills
 * m_friends and the row list calls fillFriendRow() to build its rows. Ticks are kept by id in
 * m_chosen and not in the clips, and the one InviteButton serves whichever way was chosen.
 */
#include "shell/social/InviteDialog.h"

#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "Utils/SimpleClipButton.h"
#include "platform/InputField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace {

constexpr int FIELD_COUNT = 5;
constexpr int COLUMNS = 4;
constexpr qreal COLUMN_WIDTH = 160;
constexpr QColor REFUSED(0xff, 0, 0);

} // namespace

InviteDialog::InviteDialog(Invitation invitation, QObject* owner)
    : UserDialog("shell/social/InviteCustomDialog", owner)
    , m_invitation(std::move(invitation))
{
    const bool byEmail = getMain().getUser().facebookId.isEmpty();
    child("InviteListMC").setVisible(byEmail);
    child("DataContainer").setVisible(!byEmail);
    onButton(child("InviteButton"), this,
             [this, byEmail] { byEmail ? sendEmails() : inviteChosenFriends(); });
    initializeI18N(this, [this] { fillTexts(); });
    byEmail ? showEmailForm() : loadFriends();
}

void InviteDialog::fillTexts()
{
    Utils::setDynamicText(text("InviteListMC.txtInstructionsText"),
                          t("app-invite-instructions", "Enter your friend's email, to invite them to") +
                              " Kavomark.");
    // The fallback phrase ends in a space and the name begins with one, so trimmed() keeps them
    // from doubling. The closing asterisk points to the note below, which opens with one.
    Utils::setDynamicText(
        text("Offer.txtInstructionsText"),
        tU("app-invite-main-instructions", "Get $100,000 in chips for each friend you invite to ").trimmed() +
            " KAVOMARK!*");
    Utils::setDynamicText(
        text("txtNoteText"),
        "* " +
            t("app-invite-main-note",
              "$100,000 in chips is paid when a friend accepts your invitation and installs") +
            " Kavomark.");
    for (int i = 0; i < FIELD_COUNT; ++i)
        txt(text("EmailLabel" + QString::number(i)), "app-auth-sign-label-email", "Email");
    for (const char* field : {"txtTitle", "InviteButton.txtText"})
        txtU(text(field), "app-invite-friends", "Invite Friends");
}

void InviteDialog::showEmailForm()
{
    for (int i = 0; i < FIELD_COUNT; ++i) {
        auto& field = child<InputField>("EmailText" + QString::number(i));
        // The usual colour is read now, before a field can have been marked as refused. Entering a
        // field brings that colour back.
        on(&field, &InputField::focusIn, this, [&field, usual = field.color()] { field.setColor(usual); });
        m_fields.append(&field);
    }
}

void InviteDialog::sendEmails()
{
    QStringList addresses;
    for (const InputField* field : std::as_const(m_fields)) {
        // Blank fields are skipped, so three filled fields out of five give three addresses joined
        // by two commas.
        if (!field->text().isEmpty())
            addresses.append(field->text());
    }
    Call(this, CasinoRemoteService::USER_INVITE, {{"list", addresses.join(',')}, {"type", m_invitation.kind}})
        .loading(t("app-message-sending-invites", "Sending Invites…"))
        .intercept([this](const Reply& reply) {
            // The dialog stays open here, so that the user can correct the marked fields; the
            // callback of send() is what closes it.
            markRefused(reply["wrong"]);
            if (reply.fromTransport())
                getMain().showMessageBox(t("app-label-error", "Error"), "Something went wrong", true);
            return reply.fromTransport();
        })
        .send([this](const Reply&) { close(); });
}

void InviteDialog::markRefused(const Json& addresses)
{
    for (const Json& address : addresses.list()) {
        // Fields are matched by their present text, so an address edited since it was sent is not
        // marked. One typed twice marks the first of its fields.
        const auto field =
            std::ranges::find(m_fields, address.text(), [](const InputField* each) { return each->text(); });
        // An empty address would match the first field left blank and colour it for no reason.
        if (field != m_fields.end() && !address.text().isEmpty())
            (*field)->setColor(REFUSED);
    }
}

void InviteDialog::loadFriends()
{
    Call(this, CasinoRemoteService::FRIENDS_INVITABLE)
        .loading(t("app-message-loading-friends", "Loading Friends…"))
        .send([this](const Reply& reply) {
            m_friends = Friend::listFrom(reply["friends"]);
            // Rounds up to whole rows: 9 friends give (9 + 3) / 4 = 3 rows, 8 give 2 and none
            // gives 0.
            child<RowList>("DataContainer")
                .setRows(this, (std::ssize(m_friends) + COLUMNS - 1) / COLUMNS, "shell/social/InviteRow",
                         [this](Clip& row, int index) { fillFriendRow(row, index); });
        });
}

void InviteDialog::fillFriendRow(Clip& row, int index)
{
    // The last row may be short. With 9 friends, row 2 starts at friend 8 and stops at column 1,
    // because 2 * 4 + 1 is no longer below 9.
    for (int column = 0; column < COLUMNS && index * COLUMNS + column < std::ssize(m_friends); ++column) {
        const Friend& person = m_friends[index * COLUMNS + column];
        auto& item = row.add<SimpleClipButton>("shell/social/InviteItem", {{"x", column * COLUMN_WIDTH}});
        item.code = person.id;
        item.setSelected(m_chosen.contains(person.id));
        Utils::setDynamicText(item.text("NameText"), person.name);
        ZiruFacebook::loadAvatar(item.child("Picture"), person.photo);
        attachSound(item);
        // removeOne() reports whether the id was there, so the same tap takes it out or puts it
        // in. The id is copied, which keeps the handler independent of m_friends.
        item.onClick(this, [this, id = person.id] {
            if (!m_chosen.removeOne(id))
                m_chosen.append(id);
        });
    }
}

// No request delivers an invitation to the friends ticked here, so the server is told of none: it would
// credit invitations that nobody received.
void InviteDialog::inviteChosenFriends()
{
    close();
}
