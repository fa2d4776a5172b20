#pragma once

#include "Utils/Json.h"

#include <optional>

enum class StoreKind { None = 0, GameChips = 1, TournamentChips = 2, Tokens = 3 };

/// A package on sale.
struct ZiruChipData {
    QString title;
    /// Of chips or tokens.
    double amount = 0;
    /// As it is shown: the server's at first, then the app store's.
    QString price;
    /// The app store's name for it.
    QString code;
    StoreKind type = StoreKind::None;

    /// One of the three catalogues in the server's reply, in its order.
    static std::vector<ZiruChipData> listFrom(const Json& reply, StoreKind kind);
};

/// A payment that the app store has taken. Nothing of it but the product may be logged.
struct Purchase {
    QString product;
    /// The proof of payment, as the server wants it.
    QString details;
    QString orderId;
    /// As the app store wants it back.
    QString receiptJson;

    /// Reads a success report, or an entry of the unfinished purchases. None if it proves nothing.
    static std::optional<Purchase> fromJson(const Json& report);
};
