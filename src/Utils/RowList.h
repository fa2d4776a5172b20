#pragma once

#include "platform/Clip.h"

class SimpleSlider;

/// The scrolling list that every screen uses; List draws it.
///
/// Only the rows in the window exist. A row is made afresh each time it comes into view, so whatever the user
/// typed or ticked must live in the owner's records. Rows are as wide as the list, and are named "Row0",
/// "Row1" and so on unless the filler renames them.
class RowList : public Clip {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// Between one row and the next.
    Q_PROPERTY(qreal spacing MEMBER m_spacing)
    /// Kept free for the bar, to the right of the rows.
    Q_PROPERTY(qreal barWidth MEMBER m_barWidth)
    /// One notch of the wheel.
    Q_PROPERTY(qreal step MEMBER m_step)

public:
    struct RowKind {
        QString art;
        /// 0 for the art's own.
        qreal height = 0;
    };
    using Filler = std::function<void(Clip& row, int index)>;
    using CellFiller = std::function<void(Clip& row, int rowIndex, int column)>;

    using Clip::Clip;

    /// Replaces the rows and stays where it is scrolled to, as far as the new rows allow.
    void setRows(Owner owner, qsizetype count, const QString& art, Filler fill);
    void setRows(Owner owner, qsizetype count, std::function<RowKind(int index)> kindOf, Filler fill);
    /// Rows of `columns` cells each, `count` cells in reading order, and at least `leastRows` rows. The
    /// filler puts each cell into its row.
    void setGrid(Owner owner, qsizetype count, int columns, const QString& art, CellFiller addCell,
                 int leastRows = 0);
    void clear();
    /// Makes the rows in the window anew, after their records have changed.
    void refresh();

    int count() const { return int(m_tops.size()) - 1; }
    /// Where the row begins within the content. count() gives the end of the last.
    qreal topOf(int index) const { return m_tops.at(index); }
    /// Null while the row is out of view.
    Clip* row(int index) const;
    /// For a change that should not interrupt the user, as refresh() would while he types in a row.
    void forEachRow(const Filler& visit) const;

    void goTop();
    /// Scrolls as little as it takes to show the whole row.
    void reveal(int index);
    SimpleSlider& slider() const { return *m_slider; }

signals:
    void countChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    void fitWindow();
    qreal heightOf(const RowKind& kind);
    qreal contentHeight() const;
    void dropRows();
    void showWindow();
    void makeRow(int index);

    SimpleSlider* m_slider = nullptr;
    Clip* m_content = nullptr;
    qreal m_spacing = 0;
    qreal m_barWidth = 0;
    qreal m_step = 50;

    Owner m_owner;
    std::function<RowKind(int)> m_kindOf;
    Filler m_fill;
    /// Where each row begins, and last where the next one would.
    std::vector<qreal> m_tops{0};
    std::map<int, QPointer<Clip>> m_rows;
    QHash<QString, qreal> m_artHeights;
};
