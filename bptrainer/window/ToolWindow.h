#pragma once
// What the trainer's tool windows (the decision surface, one cycle step by step)
// share: a sizeable window above the trainer without a taskbar entry of its own,
// opened beside the trainer by a button, closed (hidden) by Escape or its close
// box, after which the trainer takes the keyboard back.

#include "toolkit/Form.h"

namespace bptrainer {

class ToolWindow : public tk::Form {
    Q_OBJECT
public:
    ToolWindow(QWidget* owner, const QString& caption);

protected:
    // Shows the window, beside its owner the first time, brings it forward and
    // gives `focus` the keyboard, also when the window was open already.
    void OpenWithFocus(QWidget* focus);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceBesideOwner();

    QWidget* owner_;
    bool placed_ = false;
};

}  // namespace bptrainer
