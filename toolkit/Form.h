#pragma once
// A top-level window with the behaviour the programs rely on: shown non-modally,
// its show event run each time it turns visible, centred only on its first
// showing, hidden when a secondary window is closed, and the program ended when
// the main window (the first form created while an Application exists) closes.

#include "toolkit/Handler.h"

#include <QColor>
#include <QWidget>
#include <initializer_list>

namespace tk {

class Button;

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Border { Fixed, Sizeable };
    struct BorderIcons {
        bool systemMenu = true;  // with it the close box
        bool minimize = false;
        bool maximize = false;
        bool help = false;
    };

    // A form starts hidden, in the form font and the button-face colour.
    Form();
    ~Form() override;

    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetClientSize(int width, int height);
    void SetBorder(Border border);
    void SetBorderIcons(BorderIcons icons);
    void SetColor(const QColor& color);                          // background
    void SetFormFont(const QFont& font);                         // the font every control inherits
    void SetCentredOnFirstShow(bool centred);                    // default true
    void SetOuterGeometry(int x, int y, int width, int height);  // fixed place, not centred
    void SetDefaultButton(Button* button);                       // Enter presses it (unless a button has focus)
    void SetTabOrder(std::initializer_list<QWidget*> order);

    // Showing a hidden form makes it visible and runs OnShow (centred the first
    // time); showing a visible one only brings it to the front.
    void Show();
    // Hides a secondary form; closing the main form ends the program.
    void Close();
    bool IsMainForm() const;

    Handler OnShow;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnScreen();

    Border border_ = Border::Sizeable;
    bool centredOnFirstShow_ = true;
    bool shownBefore_ = false;
    bool showing_ = false;  // inside Show(), which runs OnShow itself
    Button* defaultButton_ = nullptr;
    QWidget* firstInTabOrder_ = nullptr;
};

// The font of every form of both programs: a narrow face 11 pixels high, close
// to the 8-point face the layouts were made for.
QFont DefaultFormFont();
// Makes the form font the application's, so that every window that sets none
// of its own shows in it too: progress windows, message boxes, menus, tooltips.
void UseProgramFont();

// The system colours the forms use.
QColor ButtonFaceColor();
QColor MenuColor();

}  // namespace tk
