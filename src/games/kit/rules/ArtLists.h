#pragma once

#include <QVariant>

#include <ranges>

namespace kit {

/// A table of numbers, or of further tables, in the form that art takes: printed pay tables are filled from
/// the very numbers that pay.
template <typename Table>
QVariant artList(const Table& table)
{
    if constexpr (std::ranges::range<Table>) {
        QVariantList list;
        for (const auto& entry : table)
            list.append(artList(entry));
        return list;
    } else {
        return table;
    }
}

} // namespace kit
