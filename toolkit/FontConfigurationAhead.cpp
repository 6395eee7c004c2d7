/*
 * Runs FcInit on a thread started by the constructor, which then waits under mutex_ until
 * ReadyQtFonts stores a request or Finish sets finishing_, and measures one text in the requested
 * font; Finish, also run by the destructor, wakes and joins the thread.
 */
#include "toolkit/FontConfigurationAhead.h"

#include <QFont>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>

namespace tk {

FontConfigurationAhead::FontConfigurationAhead(bool start)
{
    if (start)
        reading_ = std::thread([this] { Run(); });
}

FontConfigurationAhead::~FontConfigurationAhead() { Finish(); }

void FontConfigurationAhead::ReadyQtFonts(const QStringList& families, int pixelSize)
{
    const std::lock_guard lock(mutex_);
    request_ = Request{families, pixelSize};
    told_.notify_one();
}

void FontConfigurationAhead::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
        told_.notify_one();
    }
    if (reading_.joinable())
        reading_.join();
}

void FontConfigurationAhead::Run()
{
    FcInit();
    std::optional<Request> request;
    {
        std::unique_lock lock(mutex_);
        // The predicate catches a request stored before the wait began; finishing_ wins over a
        // pending request.
        told_.wait(lock, [this] { return request_.has_value() || finishing_; });
        if (finishing_)
            return;
        request = request_;
    }
    // A font of this thread's own (a copy of one made elsewhere would share its
    // per-thread engine data).
    QFont font;
    font.setFamilies(request->families);
    font.setPixelSize(request->pixelSize);
    QFontMetrics(font).horizontalAdvance(QStringLiteral("0"));
}

}  // namespace tk
