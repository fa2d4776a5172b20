#pragma once

#include "Utils/SimpleClipButton.h"

class SimpleSlider;

struct SelectItem {
    QString label;
    QVariant value;
    /// Shows the row's child "mcMark".
    bool marked = false;
};

/// A row of a select's open list.
class SimpleSelectItem : public SimpleClipButton {
    Q_OBJECT

public:
    using SimpleClipButton::SimpleClipButton;

    /// The art lays its background and label out from the row's width.
    void setAutoWidth(qreal width) { setWidth(width); }
};

/// A drop-down choice; Select draws it. Its list opens above everything else, outside any scroll area.
class SimpleSelect : public Clip {
    Q_OBJECT
    Q_PROPERTY(bool autoText MEMBER m_autoText)
    Q_PROPERTY(int maxItems MEMBER m_maxItems)
    Q_PROPERTY(QString selectItemClass MEMBER m_selectItemClass)
    Q_PROPERTY(QString selectSliderClass MEMBER m_selectSliderClass)
    /// The width of the open list; 0 for the select's own.
    Q_PROPERTY(qreal autoWidth MEMBER m_autoWidth)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    using Clip::Clip;

    const QList<SelectItem>& items() const { return m_items; }
    /// Keeps the chosen index while the new list reaches it.
    void setItems(QList<SelectItem> items);
    int selectedIndex() const { return m_selectedIndex; }
    /// An index outside the list selects nothing.
    void setSelectedIndex(int index);
    /// Null when nothing is chosen.
    const SelectItem* selectedItem() const;
    /// The chosen item's value as text; a null text when nothing is chosen.
    QString selectedValue() const;
    /// Chooses the first item whose value has the same text, or nothing.
    void setSelectedValue(const QVariant& value);

    using Clip::text;
    QString text() const { return m_text; }
    void setText(const QString& text);
    /// The select shows the chosen item's label by itself.
    void setAutoText(bool automatic) { m_autoText = automatic; }
    /// A longer list scrolls. 0 for no limit.
    void setMaxItems(int count) { m_maxItems = count; }
    void setSelectItemClass(const QString& art) { m_selectItemClass = art; }
    void setSelectSliderClass(const QString& art) { m_selectSliderClass = art; }
    using Clip::setWidth;
    void setWidth(qreal width, bool alsoList);
    bool isOpen() const { return m_outsideClick.active(); }

    /// A free tag for the owner.
    QString r;

signals:
    /// Only when the user picks an item other than the chosen one.
    void change();
    void openChanged();

protected:
    void componentComplete() override;

private:
    void open();
    void close();
    void buildRows();
    void placeList();
    void pick(int index);

    QList<SelectItem> m_items;
    int m_selectedIndex = -1;
    QString m_text;
    bool m_autoText = false;
    int m_maxItems = 0;
    QString m_selectItemClass;
    QString m_selectSliderClass;
    qreal m_autoWidth = 0;

    Clip* m_frame = nullptr;
    QPointer<Clip> m_list;
    Handle m_outsideClick;
    Handle m_outsideWheel;
};
