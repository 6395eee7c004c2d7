/*
 * Runs seeded random sessions on the programs' windows and makes a failing one replayable.
 * RunRandomSession drives the rest: it asks the session for the next action, calls
 * SessionLog::Begin before Perform, and calls Finish after collecting the session's problems and
 * Qt's warnings, so the crash note and the watchdog always describe the action in progress. The
 * other pieces feed the sessions' choices: a deterministic choice source, typed texts, editing
 * keys, click points and a tracker of typed fields. The log and the warning collector change
 * process-wide state (signal handlers, Qt's message handler) only while they live.
 */
#include "testing/RandomSession.h"

#include "testing/TestSupport.h"

#include "toolkit/LocaleNumbers.h"
#include "toolkit/numbers/NumberText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace tk::testing {

// ---- Choices ---------------------------------------------------------------

std::uint64_t RandomSource::Next()
{
    // The state advances by a fixed step on each call and the result mixes that state by shifts
    // and multiplies, so a seed always yields the same sequence.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// An n of 1 or less gives 0 without drawing; otherwise it is the remainder of a draw, so Below(6)
// gives 0..5.
int RandomSource::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

// Both ends are included: Between(-2, 5) draws Below(8), which is 0..7, and shifts it to -2..5.
int RandomSource::Between(int low, int high) { return low + Below(high - low + 1); }

// Below(100) gives 0..99, so Percent(30) is true for the 30 draws 0..29 and Percent(0) is never
// true.
bool RandomSource::Percent(int percent) { return Below(100) < percent; }

int RandomSource::Weighted(const std::vector<int>& weights)
{
    int total = 0;
    for (int w : weights)
        total += w;
    // With weights {3, 1, 6} the total is 10; a draw of 5 passes index 0 (5 - 3 = 2), passes index
    // 1 (2 - 1 = 1) and stops at index 2, since 1 < 6.
    int draw = Below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i])
            return static_cast<int>(i);
        draw -= weights[i];
    }
    // Reached when the draw is never used up, as when every weight is 0 and Below(0) gave 0.
    return static_cast<int>(weights.size()) - 1;
}

SessionSettings SessionSettingsFromEnvironment(std::uint64_t defaultSeed, long defaultActions)
{
    SessionSettings settings{defaultSeed, defaultActions};
    // An unset or empty variable keeps the default; a text that strtoull cannot read from its
    // start gives 0, with no error.
    if (const char* seed = std::getenv("RANDOM_SESSION_SEED"); seed != nullptr && *seed != '\0')
        settings.seed = std::strtoull(seed, nullptr, 10);
    if (const char* actions = std::getenv("RANDOM_SESSION_ACTIONS"); actions != nullptr && *actions != '\0')
        settings.actions = std::strtol(actions, nullptr, 10);
    return settings;
}

// ---- The session log, the crash note and the watchdog -----------------------

namespace {

constexpr std::size_t TailLength = 25;

// What a crash handler prints: written before each action, read in the handler
// with write(2) only.
char crashNote[8192] = "";
// Indexed by signal number, so each handled signal can restore the action it replaced.
struct sigaction previousActions[NSIG];
const int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void PrintCrashNote(int signal)
{
    // Only write(2) and sigaction run here, both callable from a signal handler; an empty note
    // (before the first action or after RemoveCrashNote) prints nothing.
    if (crashNote[0] != '\0') {
        const ssize_t written = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
        (void)written;
    }
    // The previous handler (the default, or a sanitizer's) takes the signal when
    // the faulting instruction runs again or abort() raises it again.
    sigaction(signal, &previousActions[signal], nullptr);
}

void InstallCrashNote()
{
    struct sigaction action {};
    // No SA_RESETHAND flag is set, so the restore in PrintCrashNote is what hands the signal's
    // next delivery back.
    action.sa_handler = PrintCrashNote;
    sigemptyset(&action.sa_mask);
    for (int signal : CrashSignals)
        sigaction(signal, &action, &previousActions[signal]);
}

void RemoveCrashNote()
{
    for (int signal : CrashSignals)
        sigaction(signal, &previousActions[signal], nullptr);
    // Clearing the note keeps a later crash outside the session from printing this session's last
    // action.
    crashNote[0] = '\0';
}

int HangSecondsFromEnvironment()
{
    const char* text = std::getenv("RANDOM_SESSION_HANG_SECONDS");
    const long seconds = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    // Unset, unreadable, zero or negative values all give 300 seconds.
    return seconds > 0 ? static_cast<int>(seconds) : 300;
}

}  // namespace

SessionLog::SessionLog(SessionSettings settings, std::string executable, std::string testName)
    : settings_(settings), executable_(std::move(executable)), testName_(std::move(testName)),
      hangSeconds_(HangSecondsFromEnvironment())
{
    InstallCrashNote();
    // Started last, once every member the watchdog reads has been set.
    watchdog_ = std::thread([this] { Watch(); });
}

SessionLog::~SessionLog()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so Watch, which tests the flag under the same lock, cannot miss it
        // between its test and its wait.
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined before the crash handlers are removed; a std::thread destroyed while still joinable
    // calls std::terminate.
    watchdog_.join();
    RemoveCrashNote();
}

void SessionLog::Begin(long index, const QString& action)
{
    index_ = index;
    tail_.push_back(QString("#%1 %2").arg(index).arg(action));
    if (tail_.size() > TailLength)
        tail_.pop_front();
    // Indices start at 0, so the replay runs index + 1 actions: for action #41 it says
    // RANDOM_SESSION_ACTIONS=42 and ends on the action that stopped.
    std::string report = "\nRandom session stopped in action #" + std::to_string(index) + ": " + action.toStdString() +
                         "\n" + ReplayCommand(index + 1) + "\nThe last actions:\n";
    for (const QString& line : tail_)
        report += "  " + line.toStdString() + "\n";
    // Written before the action runs, so a crash inside Perform prints it; snprintf cuts a longer
    // report to the buffer and keeps it terminated.
    std::snprintf(crashNote, sizeof crashNote, "%s", report.c_str());
    {
        std::lock_guard lock(mutex_);
        // A new index ends the watchdog's wait for the previous action and starts a fresh
        // hangSeconds_ wait for this one.
        watchedIndex_ = index;
        watchedReport_ = report;
    }
    wake_.notify_all();
}

void SessionLog::Finish()
{
    std::lock_guard lock(mutex_);
    // There is no notify here: the watchdog's predicate sees the changed index when its wait times
    // out or when the next Begin wakes it, so a finished action is not reported as a hang.
    watchedIndex_ = -1;
}

std::string SessionLog::ReplayCommand(long actions) const
{
    std::ostringstream out;
    out << "Replay: RANDOM_SESSION_SEED=" << settings_.seed << " RANDOM_SESSION_ACTIONS=" << actions << ' '
        << executable_ << " --gtest_filter=" << testName_;
    return out.str();
}

std::string SessionLog::FailureReport(const QStringList& problems) const
{
    std::ostringstream out;
    // index_ is the last action Begin saw, which is the failing one when RunRandomSession calls
    // this right after Perform.
    out << "Random session with seed " << settings_.seed << " failed after action #" << index_ << ":\n";
    for (const QString& problem : problems)
        out << "  - " << problem.toStdString() << '\n';
    out << ReplayCommand(index_ + 1) << "\nThe last actions:\n";
    for (const QString& action : tail_)
        out << "  " << action.toStdString() << '\n';
    return out.str();
}

void SessionLog::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (watchedIndex_ < 0) {
            // While idle it waits with no limit until Begin or the destructor notifies; the loop
            // then rechecks stopping_.
            wake_.wait(lock);
            continue;
        }
        const long index = watchedIndex_;
        // The predicate form rechecks after every wakeup, so spurious wakeups neither end nor
        // restart the wait; it returns false only when the full hangSeconds_ passed with the same
        // index still watched.
        const bool ended = wake_.wait_for(lock, std::chrono::seconds(hangSeconds_),
                                          [&] { return stopping_ || watchedIndex_ != index; });
        if (!ended) {
            std::fprintf(stderr, "\nAction still running after %d s (a hang):%s", hangSeconds_, watchedReport_.c_str());
            std::fflush(stderr);
            // _Exit ends the process with status 3 without running destructors or atexit handlers,
            // so nothing waits on the hung main thread.
            std::_Exit(3);
        }
    }
}

// ---- Places ------------------------------------------------------------------

QPoint RandomPointIn(RandomSource& random, const QWidget* widget, int overhang)
{
    // overhang widens the range on every side: a widget 100 pixels wide with overhang 5 gives x in
    // -5..104.
    return {random.Between(-overhang, widget->width() - 1 + overhang),
            random.Between(-overhang, widget->height() - 1 + overhang)};
}

// ---- Texts -------------------------------------------------------------------

QString RandomDecimalText(RandomSource& random, QChar separator, int magnitude)
{
    // A magnitude of 0 or less still draws from Below(1) and so gives 0.
    QString text = QString::number(random.Below(std::max(magnitude, 1)));
    const int decimals = random.Below(7);
    if (decimals > 0) {
        text += separator;
        for (int i = 0; i < decimals; ++i)
            text += QChar('0' + random.Below(10));
    }
    // The sign is added after the digits, so an integer part of 0 can give texts such as "-0" or
    // "-0,5".
    if (random.Percent(30))
        text.prepend('-');
    return text;
}

QString RandomTypedText(RandomSource& random, QChar separator)
{
    // The separator the locale does not use, so case 2 types numbers in the other convention.
    const QChar other = separator == '.' ? QChar(',') : QChar('.');
    static const QStringList pieces = {"nan",
                                       "NaN",
                                       "inf",
                                       "-inf",
                                       "Infinity",
                                       "1e308",
                                       "1e309",
                                       "-1e309",
                                       "1e-400",
                                       "4.9e-324",
                                       "99999999999999999999",
                                       "2147483647",
                                       "2147483648",
                                       "-2147483649",
                                       "0x1F",
                                       "abc",
                                       "x",
                                       "E",
                                       "e",
                                       "e5",
                                       "--1",
                                       "+",
                                       "-",
                                       " ",
                                       "  7 ",
                                       "\t",
                                       "0",
                                       "00",
                                       "-0",
                                       "ă",
                                       "\u20ac",
                                       "\u0663",
                                       "\uff11",
                                       "1 000",
                                       "'",
                                       "%"};
    QString text;
    // One to four parts are joined, so mixed texts such as "nan12,5e-7" arise.
    const int parts = random.Between(1, 4);
    for (int i = 0; i < parts; ++i) {
        // Six kinds, each with one chance in six; kind 5 falls to the default branch.
        switch (random.Below(6)) {
        case 0:
            text += pieces[random.Below(pieces.size())];
            break;
        case 1:
            text += RandomDecimalText(random, separator, random.Pick(std::vector<int>{1, 10, 1000, 1000000}));
            break;
        case 2:
            text += RandomDecimalText(random, other, 100);
            break;
        case 3:
            text += separator;
            break;
        case 4:
            text += QString::number(random.Below(100000));
            break;
        default:
            text += random.Percent(50) ? "E" : "e";
            // Exponents from -400 to 400 reach past a double's range in both directions.
            text += QString::number(random.Between(-400, 400));
            break;
        }
    }
    return text;
}

KeyStroke RandomEditingKey(RandomSource& random)
{
    static const std::vector<KeyStroke> keys = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    };
    // Each of the thirteen entries is equally likely.
    return random.Pick(keys);
}

// ---- Typed text ----------------------------------------------------------------

void TypedTextTracker::Watch(QLineEdit* field)
{
    // A newly watched field counts as written until it changes while it is the target.
    typed_[field] = false;
    // The field is the connection's context, so the connection ends when the field is destroyed;
    // the lambda holds this, so the tracker must outlive its fields. A change counts as typed only
    // when the session is typing into this very field.
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [this, field](const QString&) { typed_[field] = target_ == field; });
}

void TypedTextTracker::Forget()
{
    // The target is cleared too, so a stale target cannot mark a field of the next start as typed.
    typed_.clear();
    target_.clear();
}

void TypedTextTracker::Start(QWidget* target) { target_ = target; }

void TypedTextTracker::Stop() { target_.clear(); }

bool TypedTextTracker::Typed(const QLineEdit* field) const { return typed_.value(field, false); }

namespace {

QtMessageHandler previousMessageHandler = nullptr;
// One watch's state lives at file level, since a QtMessageHandler is a plain function pointer and
// carries no object.
QStringList* watchedWarnings = nullptr;

bool PlatformNote(const QString& message)
{
    return message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths: ");
}

void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings, critical and fatal messages are collected; debug and info messages are not.
    if (watchedWarnings != nullptr && type != QtDebugMsg && type != QtInfoMsg && !PlatformNote(message))
        *watchedWarnings << message;
    if (previousMessageHandler != nullptr)
        previousMessageHandler(type, context, message);
}

}  // namespace

QtWarningWatch::QtWarningWatch() : warnings_(std::make_unique<QStringList>())
{
    watchedWarnings = warnings_.get();
    // The previous handler is saved so that CollectWarning can forward to it and the destructor
    // can put it back.
    previousMessageHandler = qInstallMessageHandler(CollectWarning);
}

QtWarningWatch::~QtWarningWatch()
{
    qInstallMessageHandler(previousMessageHandler);
    watchedWarnings = nullptr;
}

// Returns the collected warnings and leaves an empty list, so each call sees only what arrived
// after the previous one.
QStringList QtWarningWatch::Take() { return std::exchange(*warnings_, {}); }

bool ParsesAsNumber(const QString& text)
{
    try {
        tk::ParseNumber(text);
        return true;
    } catch (const tk::ParseError&) {
        return false;
    }
}

// ---- The engine --------------------------------------------------------------------

QString RandomSession::Summary() const
{
    QStringList parts;
    // QMap iterates its keys in sorted order, so counts {"types": 3, "clicks anywhere": 5} read "5
    // clicks anywhere, 3 types".
    for (auto it = counts_.begin(); it != counts_.end(); ++it)
        parts << QString("%1 %2").arg(it.value()).arg(it.key());
    return parts.join(", ");
}

Action RandomSession::ClickAnywhere(QWidget* window, const QString& name)
{
    // The point is drawn when the action is made, so the description logs the point the run
    // clicks; the window must still exist when run is called.
    const QPoint at = RandomPointIn(random_, window);
    return {"clicks anywhere", QString("%1 click at (%2, %3)").arg(name).arg(at.x()).arg(at.y()),
            [window, at] { ClickAt(window, at); }};
}

Action RandomSession::KeyToFocus(QWidget* window, const QString& name, const std::vector<KeyStroke>& keys)
{
    const KeyStroke& key = random_.Pick(keys);
    return {"keys to the focus", QString("%1 key %2 to the focused control").arg(name, key.name), [this, window, key] {
                // The focus is looked up when the action runs, since earlier actions may move it;
                // with no focused control the key goes to the window.
                QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
                // Marks the target, so a field that changes under the key counts as typed.
                typed_.Start(target);
                PressKey(target, key.key, key.modifiers);
            }};
}

Action RandomSession::TypeInto(const QString& kind, const QString& name, QLineEdit* field, const QString& text,
                               bool replace)
{
    return {kind, QString("%1 %2 '%3'").arg(name, replace ? "replaced by" : "types", text),
            [this, field, text, replace] {
                typed_.Start(field);
                if (replace)
                    ReplaceText(field, text);
                else
                    TypeText(field, text);
            }};
}

Action RandomSession::EditingKey(const QString& kind, const QString& name, QLineEdit* field)
{
    const KeyStroke stroke = RandomEditingKey(random_);
    return {kind, QString("%1 key %2").arg(name, stroke.name), [this, field, stroke] {
                typed_.Start(field);
                PressKey(field, stroke.key, stroke.modifiers);
            }};
}

void RunRandomSession(const std::string& program, Separator separator, const SessionStart& start)
{
    const QLocale locale = separator == Separator::Comma ? QLocale(QLocale::Romanian, QLocale::Romania)
                                                         : QLocale(QLocale::English, QLocale::UnitedStates);
    // Gives each locale its own seed from one setting: seed 5 yields 10 for the point session and
    // 11 for the comma one.
    const std::uint64_t salt = separator == Separator::Comma ? 1 : 0;
    // Set before start builds the windows, so their numbers follow this locale.
    QLocale::setDefault(locale);
    const auto settings = SessionSettingsFromEnvironment(1, 2000);
    // Must be called inside a running test; outside one, current_test_info returns null.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    SessionLog log(settings, QCoreApplication::applicationFilePath().toStdString(),
                   std::string(test->test_suite_name()) + "." + test->name());
    std::cout << program << " random session: seed " << settings.seed << ", " << settings.actions << " actions, "
              << locale.name().toStdString() << " locale" << std::endl;
    {
        QtWarningWatch qtWarnings;
        // Made inside the block, so it and its windows are gone before the default locale is
        // restored.
        const std::unique_ptr<RandomSession> session = start(settings.seed * 2 + salt);
        QElapsedTimer clock;
        clock.start();
        long done = 0;
        for (; done < settings.actions; ++done) {
            const Action action = session->Next();
            // Begin before Perform arms the crash note and the watchdog for this action; Finish
            // after the checks lets the watchdog rest.
            log.Begin(done, action.description);
            session->Perform(action);
            QStringList problems = session->Problems();
            // Take empties the list, so each action is charged only with the warnings raised since
            // the last check.
            for (const QString& warning : qtWarnings.Take())
                problems << "Qt warned: " + warning;
            log.Finish();
            if (!problems.isEmpty()) {
                ADD_FAILURE() << log.FailureReport(problems);
                // Stops at the first failing action; done is not incremented, so the printed count
                // leaves that action out.
                break;
            }
        }
        const double seconds = clock.elapsed() / 1000.0;
        // The seconds > 0 test keeps a run shorter than a millisecond from dividing by zero.
        std::cout << "  " << done << " actions in " << seconds << " s (" << (seconds > 0 ? done / seconds : 0)
                  << " actions/s): " << session->Summary().toStdString() << std::endl;
    }
    // Restores the system locale so that later tests do not inherit this one.
    QLocale::setDefault(QLocale::system());
}

}  // namespace tk::testing
