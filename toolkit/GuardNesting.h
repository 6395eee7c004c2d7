#pragma once
// How deep the running handlers are nested, for RunGuarded. A modal box starts a
// fresh level: its event loop dispatches new user events, whose handlers must
// be guarded on their own rather than throw into the handler that opened the box.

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

}  // namespace tk::detail
