#pragma once
// Readies the fonts on a thread of its own while the main thread makes the
// Qt application and its first controls.
//
// Qt reads fontconfig's configuration the first time a text is measured, on the
// main thread: some fifty XML files under /etc/fonts and the font caches, about
// two milliseconds of every start. Fontconfig keeps one configuration per process
// and makes it once (FcInit() is safe on any thread), so Qt finds it made.
//
// Once the application exists, the same thread measures a text in the programs'
// font. That fills Qt's font database (every font installed, listed through
// fontconfig) and finds the fonts that stand in for characters the face lacks;
// Qt keeps both for the whole process, in every thread, so the main thread's
// first text finds them ready. (The face itself, the font engine, Qt keeps per
// thread: the main thread still makes its own.) Qt's font database may be used
// from any thread.

#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tk {

class FontConfigurationAhead {
public:
    // Starts reading, unless `start` is false.
    explicit FontConfigurationAhead(bool start);
    // Waits for the thread to end.
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // The Qt application exists: after reading, the thread also readies Qt's
    // fonts for a text in the first of `families` at `pixelSize`.
    void ReadyQtFonts(const QStringList& families, int pixelSize);
    // Waits for the thread to end; call before the Qt application goes.
    void Finish();

private:
    struct Request {
        QStringList families;
        int pixelSize;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable told_;
    std::optional<Request> request_;  // set by ReadyQtFonts
    bool finishing_ = false;
    std::thread reading_;
};

}  // namespace tk
