#pragma once
// How deep the running handlers are nested, for RunGuarded. A modal box starts a
// fresh level: its event loop dispatches new user events, whose handlers must
// be guarded on their own rather than throw into the handler that opened the box.
// A long run instead holds every handler while it lets the event loop turn: no
// handler may start inside the one that runs (LongRun.h).

namespace tk::detail {

class UnguardedScope {
public:
    UnguardedScope();
    ~UnguardedScope();
    UnguardedScope(const UnguardedScope&) = delete;
    UnguardedScope& operator=(const UnguardedScope&) = delete;

private:
    int savedDepth_;
};

// While one lives, RunGuarded runs no handler at all.
class HandlersHeld {
public:
    HandlersHeld();
    ~HandlersHeld();
    HandlersHeld(const HandlersHeld&) = delete;
    HandlersHeld& operator=(const HandlersHeld&) = delete;
};

}  // namespace tk::detail
