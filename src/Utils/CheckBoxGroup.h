#pragma once

#include "platform/Clip.h"

/// Puts a check box into each of some holder clips, filling it, and keeps the boxes' exclusion rules.
/// It sends nothing: a click listener on a holder, or above it, already sees the new state.
class CheckBoxGroup : public QObject {
public:
    enum class Style { Plain = 1, Round = 2, Sport = 3, League = 4, Parlay = 5 };

    /// The group belongs to its first holder.
    CheckBoxGroup(QString name, bool exclusive, Style style, const QList<Clip*>& holders);

    const QString& CheckBoxGroupName() const { return m_name; }
    const QString& getEventID() const { return m_eventId; }
    void setEventID(const QString& id) { m_eventId = id; }

    /// One label for each box; any other number changes nothing.
    void SetNames(const QStringList& labels);
    /// Checking the box in `holder` by a tap unchecks those in `others`.
    void addExclusionList(Clip* holder, const QList<Clip*>& others);

    bool isChecked(int index) const;
    /// At least one box is checked.
    bool checkBoxIsClicked() const;
    /// "12, 3, False, True, False": the name, the number of boxes and each box's state.
    QString getDataString() const;

    /// These three ignore the exclusion rules.
    void setCheckToTrue(int index);
    void setCheckToFalse(int index);
    void setCheckToggle(int index);

    void enableCheckBoxGroup();
    void disableCheckBoxGroup();
    void ClearCheckBoxes();

private:
    void setChecked(int index, bool checked);
    void onTap(int index);

    QString m_name;
    QString m_eventId;
    bool m_exclusive;
    QList<Clip*> m_holders;
    QList<QPointer<Clip>> m_boxes;
    QMultiHash<const Clip*, Clip*> m_exclusions;
};
