/*
 * Tries the shared controls on a stage with a driven clock and pointer. The fixture puts one
 * gallery of controls on the stage, and the tests find them by name, act as a user would, and read
 * back the state, the texts and the number of changes announced. Time passes through advance(), so
 * animations, long presses and delayed returns can be stopped at a chosen moment. The last test
 * checks no values and takes a picture instead.
 */
#include "Utils/Buttons.h"
#include "Utils/CheckBoxGroup.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "Utils/SimpleCalendarControl.h"
#include "Utils/SimpleSelect.h"
#include "Utils/SimpleSlider.h"
#include "Utils/Sounds.h"
#include "platform/InputField.h"
#include "support/stage/StageDriver.h"

using testing::ElementsAre;

namespace {

class Widgets : public testing::Test {
protected:
    Widgets() { user.settle(); }

    // Numbers the entries from 0, so at first an entry's number equals its row's index; deleting
    // one breaks that match.
    void fillList(int count)
    {
        numbers.resize(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        showList();
    }

    void showList()
    {
        list.setRows(&owner, numbers.size(), "utils_tests/SampleRow", [this](Clip& row, int index) {
            row.text("Text").setText("Entry " + QString::number(numbers[index]));
            // The handler keeps the number and not the index, because indexes shift: once entry 3
            // is gone, entry 4 sits at index 3. It also refills the list from within a row's own
            // click, which the list has to bear.
            row.child("DeleteBtn").onClick(&owner, [this, number = numbers[index]] {
                numbers.removeOne(number);
                showList();
            });
        });
    }

    void fillChoice(int count)
    {
        QList<SelectItem> items;
        // Values in millions show that they are kept as plain digits: the seventh must match
        // "7000000" and not "7e+06".
        for (int i = 0; i < count; ++i)
            items.append({"Choice " + QString::number(i), i * 1e6, i == 8});
        choice.setItems(items);
    }

    // The order matters: the gallery is added to this driver's stage, and the list and the select
    // are then looked up in the gallery.
    StageDriver user;
    Clip& art = user.root().add("utils_tests/Gallery");
    RowList& list = art.child<RowList>("List");
    SimpleSelect& choice = art.child<SimpleSelect>("Choice");
    QObject owner;
    QList<int> numbers;
    int changes = 0;
};

TEST_F(Widgets, StateButtonsSelectBeforeTheirUsersHearTheClick)
{
    auto& first = art.child<SimpleClipButton>("First");
    auto& second = art.child<SimpleClipButton>("Second");
    SimpleClipButton::formGroup({&first, &second});
    QList<bool> seen;
    // Notes the state as the handler finds it, so a button that changed after its click would be
    // caught.
    second.onClick(&owner, [&] { seen.append(second.selected()); });

    user.tap("First");
    user.tap("Second");
    user.tap("Second");
    EXPECT_FALSE(first.selected());
    // Until now a second tap left the chosen button on. With this set, the next tap turns it off,
    // which gives the false at the end of the list.
    second.autoDeselect = true;
    user.tap("Second");
    // The place is taken while the button is live, and the tap goes by position, so it really
    // lands on the disabled button.
    const QPointF point = user.pointOn("Second");
    second.setEnabled(false);
    user.tapAt(point);
    EXPECT_THAT(seen, ElementsAre(true, true, false));
    EXPECT_EQ(second.look(), "_disabled");
}

TEST_F(Widgets, AnInterruptedTransitionReversesFromTheSamePicture)
{
    auto& button = art.child<SimpleClipButton>("Animated");
    user.hover("Animated");
    // Two frames at 30 a second, which stops the transition partway.
    user.advance(Millis(2s) / 30);
    ASSERT_EQ(button.frame(), 12);
    user.moveTo({5, 5});
    // Frame 23 on the way back is the same picture as frame 12 on the way in, so leaving early
    // shows no jump.
    EXPECT_EQ(button.frame(), 23);
    user.advance(1s);
    EXPECT_EQ(button.look(), "_off");
    // A finished transition must leave no timer behind.
    EXPECT_EQ(user.clock().pendingCount(), 0);
}

TEST_F(Widgets, LiveButtonsSoundAndDisabledOnesAreInert)
{
    Sounds sounds;
    Clip& button = art.child("Over");
    onButton(
        button, &owner, [&] { ++changes; }, "CoinSound");
    // Enabling a button that is already live must not swap its sound, so CoinSound is the one
    // expected below.
    enableButton(button, "CashSound");
    const QPointF point = user.pointOn("Over");
    user.tapAt(point);
    user.advance(200ms);
    user.tapAt(point);

    disableButton(button);
    user.advance(1s);
    user.tapAt(point);
    // Two taps 200 ms apart both reach the handler, yet one sound is heard. The third tap falls on
    // the disabled button and does neither.
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(user.sounds(), ElementsAre("Utils/CoinSound"));
}

TEST_F(Widgets, SelectAnnouncesOnlyTheUsersPickOfAnotherItem)
{
    on(&choice, &SimpleSelect::change, &owner, [&] { ++changes; });
    fillChoice(20);
    // Choosing by code fills in the label but announces nothing; the count is still 0 after the
    // next tap.
    choice.setSelectedValue("7000000");
    EXPECT_EQ(user.text("Choice"), "Choice 7");

    user.tap("Choice");
    // Picking the item that is already chosen closes the list and is no change.
    user.tap("Item7");
    EXPECT_FALSE(choice.isOpen());
    EXPECT_EQ(changes, 0);
    user.tap("Choice");
    user.tap("Item9");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(choice.selectedValue(), "9000000");

    // Nine items end at 8000000, so the chosen 9000000 is no longer among them and the select goes
    // back to no choice and an empty label.
    fillChoice(9);
    EXPECT_EQ(choice.selectedIndex(), -1);
    EXPECT_EQ(user.text("Choice"), "");
    // An index past the end must leave no item chosen rather than read beyond the list.
    choice.setSelectedIndex(99);
    EXPECT_EQ(choice.selectedItem(), nullptr);
}

TEST_F(Widgets, APlainSelectLeavesItsLabelToItsOwnerAndNeverScrolls)
{
    auto& plain = art.child<SimpleSelect>("Plain");
    on(&plain, &SimpleSelect::change, &owner, [&] { ++changes; });
    const Clip& frame = plain.child("mcItemContainer");
    QList<SelectItem> items;
    for (int i = 0; i < 9; ++i)
        items.append({"Plain " + QString::number(i), i});
    plain.setItems(items);
    plain.setSelectedIndex(2);
    // The choice is made but this kind of select writes no label, before or after the user's pick.
    EXPECT_EQ(user.text("Plain"), "");

    user.tap("Plain");
    // The open frame must hold all nine items at full height, as there is no scrolling to reach
    // the rest.
    EXPECT_GE(frame.height(), 9 * user.clip("Item8").height());
    user.tap("Item8");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(plain.selectedValue(), "8");
    EXPECT_EQ(user.text("Plain"), "");
}

TEST_F(Widgets, AnOpenListClosesOnATapElsewhereAndWithItsSelect)
{
    fillChoice(3);
    // Deleting the select comes last, because the reference to it cannot be used afterwards.
    const std::function<void()> ways[] = {
        [&] { user.tap("Remember"); },
        [&] { art.child("Clipped").setVisible(false); },
        [&] { delete &choice; },
    };
    for (const auto& leave : ways) {
        // The second way hides this container, so it is shown again at the start of each round.
        art.child("Clipped").setVisible(true);
        user.tap("Choice");
        ASSERT_TRUE(user.tappable("Item2"));
        leave();
        EXPECT_FALSE(user.shown("Item2"));
    }
    // The tap that closed the list also reached the button under it.
    EXPECT_TRUE(art.child<SimpleClipButton>("Remember").selected());
}

TEST_F(Widgets, SliderStaysInRangeByEveryMeans)
{
    auto& slider = art.child<SimpleSlider>("Bar");
    slider.attachTo(art.child("Content"), 200, 100, 30);
    slider.updateHeight(400);
    user.tap("mcSliderDown");
    user.wheel({600, 680}, -2);
    // One step of 30 from the arrow and two from the wheel make 90.
    EXPECT_EQ(slider.offset(), 90);
    user.drag(user.pointOn("Bar.mcSliderElement"), {5, 760});
    // Dragging far past the end stops at 300, the content's 400 less the 100 in view.
    EXPECT_EQ(slider.offset(), 300);
    user.drag({600, 650}, {600, 700});
    slider.updateHeight(500);
    // Pulling the content down by 50 takes 300 to 250, and growing content leaves the offset where
    // it is.
    EXPECT_EQ(slider.offset(), 250);

    slider.setSliderHeight(44 + 64 + 44);
    slider.goTop(9999);
    user.drag(user.pointOn("Bar.mcSliderElement"), {5, 5});
    // goTop() stops at 400, which is 500 less the 100 in view, and the drag after it must not move
    // the content.
    EXPECT_EQ(slider.offset(), 400);

    // Content that just fits cannot scroll: the offset returns to 0, the knob goes, and dragging
    // has no effect.
    slider.updateHeight(100);
    user.drag({600, 700}, {600, 650});
    EXPECT_EQ(slider.offset(), 0);
    EXPECT_FALSE(user.shown("Bar.mcSliderElement"));
}

TEST_F(Widgets, ListKeepsOnlyItsWindowAndTellsTapsFromScrolling)
{
    fillList(1000);
    list.reveal(999);
    user.settle();
    // Of a thousand entries, a handful of rows may exist at once.
    EXPECT_LE(user.findAll("List.Text").size(), 6);
    user.tap("Row999.DeleteBtn");
    // After the last entry goes, the list must still stand at its end, with the new last row in
    // reach.
    EXPECT_TRUE(user.tappable("Row998.DeleteBtn"));

    // Neither a drag that starts on a delete button nor a press held for 501 ms counts as a tap,
    // so 999 entries remain after the one real deletion.
    const QPointF button = user.pointOn("Row996.DeleteBtn");
    user.drag(button, button + QPointF(0, 100));
    user.press(user.pointOn("Row994.DeleteBtn"));
    user.advance(501ms);
    user.release(user.pointOn("Row994.DeleteBtn"));
    EXPECT_EQ(numbers.size(), 999);

    // The shorter list must show from its top, although the long one was scrolled near its end.
    fillList(2);
    EXPECT_THAT(user.texts("List"), ElementsAre("Entry 0", "Entry 1"));
}

TEST_F(Widgets, AGridFillsItsRowsInReadingOrder)
{
    QStringList cells;
    const auto record = [&cells](Clip& row, int index, int column) {
        cells << row.objectName() + ':' + QString::number(index) + ',' + QString::number(column);
    };
    list.setGrid(&owner, 7, 3, "utils_tests/SampleRow", record);
    // Seven cells in rows of three need three rows, the last with a single cell.
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(cells, QStringList({"Row0:0,0", "Row0:0,1", "Row0:0,2", "Row1:1,0", "Row1:1,1", "Row1:1,2",
                                  "Row2:2,0"}));

    cells.clear();
    // The last argument asks for at least four rows. The empty ones count, but the callback is not
    // run for them.
    list.setGrid(&owner, 2, 3, "utils_tests/SampleRow", record, 4);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(cells, QStringList({"Row0:0,0", "Row0:0,1"}));
}

TEST_F(Widgets, ExclusionRulesApplyToTapsOnly)
{
    Clip* home = &art.child("Home");
    Clip* away = &art.child("Away");
    auto* group =
        new CheckBoxGroup("12", false, CheckBoxGroup::Style::Parlay, {home, away, &art.child("Over")});
    group->addExclusionList(home, {away});

    // Away is on when Home is tapped, and the rule then turns it off.
    for (const char* box : {"Over", "Away", "Home"})
        user.tap(box);
    // The text gives the group's name, the number of boxes and each box's state in the order of
    // construction: Home, Away, Over.
    EXPECT_EQ(group->getDataString(), "12, 3, True, False, True");
    user.tap("Away");
    // Set by code, Home ends up on beside Away, a pair that a tap on Home would have broken up.
    group->setCheckToggle(0);
    group->setCheckToggle(0);
    EXPECT_EQ(group->getDataString(), "12, 3, True, True, True");
    group->disableCheckBoxGroup();
    EXPECT_FALSE(user.tappable("Over"));
}

TEST_F(Widgets, CalendarFillsSixWeeksAndSpringsBackToItsSelection)
{
    auto& calendar = art.child<SimpleCalendarControl>("Calendar");
    on(&calendar, &SimpleCalendarControl::change, &owner, [&] { ++changes; });
    calendar.setSelectedDate({2032, 2, 14}); // a leap year's February that starts on a Sunday
    const QList<Clip*> cells = calendar.child("Days").clips();
    // Though the month starts on a Sunday, a whole week of January leads: 7 days, then February's
    // 29 and 6 of March fill the 42 cells.
    EXPECT_EQ(cells.first()->objectName(), "Day2032-01-25");
    EXPECT_EQ(cells.last()->objectName(), "Day2032-03-06");

    // A day of the neighbouring month can be picked, and the calendar turns to that month. The
    // arrow then merely browses, to December.
    user.tap("Day2032-01-31");
    user.tap("btnArrowLeft");
    EXPECT_EQ(user.text("txtMonth"), "December 2031");
    // With the pointer away for a while, the view returns to the month of the selection. Neither
    // browsing nor the date set by code counts as a change.
    user.moveTo({5, 5});
    user.advance(1s);
    EXPECT_EQ(user.text("txtMonth"), "January 2032");
    EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, FieldsTakeOnlyWhatTheyAllow)
{
    auto& stake = art.child<InputField>("Stake");
    on(&stake, &InputField::edited, &owner, [&] { ++changes; });
    user.type("Stake", "1a2-34567");
    // The letter and the dash are refused, and the field is full after five digits. The five
    // accepted keys alone are announced.
    EXPECT_EQ(stake.text(), "12345");
    EXPECT_EQ(changes, 5);

    stake.setText("1,00");
    stake.setCaret(1);
    // The x is refused without moving the caret, so the 9 lands right after the 1.
    user.typeKeys("x9");
    stake.setCaret(0);
    // With the caret at the start there is nothing to erase, and the text must stay whole.
    stake.eraseBackwards();
    EXPECT_EQ(stake.text(), "19,00");

    user.type("Notes", "two words");
    EXPECT_FALSE(stake.focused());
    EXPECT_EQ(user.text("Notes"), "two words");
}

TEST_F(Widgets, AFieldLeavesItsEmbeddedFontOnlyForTextThatItCannotDraw)
{
    TextField& title = art.text("txtTitle");
    Utils::setDynamicText(title, "Zoë 日本");
    // The Japanese characters are missing from the embedded font, so the whole field changes over.
    EXPECT_FALSE(title.embedFonts());
    // An accent, an ellipsis and a line break are no reason to leave the font, and the field must
    // return to it with its bold style intact.
    Utils::setDynamicText(title, "Zoë…\n");
    EXPECT_TRUE(title.embedFonts());
    EXPECT_TRUE(title.bold());
}

TEST_F(Widgets, Gallery)
{
    // Fixed entries and a fixed date keep the picture the same from run to run.
    fillList(30);
    fillChoice(20);
    choice.setSelectedIndex(7);
    art.child<SimpleCalendarControl>("Calendar").setSelectedDate({2027, 3, 12});
    auto* prices =
        new CheckBoxGroup("", true, CheckBoxGroup::Style::Parlay, {&art.child("Home"), &art.child("Away")});
    prices->SetNames({"-3.5 -110", "+3.5 -110"});
    (new CheckBoxGroup("", true, CheckBoxGroup::Style::League, {&art.child("Over")}))->SetNames({"League"});
    user.type("Stake", "1250");
    // Choice is tapped last, since a tap elsewhere would close its list before the picture is
    // taken.
    for (const char* control : {"First", "Remember", "Home", "Choice"})
        user.tap(control);
    user.shot("widgets");
}

} // namespace
