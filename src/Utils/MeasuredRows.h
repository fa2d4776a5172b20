#pragma once

#include "Utils/RowList.h"

/// Fills a list whose rows are as high as their texts make them. The art binds its height to its texts
/// (without a Column, which lays out later). `showTexts` must set everything that the height depends on, and
/// nothing else: it also runs on a sample row, to measure. `wire` runs on the real rows only.
void setMeasuredRows(RowList& list, Owner owner, qsizetype count, const std::function<QString(int)>& artOf,
                     const RowList::Filler& showTexts, const RowList::Filler& wire = {});
void setMeasuredRows(RowList& list, Owner owner, qsizetype count, const QString& art,
                     const RowList::Filler& showTexts, const RowList::Filler& wire = {});
