#pragma once
// Random user sessions for window tests: a seeded source of choices, a log that
// makes a failing session replayable (also after a crash or a hang), texts and
// keys such as users type, a tracker of the edit fields that hold typed text
// rather than text the program wrote, and the engine that runs a program's
// session action by action, checking after each. The input itself goes through
// WindowDriving.h.

#include "testing/WindowDriving.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QLineEdit;
class QWidget;

namespace tk::testing {

// Choices drawn from a seed by its own arithmetic (splitmix64), so that a seed
// gives the same session with any standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    int Below(int n);                               // 0 .. n - 1
    int Between(int low, int high);                 // low .. high
    bool Percent(int percent);                      // true in `percent` cases of 100
    int Weighted(const std::vector<int>& weights);  // an index, by weight
    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[Below(static_cast<int>(items.size()))];
    }

private:
    std::uint64_t state_;
};

// A session's seed and length: RANDOM_SESSION_SEED and RANDOM_SESSION_ACTIONS
// when set, otherwise the defaults.
struct SessionSettings {
    std::uint64_t seed;
    long actions;
};
SessionSettings SessionSettingsFromEnvironment(std::uint64_t defaultSeed, long defaultActions);

// The running session: the last actions are kept for the failure report, which
// says how to replay the session. While it lives, a crash prints the action that
// was running, and an action still running after RANDOM_SESSION_HANG_SECONDS
// (default 300) is reported with the same replay line and ends the program.
class SessionLog {
public:
    SessionLog(SessionSettings settings, std::string executable, std::string testName);
    ~SessionLog();
    SessionLog(const SessionLog&) = delete;
    SessionLog& operator=(const SessionLog&) = delete;

    void Begin(long index, const QString& action);
    void Finish();  // the action is over: the watchdog rests
    // The seed, the failing action, the replay command and the actions that led there.
    std::string FailureReport(const QStringList& problems) const;
    std::string ReplayCommand(long actions) const;

private:
    void Watch();

    SessionSettings settings_;
    std::string executable_;
    std::string testName_;
    long index_ = -1;
    std::deque<QString> tail_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    long watchedIndex_ = -1;  // -1 while no action runs
    std::string watchedReport_;
    int hangSeconds_;
    std::thread watchdog_;
};

QPoint RandomPointIn(RandomSource& random, const QWidget* widget, int overhang = 0);

// Texts a user might type into a number field: numbers in both separators, signs,
// exponents, letters, "nan", "inf", huge and tiny values, non-Latin digits, blanks.
QString RandomTypedText(RandomSource& random, QChar separator);
// A number with the given separator, in (-magnitude, magnitude), 0 to 6 decimals.
QString RandomDecimalText(RandomSource& random, QChar separator, int magnitude);
// A key with its modifiers and its name for the log.
struct KeyStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString name;
};
// An editing keystroke: Backspace, Delete, arrows, Home, End, select all, cut,
// copy, paste, undo or redo.
KeyStroke RandomEditingKey(RandomSource& random);
// Which edit fields last changed by the user's hand: a field turns "typed" when
// it changes while the session types into it, and "written" when it changes
// otherwise (the program set it). Fields not watched count as written.
class TypedTextTracker {
public:
    void Watch(QLineEdit* field);
    void Forget();  // the watched fields are gone (a new program start)
    // The session types into `target` until Stop(); nested program writes to
    // other fields still count as written.
    void Start(QWidget* target);
    void Stop();
    bool Typed(const QLineEdit* field) const;

private:
    QPointer<QWidget> target_;
    QHash<const QLineEdit*, bool> typed_;
};

// Collects Qt's warnings while it lives (they still reach the output), except
// the offscreen platform's notes on what it cannot do, such as raising a window.
// A warning points at a misuse of Qt: the sessions count it as a fault.
class QtWarningWatch {
public:
    QtWarningWatch();
    ~QtWarningWatch();
    QStringList Take();  // the warnings since the last call

private:
    std::unique_ptr<QStringList> warnings_;  // where Qt's message handler puts them
};

// Parsing checks for the invariants: the text parses back as a number text of
// the current locale (tk::ParseNumber).
bool ParsesAsNumber(const QString& text);

// ---- The engine --------------------------------------------------------------------

// One action of a session: counted by its kind, logged by its description.
struct Action {
    QString kind;
    QString description;
    std::function<void()> run;
};

// A session on one program's windows. The program's session says what the next
// action is, performs it (with whatever the program does after it, such as a
// restart) and lists what no longer holds; this base keeps the choices, the
// typed fields and the count of actions, and makes the actions every session has.
class RandomSession {
public:
    explicit RandomSession(std::uint64_t seed) : random_(seed) {}
    virtual ~RandomSession() = default;
    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    virtual Action Next() = 0;
    virtual void Perform(const Action& action) = 0;
    virtual QStringList Problems() = 0;
    // How many actions of each kind ran, and what else was counted.
    QString Summary() const;

protected:
    void Count(const QString& what, long times = 1) { counts_[what] += times; }

    // A click at a random place of `window`.
    Action ClickAnywhere(QWidget* window, const QString& name);
    // One of `keys` to the control of `window` that has the focus.
    Action KeyToFocus(QWidget* window, const QString& name, const std::vector<KeyStroke>& keys);
    // Typing `text` into a field, after selecting and deleting its text when `replace`.
    Action TypeInto(const QString& kind, const QString& name, QLineEdit* field, const QString& text, bool replace);
    // An editing keystroke (RandomEditingKey) in a field.
    Action EditingKey(const QString& kind, const QString& name, QLineEdit* field);

    RandomSource random_;
    TypedTextTracker typed_;

private:
    QMap<QString, long> counts_;
};

// Runs a test's random session: the session `start` makes from a seed, for as
// many actions as SessionSettingsFromEnvironment gives (seed 1, 2000 actions by
// default), under an English locale (point separator) or a Romanian one (comma),
// each with a seed of its own; after every action the session's problems and
// Qt's warnings fail the test with the seed, the action and the replay command.
using SessionStart = std::function<std::unique_ptr<RandomSession>(std::uint64_t seed)>;
enum class Separator { Point, Comma };
void RunRandomSession(const std::string& program, Separator separator, const SessionStart& start);

}  // namespace tk::testing
