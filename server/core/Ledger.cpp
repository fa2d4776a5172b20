/*
 * Keeps the balance of a purse as a running total in its newest ledger row. postEntry() reads that
 * total, caps and checks the change, then appends a row with both the amount and the new balance.
 */
#include "server/core/Ledger.h"

#include "server/core/Refusal.h"

namespace server {

Money balance(Context& context, const Account& account)
{
    // Newest means the highest id, not the latest `at`, since an entry can be dated back to when
    // it fell due.
    const auto last = context.db.one(
        "SELECT balance FROM ledger WHERE user_id = ? AND purse = ? AND room_id = ? ORDER BY id DESC LIMIT 1",
        {account.user, account.purse, account.room});
    return last ? last->money("balance") : Money();
}

Money postEntry(Context& context, const Entry& entry)
{
    const Account& account = entry.account;
    const Money before = balance(context, account);
    // A full purse takes no more. Refusing instead would block the settlement that pays into it.
    const Money amount = std::min(entry.amount, Money::limit() - before);
    const Money after = before + amount;
    // Checked before anything is written: 30 chips and an entry of -50 would leave -20, so it is
    // refused.
    require(after >= Money(),
            account.purse == Purse::Tokens ? "You do not have enough tokens" : "You do not have enough chips",
            Code::NotEnoughChips);

    // Stores the capped amount, so it can be less than the entry asked for.
    context.db.run(
        "INSERT INTO ledger (user_id, purse, room_id, amount, balance, kind, category, reference, at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {account.user, account.purse, account.room, amount, after, entry.kind, entry.category,
         entry.reference, entry.at.value_or(context.now)});
    return after;
}

} // namespace server
