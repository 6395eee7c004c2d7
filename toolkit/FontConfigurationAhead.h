#pragma once
// Reads fontconfig's configuration on a thread of its own while the Qt
// application connects to the display.
//
// Qt reads it the first time a text is measured, on the main thread: some fifty
// XML files under /etc/fonts and the font caches, about two milliseconds of
// every start. Fontconfig keeps one configuration per process and makes it once
// (FcInit() is safe on any thread), so Qt finds it made and goes on.

#include <thread>

namespace tk {

class FontConfigurationAhead {
public:
    // Starts reading, unless `start` is false.
    explicit FontConfigurationAhead(bool start);
    // Waits for the reading to end.
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

private:
    std::thread reading_;
};

}  // namespace tk
