/*
 * Measures each row by filling a hidden-purpose sample of its art with the row's texts, then hands
 * the list fixed heights and a filler that repeats those texts on the real rows.
 */
#include "Utils/MeasuredRows.h"

void setMeasuredRows(RowList& list, Owner owner, qsizetype count, const std::function<QString(int)>& artOf,
                     const RowList::Filler& showTexts, const RowList::Filler& wire)
{
    const qreal width = list.width() - list.property("barWidth").toReal();
    std::map<QString, std::unique_ptr<Clip>> samples;
    QList<RowList::RowKind> kinds;
    for (int index = 0; index < count; ++index) {
        const QString art = artOf(index);
        // One sample serves all rows of the same art; the samples are deleted when the function
        // returns.
        std::unique_ptr<Clip>& sample = samples[art];
        if (!sample)
            sample.reset(&list.add(art, {{"width", width}}));
        showTexts(*sample, index);
        kinds.append({art, std::ceil(sample->height())});
    }
    list.setRows(
        std::move(owner), count, [kinds](int index) { return kinds[index]; },
        [showTexts, wire](Clip& row, int index) {
            showTexts(row, index);
            if (wire)
                wire(row, index);
        });
}

void setMeasuredRows(RowList& list, Owner owner, qsizetype count, const QString& art,
                     const RowList::Filler& showTexts, const RowList::Filler& wire)
{
    setMeasuredRows(
        list, std::move(owner), count, [&art](int) { return art; }, showTexts, wire);
}
