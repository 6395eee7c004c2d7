#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

namespace tk {
namespace {

// A fixed outer place is given with the frame; before the window system tells
// the real frame, assume a sizeable frame of 4 pixels and a 19-pixel caption.
constexpr int AssumedFrameWidth = 8;
constexpr int AssumedFrameHeight = 27;

}  // namespace

Form::Form() : QWidget(nullptr, Qt::Window)
{
    Application::NoteFormCreated(this);
    setFont(DefaultFormFont());
    SetColor(ButtonFaceColor());
}

Form::~Form() { Application::NoteFormDestroyed(this); }

void Form::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString Form::Caption() const { return windowTitle(); }

void Form::SetClientSize(int width, int height)
{
    if (border_ == Border::Fixed)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void Form::SetBorder(Border border)
{
    border_ = border;
    if (border == Border::Fixed) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::SetBorderIcons(BorderIcons icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.systemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (icons.minimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (icons.maximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (icons.help)
        flags |= Qt::WindowContextHelpButtonHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        QWidget::show();
}

void Form::SetColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::SetFormFont(const QFont& font) { setFont(font); }

void Form::SetCentredOnFirstShow(bool centred) { centredOnFirstShow_ = centred; }

void Form::SetOuterGeometry(int x, int y, int width, int height)
{
    centredOnFirstShow_ = false;
    move(x, y);
    SetClientSize(width - AssumedFrameWidth, height - AssumedFrameHeight);
}

void Form::SetDefaultButton(Button* button)
{
    if (defaultButton_ != nullptr)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    // Marks it as the default, for the eye and for screen readers.
    if (button != nullptr)
        button->setDefault(true);
}

void Form::SetTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    firstInTabOrder_ = order.size() > 0 ? *order.begin() : nullptr;
}

void Form::Show()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    const bool firstShowing = !shownBefore_;
    if (firstShowing && centredOnFirstShow_)
        CentreOnScreen();
    showing_ = true;
    QWidget::show();
    showing_ = false;
    shownBefore_ = true;
    if (firstShowing && firstInTabOrder_ != nullptr)
        firstInTabOrder_->setFocus(Qt::TabFocusReason);
    raise();
    activateWindow();
    // Run here rather than in showEvent, so that an exception of the show handler
    // travels back through this call only, never through Qt's show machinery.
    RunGuarded(OnShow);
}

void Form::Close() { QWidget::close(); }

bool Form::IsMainForm() const { return Application::MainForm() == this; }

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();  // a secondary form is hidden, never destroyed
    if (IsMainForm())
        QCoreApplication::quit();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Reaches the form only when the focused control did not take Enter
        // (a focused button presses itself).
        if (defaultButton_ != nullptr && defaultButton_->isVisible())
            defaultButton_->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();  // no cancel button: Escape does nothing
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A form made visible by plain QWidget::show() still runs its show event;
    // the window system's own showings (restoring a minimised window) do not.
    if (!showing_ && !event->spontaneous()) {
        shownBefore_ = true;
        RunGuarded(OnShow);
    }
}

void Form::CentreOnScreen()
{
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

QFont DefaultFormFont()
{
    // The layouts were made for a narrow 8-point face (11 pixels at 96 pixels per
    // inch): Liberation Sans Narrow (fonts-liberation) at that size is as high and
    // a little narrower, so that every text holds in the box made for it. Arial
    // Narrow has the same metrics. The layouts are in pixels, so is the font.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    font.setPixelSize(11);
    return font;
}

void UseProgramFont()
{
    // Without a class name this also drops the fonts the platform theme gave
    // single classes (menus, message boxes, tooltips).
    QApplication::setFont(DefaultFormFont());
}

QColor ButtonFaceColor() { return QApplication::palette().color(QPalette::Button); }

QColor MenuColor() { return QApplication::palette("QMenu").color(QPalette::Window); }

}  // namespace tk
