#pragma once
// Event handlers of the window layer and the guard every one of them runs in.

#include <functional>

namespace tk {

// A window's event handler; handlers ignore their sender, so none is passed.
using Handler = std::function<void()>;

// Runs `handler` as the layer runs every event handler: an exception that the
// handler does not catch abandons it where it stood and is shown by the standard
// error report (Dialogs.h); the program goes on. When an event fires inside
// another guarded handler (an edit field's change event inside a setText call),
// the exception travels on to that outer handler instead, so the whole outer
// handler is abandoned, as a direct call would be. While a long run lets the
// event loop turn, no handler runs (LongRun.h).
void RunGuarded(const Handler& handler);

}  // namespace tk
