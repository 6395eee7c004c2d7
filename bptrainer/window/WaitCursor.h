#pragma once
// Shows the wait cursor over the whole application while it lives; restores the
// previous cursor however the scope is left (a training run may end in an error).

#include <QApplication>

namespace bptrainer {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace bptrainer
