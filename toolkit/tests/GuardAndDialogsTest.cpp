// The guard every handler runs in, and the dialog seam.

#include "testing/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Handler.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using tk::testing::Dialogs;

TEST(RunGuarded, ReportsAnUncaughtErrorAndGoesOn)
{
    bool after = false;
    tk::RunGuarded([&] {
        throw std::runtime_error("'abc' is not a valid integer value");
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(Dialogs().errors, QStringList{"'abc' is not a valid integer value"});

    tk::RunGuarded([] {});
    tk::RunGuarded(tk::Handler{});  // no handler bound
    EXPECT_EQ(Dialogs().errors.size(), 1);
}

// An edit field's change event fires inside SetText: its error abandons the
// handler that called SetText as well, and is reported once.
TEST(RunGuarded, ErrorOfANestedEventAbandonsTheOuterHandler)
{
    tk::Form form;
    tk::Edit field(&form, 0, 0, 60, 21);
    tk::Button button(&form, 0, 30, 80, 25, "Go");
    field.OnChange = [] { throw std::overflow_error("Floating point overflow"); };
    bool outerFinished = false;
    button.OnClick = [&] {
        field.SetText("1");
        outerFinished = true;
    };

    button.click();

    EXPECT_FALSE(outerFinished);
    EXPECT_EQ(field.Text(), "1");
    EXPECT_EQ(Dialogs().errors, QStringList{"Floating point overflow"});
}

TEST(Dialogs, SinkRecordsWarningsAndBeeps)
{
    tk::Beep();
    tk::ShowWarning("Pentru demararea procesului de antrenare ...");
    EXPECT_EQ(Dialogs().beeps, 1);
    EXPECT_EQ(Dialogs().warnings, QStringList{"Pentru demararea procesului de antrenare ..."});
}

// The real warning box is modal with a warning icon and one OK button. While it
// is open, its event loop runs user events: their handlers are guarded on their
// own and do not throw into the handler that opened the box.
TEST(Dialogs, RealWarningBoxIsModalAndGuardsTheEventsItDispatches)
{
    tk::Form form;
    tk::Button button(&form, 0, 0, 80, 25, "Go");
    button.OnClick = [] { throw std::runtime_error("inner"); };
    tk::SetDialogSink(nullptr);

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        modal = box->isModal();
        tk::SetDialogSink(&Dialogs());
        button.click();  // a user's click while the box is open
        box->accept();
    });
    QTimer::singleShot(3000, [] {  // never hang on a box left open
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->reject();
    });
    bool outerFinished = false;
    tk::RunGuarded([&] {
        tk::ShowWarning("text");
        outerFinished = true;
    });

    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(Dialogs().errors, QStringList{"inner"});
}

}  // namespace
