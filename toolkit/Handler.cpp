/*
 * Only the outermost guarded handler catches: guardDepth counts guarded handlers running,
 * UnguardedScope sets it to zero while it lives, and any live HandlersHeld makes RunGuarded do
 * nothing.
 */
#include "toolkit/Handler.h"

#include "toolkit/Dialogs.h"
#include "toolkit/GuardNesting.h"

#include <QString>
#include <exception>
#include <optional>

namespace tk {
namespace {

int guardDepth = 0;
int heldLevels = 0;

struct DepthLevel {
    DepthLevel() { ++guardDepth; }
    ~DepthLevel() { --guardDepth; }
};

}  // namespace

void RunGuarded(const Handler& handler)
{
    if (!handler || heldLevels > 0)
        return;
    // Unguarded, so the exception reaches the outer handler's try.
    if (guardDepth > 0) {
        // Inside another handler: let an exception abandon that one too.
        handler();
        return;
    }
    std::optional<QString> error;
    {
        DepthLevel level;
        try {
            handler();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("Unknown error");
        }
    }
    // Reported after DepthLevel ends, so handlers run during the report are guarded on their own.
    if (error)
        ReportError(*error);
}

namespace detail {

UnguardedScope::UnguardedScope() : savedDepth_(guardDepth) { guardDepth = 0; }
UnguardedScope::~UnguardedScope() { guardDepth = savedDepth_; }

HandlersHeld::HandlersHeld() { ++heldLevels; }
HandlersHeld::~HandlersHeld() { --heldLevels; }

}  // namespace detail
}  // namespace tk
