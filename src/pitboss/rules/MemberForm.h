#pragma once

#include "pitboss/rules/Players.h"

namespace pitboss {

/// What the owner has typed, chosen and ticked for one member.
struct MemberForm {
    struct Limit {
        QString text;
        /// As of the last check.
        bool valid = true;
    };

    explicit MemberForm(Player member);

    /// Tests both limits against the package that governs the member, and tidies those that are numbers.
    void checkLimits(const Packages& packages);
    /// Chooses next week's package. Whatever was typed gives way to the stored limits, which for a member
    /// without a package in force become those of the new one.
    void choosePackage(const ZiruTokenData& package);
    /// The server has taken the form.
    void markSaved();
    bool valid() const { return game.valid && week.valid; }

    /// Its `next` and `rights` follow the form. Its limits are the stored ones.
    Player player;
    Limit game;
    Limit week;

private:
    void showStoredLimits();
};

/// The `data` that saves the forms.
QString maintenancePayload(const std::vector<MemberForm>& forms);

} // namespace pitboss
