#pragma once
// What every control of the layer offers besides the calls of its own kind:
// whether it takes input, what a screen reader says for it, whether it paints
// its background, whether it lies above its siblings, and its font. The windows
// set these through here rather than through the Qt widget underneath, so that
// a control is driven by one set of calls.

#include <QFont>
#include <QString>

namespace tk {

template <class QtWidget>
class Control : public QtWidget {
public:
    using QtWidget::QtWidget;

    // A disabled control takes no input and fires no event.
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    bool Enabled() const { return this->isEnabled(); }

    // For controls whose meaning only their place shows (a slider, a number on
    // a diagram): the name a screen reader says, and a longer description.
    void SetAccessibleName(const QString& name) { this->setAccessibleName(name); }
    void SetAccessibleDescription(const QString& description) { this->setAccessibleDescription(description); }

    // A transparent control lets what lies under it show around its contents;
    // an opaque one paints its whole box in the window's colour.
    void SetTransparent(bool transparent) { this->setAutoFillBackground(!transparent); }

    // A control lies above the controls created before it; this puts it above
    // all its siblings.
    void BringToFront() { this->raise(); }

    void SetBold(bool bold)
    {
        ChangeFont([bold](QFont& font) { font.setBold(bold); });
    }
    void SetPixelFontSize(int pixels)
    {
        ChangeFont([pixels](QFont& font) { font.setPixelSize(pixels); });
    }

private:
    template <class Change>
    void ChangeFont(Change change)
    {
        QFont font = this->font();
        change(font);
        this->setFont(font);
    }
};

}  // namespace tk
