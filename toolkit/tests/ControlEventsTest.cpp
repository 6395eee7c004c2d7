// The event rules the windows rely on: which user actions and which setters
// fire a control's event, and what the control reads while its handler runs.

#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAbstractItemView>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tk::Button;
using tk::ComboBox;
using tk::Edit;
using tk::RadioGroup;
using tk::TrackBar;

// ---- sliders ----

struct SliderStep {
    // Printed after each failing assertion, so the failure shows which row broke.
    const char* name;
    Qt::Orientation orientation;
    // Set before the handler is attached, so setting it records nothing; every row keeps it inside
    // the -10..10 range the test sets.
    int start;
    Qt::Key key;
    // Checked both inside the handler and after the key press; at a range end it equals start, yet
    // the handler must still have fired once.
    int expected;
};

class SliderKeys : public ::testing::TestWithParam<SliderStep> {};

// Each row gets a fresh slider and presses a single key, so any count other than one firing is a
// failure.
TEST_P(SliderKeys, EveryKeyStepFiresOnceWithTheNewPositionAlreadySet)
{
    const SliderStep step = GetParam();
    tk::Form form;
    TrackBar slider(&form, 0, 0, 120, 24, step.orientation);
    // The rows' expected values follow from this range with a single step of 1 and a page step of
    // 2: for example, 9 plus a page gives 11, which is held at 10.
    slider.SetRange(-10, 10);
    slider.SetPosition(step.start);
    std::vector<int> seen;
    // The handler reads Position() rather than a value passed to it, which proves the new position
    // is already set when the event runs.
    slider.OnChange = [&] { seen.push_back(slider.Position()); };

    QTest::keyClick(&slider, step.key);

    // ASSERT rather than EXPECT, so seen[0] is never read from an empty vector.
    ASSERT_EQ(seen.size(), 1u) << step.name;
    EXPECT_EQ(seen[0], step.expected) << step.name;
    EXPECT_EQ(slider.Position(), step.expected) << step.name;
}

// Vertical rows expect Down to add and Up to take, which matches a slider whose minimum lies at
// the top; the end rows check the clamping and that a blocked step still fires.
INSTANTIATE_TEST_SUITE_P(
    TrackBar, SliderKeys,
    ::testing::Values(SliderStep{"RightAddsOne", Qt::Horizontal, 0, Qt::Key_Right, 1},
                      SliderStep{"LeftTakesOne", Qt::Horizontal, 0, Qt::Key_Left, -1},
                      SliderStep{"PageDownAddsTwo", Qt::Horizontal, 0, Qt::Key_PageDown, 2},
                      SliderStep{"PageUpTakesTwo", Qt::Horizontal, 0, Qt::Key_PageUp, -2},
                      SliderStep{"DownAddsOneOnAVerticalSlider", Qt::Vertical, 0, Qt::Key_Down, 1},
                      SliderStep{"UpTakesOneOnAVerticalSlider", Qt::Vertical, 0, Qt::Key_Up, -1},
                      SliderStep{"PageDownOnAVerticalSlider", Qt::Vertical, 0, Qt::Key_PageDown, 2},
                      SliderStep{"RightAtTheMaximumStillFires", Qt::Horizontal, 10, Qt::Key_Right, 10},
                      SliderStep{"PageDownNearTheMaximumStopsThere", Qt::Horizontal, 9, Qt::Key_PageDown, 10},
                      SliderStep{"UpAtTheTopOfAVerticalSliderFires", Qt::Vertical, -10, Qt::Key_Up, -10},
                      SliderStep{"EndJumpsToTheMaximum", Qt::Horizontal, 0, Qt::Key_End, 10}),
    tk::testing::RowName);

// Fills the style option the slider would paint with and asks the slider's own style for the
// handle rectangle, so clicks and positions follow the handle under any style.
QPoint HandleCentre(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    // This is true for a vertical slider that is not inverted and for an inverted horizontal one,
    // as QSlider itself sets it for a left-to-right layout.
    option.upsideDown = slider.invertedAppearance() != (slider.orientation() == Qt::Vertical);
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    option.rect = slider.rect();
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
}

TEST(TrackBar, VerticalSliderHasItsMinimumAtTheTop)
{
    tk::Form form;
    TrackBar slider(&form, 0, 0, 25, 129, Qt::Vertical);
    slider.SetRange(0, 50);
    // With the range 0..50, the handle at position 0 must sit highest.
    const int topY = HandleCentre(slider).y();
    slider.SetPosition(50);
    // Demanding more than 50 pixels of movement in a 129-pixel slider rules out a mere rounding
    // shift and the reversed direction.
    EXPECT_GT(HandleCentre(slider).y(), topY + 50);
}

TEST(TrackBar, DraggingFiresWithEachNewPosition)
{
    tk::Form form;
    TrackBar slider(&form, 0, 0, 200, 24, Qt::Horizontal);
    slider.SetRange(0, 20);
    form.Show();
    std::vector<int> seen;
    slider.OnChange = [&] { seen.push_back(slider.Position()); };

    // Press on the handle's centre, then move 50 and then 100 pixels right; in 200 pixels spanning
    // 0..20, each move crosses several units.
    const QPoint handle = HandleCentre(slider);
    QTest::mousePress(&slider, Qt::LeftButton, {}, handle);
    QTest::mouseMove(&slider, handle + QPoint(50, 0));
    QTest::mouseMove(&slider, handle + QPoint(100, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, handle + QPoint(100, 0));

    // At least one firing per move is expected; the first is already above 0, so the press alone
    // did not fire at the start position.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_GT(seen.front(), 0);
    EXPECT_GT(slider.Position(), seen.front());
    // Whatever the release does, the last value the handler saw is the final position.
    EXPECT_EQ(seen.back(), slider.Position());
}

TEST(TrackBar, CodeFiresOnlyForAnotherPosition)
{
    tk::Form form;
    TrackBar slider(&form, 0, 0, 120, 24, Qt::Horizontal);
    slider.SetRange(-5, 5);
    int fired = 0;
    slider.OnChange = [&] { ++fired; };

    // The first call moves from 0 to 3 and fires; the repeat changes nothing and stays silent.
    slider.SetPosition(3);
    slider.SetPosition(3);
    // This clamps to 5, which differs from 3, so it fires as the second event.
    slider.SetPosition(99);  // held at the maximum

    EXPECT_EQ(fired, 2);
    EXPECT_EQ(slider.Position(), 5);
}

// ---- drop-down lists ----

const QStringList Functions = {"Identitate", "Tangent hiperbolic", "Sigmoid logistic"};

TEST(ComboBox, StartsWithNoChoiceAndCodeChoosesSilently)
{
    tk::Form form;
    ComboBox list(&form, 0, 0, 120, Functions);
    int fired = 0;
    list.OnChange = [&] { ++fired; };
    // No item is chosen until code or the user picks one.
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Text(), "");

    // Code changes from -1 to 2 and from 2 to 0 both stay silent, unlike the TrackBar and Edit
    // setters.
    list.SetItemIndex(2);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(list.Text(), "Sigmoid logistic");
    list.SetItemIndex(0);
    EXPECT_EQ(fired, 0);
}

// A shown list with an item chosen, recording the index its handler reads.
class ShownList : public ::testing::Test {
protected:
    // Chooses before showing and attaches the handler last, so neither the silent choice nor
    // anything fired while showing is recorded.
    void Show(int item)
    {
        list.SetItemIndex(item);
        form.Show();
        list.OnChange = [this] { seen.push_back(list.ItemIndex()); };
    }

    // Must be declared before list, since list's initializer takes &form and members are built in
    // declaration order.
    tk::Form form;
    ComboBox list{&form, 0, 0, 120, Functions};
    std::vector<int> seen;
};

TEST_F(ShownList, UsersChoiceFiresWithTheNewIndex)
{
    Show(0);
    // From item 0, Down gives 1, the first recorded index.
    QTest::keyClick(list.lineEdit(), Qt::Key_Down);  // the arrow picks the next item
    list.showPopup();
    QAbstractItemView* popup = list.view();
    // Asks the popup for row 2's rectangle, so the click lands on that item whatever the style's
    // row height.
    const QRect itemRect = popup->visualRect(popup->model()->index(2, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, itemRect.center());

    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Text(), "Sigmoid logistic");
}

// Every keystroke fires with index -1, even when the typed text equals an item: the 10 letters of
// Identitate plus the x make 11, and neither Return adds a firing or an item.
TEST_F(ShownList, TypingFiresWithNoIndexAndNeverAddsAnItem)
{
    Show(1);
    list.lineEdit()->selectAll();
    QTest::keyClicks(list.lineEdit(), "Identitate");  // an item's text, typed over the choice
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    // The x lands after the existing text instead of replacing a selection, as the expected
    // "Identitatex" shows.
    list.lineEdit()->clearFocus();
    QTest::keyClicks(list.lineEdit(), "x");
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);

    EXPECT_EQ(seen, std::vector<int>(11, -1));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.Text(), "Identitatex");

    // After typing left the index at -1, choosing an item by code replaces the typed text and
    // fires nothing, as the unchanged count of 11 proves.
    list.SetItemIndex(1);  // code restores the item's text, silently
    EXPECT_EQ(list.Text(), "Tangent hiperbolic");
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(seen.size(), 11u);
}

// ---- edit fields ----

TEST(Edit, SettingAnotherTextFiresInsideTheSetter)
{
    tk::Form form;
    Edit field(&form, 0, 0, 60, 21);
    std::vector<QString> seen;
    bool setterReturned = false;
    // The check fails if the event were delivered after SetText returned, so it proves the handler
    // runs within the setter.
    field.OnChange = [&] {
        EXPECT_FALSE(setterReturned);
        seen.push_back(field.Text());
    };

    field.SetText("0.5");
    setterReturned = true;
    // If this fired, the handler's own check would also fail, since setterReturned is now true.
    field.SetText("0.5");  // same text: nothing

    EXPECT_EQ(seen, std::vector<QString>{"0.5"});
}

TEST(Edit, TypingFiresForEveryKeystroke)
{
    tk::Form form;
    Edit field(&form, 0, 0, 60, 21);
    form.Show();
    std::vector<QString> seen;
    field.OnChange = [&] { seen.push_back(field.Text()); };

    QTest::keyClicks(&field, "ab");
    QTest::keyClick(&field, Qt::Key_Backspace);

    // Backspace fires just as typing does, with the text already shortened.
    EXPECT_EQ(seen, (std::vector<QString>{"a", "ab", "a"}));
}

TEST(Edit, LongTextShowsItsStart)
{
    tk::Form form;
    Edit field(&form, 0, 0, 33, 15);
    field.SetText("4.53978687024344E-5");
    // The cursor is left at 0, so a 33-pixel field shows the number's leading digits rather than
    // its end.
    EXPECT_EQ(field.cursorPosition(), 0);
}

// ---- option groups ----

class OptionGroup : public ::testing::Test {
protected:
    tk::Form form;
    // Three items with no choice made yet, so ItemIndex starts at -1.
    RadioGroup group{&form, 8, 0, 217, 73, "Neuroni", {"Doi", "Mai multi", "Trei"}};
    std::vector<int> seen;

    void SetUp() override
    {
        form.Show();
        // Attached after Show, so only later changes are recorded.
        group.OnClick = [this] { seen.push_back(group.ItemIndex()); };
    }
    void ClickItem(int index)
    {
        QRadioButton* item = group.Item(index);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
};

TEST_F(OptionGroup, CodeFiresForAnotherItemAndNeverForNoChoice)
{
    // The first call fires, the repeat of 1 does not, 2 fires, and -1 clears every button without
    // firing.
    group.SetItemIndex(1);
    group.SetItemIndex(1);
    group.SetItemIndex(2);
    group.SetItemIndex(-1);

    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(group.ItemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group.Item(i)->isChecked());
}

// The second click on the item already chosen leaves it chosen and fires nothing.
TEST_F(OptionGroup, UsersClickFiresForAnotherItemOnly)
{
    ClickItem(0);
    ClickItem(0);
    ClickItem(2);

    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

// The handler clears the choice while the click is still being handled.
TEST_F(OptionGroup, HandlerMayTakeTheChoiceAwayAgain)
{
    group.OnClick = [this] {
        seen.push_back(group.ItemIndex());
        if (group.ItemIndex() == 1)
            group.SetItemIndex(-1);
    };

    ClickItem(1);
    EXPECT_EQ(group.ItemIndex(), -1);
    // Because the handler left no item chosen, clicking item 1 again counts as another item and
    // fires a second 1.
    ClickItem(1);  // a choice again, since none was left

    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(group.ItemIndex(), -1);
}

// ---- buttons ----

TEST(Button, DisabledButtonFiresNothing)
{
    tk::Form form;
    Button button(&form, 0, 0, 80, 25, "Antrenare");
    form.Show();
    int fired = 0;
    button.OnClick = [&] { ++fired; };

    // Disabled, neither a mouse click, the Space key nor a call to click() reaches OnClick.
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    button.click();
    EXPECT_EQ(fired, 0);

    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Once enabled again, a single click fires exactly once.
    EXPECT_EQ(fired, 1);
}

// ---- labels ----

TEST(Label, ClickFiresAndCaptionSizesTheLabel)
{
    tk::Form form;
    // Placed at 10, 20 with no size given, so its width comes from its caption.
    tk::Label label(&form, 10, 20, "0");
    int fired = 0;
    label.OnClick = [&] { ++fired; };
    const int narrow = label.width();

    // A longer caption widens the label, which stays at the position it was given.
    label.SetCaption("-0.0000");
    QTest::mouseClick(&label, Qt::LeftButton);

    EXPECT_EQ(fired, 1);
    EXPECT_GT(label.width(), narrow);
    EXPECT_EQ(label.pos(), QPoint(10, 20));
}

}  // namespace
