// How long each program takes from its start to its first window on the screen,
// against a bare Qt Widgets program (bench_qt_hello: one label in one window)
// started the same way.
//
// Each start is a new process. The clock starts just before the process is
// spawned and stops when the program writes "first paint" on its standard
// output: the toolkit does so, when TK_QUIT_AFTER_FIRST_PAINT is set, once the
// first window has been painted, sent to the window system and the window
// system has answered a round trip after it (toolkit/FirstPaintReport.h); the
// bare program uses the same code. The program then quits (not timed). The
// line also gives the processor time the program had used by then, all its
// threads: the *_cpu_ms figures, which other programs on a busy machine
// disturb less than the wall time.
//
// The windows are shown under X, as a user sees them: on a private Xvfb this
// benchmark starts when Xvfb is installed, else on the display DISPLAY names,
// else on Qt's offscreen platform (the output then says so). The private
// server runs with -noreset, as a desktop's does: an X server whose last client
// leaves resets itself (compiling its keymap again, tens of milliseconds of its
// own processor time), and without other clients that happened after every
// start here, on the processor the next start needed. The three programs start
// in turn, one warm-up round first (files into the page cache), then Rounds
// rounds; each figure is the median of its starts, in milliseconds.

#include "Median.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using bench::Median;

namespace {

constexpr int Rounds = 15;
constexpr int TimeoutMs = 20'000;

struct Program {
    const char* name;
    const char* path;
    std::vector<double> ms;
    std::vector<double> cpuMs;
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads from fd until a newline, for at most timeoutMs; returns what came
// before it, or nothing on timeout or end of file.
bool ReadLine(int fd, std::string& line, int timeoutMs)
{
    const double end = NowMs() + timeoutMs;
    line.clear();
    for (;;) {
        const int left = static_cast<int>(end - NowMs());
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
}

std::string FindInPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t from = 0;
    while (from <= dirs.size()) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        const std::string candidate = dirs.substr(from, to - from) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = to + 1;
    }
    return {};
}

// A private X server, ended with this benchmark; it does not reset when the
// last client leaves (see the top of this file).
class PrivateXServer {
public:
    // Starts Xvfb; returns false (and leaves nothing running) if it does not come up.
    bool Start(const std::string& xvfb)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb,           "-displayfd", fd,    "-screen", "0",
                                         "1920x1080x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        const bool up = spawned == 0 && ReadLine(fds[0], number, 10'000) && !number.empty();
        close(fds[0]);
        if (!up) {
            Stop();
            return false;
        }
        display_ = ":" + number;
        return true;
    }
    void Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }
    ~PrivateXServer() { Stop(); }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// The environment of every start: this one's, with the platform, the display
// and the request to report the first paint.
std::vector<std::string> ChildEnvironment(const std::string& platform, const std::string& display)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("DISPLAY=") ||
            entry.starts_with("TK_QUIT_AFTER_FIRST_PAINT="))
            continue;
        env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=" + platform);
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    env.push_back("TK_QUIT_AFTER_FIRST_PAINT=1");
    return env;
}

struct Start {
    double ms;     // from the spawn to the line "first paint"
    double cpuMs;  // the program's processor time by then
};

Start TimeOneStart(const Program& program, std::vector<std::string>& env, int errors)
{
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program.path;
    char* argv[] = {path.data(), nullptr};

    int out[2];
    if (pipe(out) != 0)
        Fail("no pipe");
    if (ftruncate(errors, 0) != 0 || lseek(errors, 0, SEEK_SET) != 0)
        Fail("cannot reuse the error file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    const double start = NowMs();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        Fail(std::string("cannot start ") + program.path + ": " + std::strerror(spawned));
    std::string line;
    const bool reported = ReadLine(out[0], line, TimeoutMs);
    const double ms = NowMs() - start;
    close(out[0]);
    if (!reported)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string prefix = "first paint ";
    if (!reported || !line.starts_with(prefix) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string messages(4096, '\0');
        const ssize_t n = pread(errors, messages.data(), messages.size(), 0);
        messages.resize(n > 0 ? n : 0);
        Fail(std::string(program.name) + " did not report its first paint and quit (status " + std::to_string(status) +
             ")\n" + messages);
    }
    return {ms, std::strtod(line.c_str() + prefix.size(), nullptr)};
}

// The medians of one measure (wall or processor time) and the two programs' ratios
// to the bare program's, programs in the order qt_hello, neuronlab, bptrainer.
void PrintFigures(const std::vector<Program>& programs, std::vector<double> Program::*measure, const char* kind)
{
    const double hello = Median(programs[0].*measure);
    for (const Program& p : programs)
        std::printf("startup_%s%s_ms: %.1f\n", p.name, kind, Median(p.*measure));
    for (const Program& p : programs)
        if (&p != &programs[0])
            std::printf("startup_%s%s_vs_qt_hello: %.2f\n", p.name, kind, Median(p.*measure) / hello);
}

}  // namespace

int main()
{
    PrivateXServer server;
    std::string platform = "offscreen";
    std::string display;
    std::string where = "offscreen (no X server: Xvfb not installed and DISPLAY not set), not what a user sees";
    const std::string xvfb = FindInPath("Xvfb");
    if (!xvfb.empty() && server.Start(xvfb)) {
        platform = "xcb";
        display = server.Display();
        where = "xcb on a private Xvfb " + display;
    } else if (const char* d = std::getenv("DISPLAY"); d != nullptr && *d != '\0') {
        platform = "xcb";
        display = d;
        where = std::string("xcb on DISPLAY ") + d;
    }
    std::vector<std::string> env = ChildEnvironment(platform, display);

    char errorsName[] = "/tmp/bench_startup_XXXXXX";
    const int errors = mkstemp(errorsName);
    if (errors < 0)
        Fail("no temporary file");
    unlink(errorsName);

    std::vector<Program> programs = {
        {"qt_hello", QT_HELLO_PROGRAM, {}, {}},
        {"neuronlab", NEURONLAB_PROGRAM, {}, {}},
        {"bptrainer", BPTRAINER_PROGRAM, {}, {}},
    };
    for (Program& p : programs)  // warm-up round, not counted
        TimeOneStart(p, env, errors);
    for (int round = 0; round < Rounds; ++round)
        for (Program& p : programs) {
            const Start start = TimeOneStart(p, env, errors);
            p.ms.push_back(start.ms);
            p.cpuMs.push_back(start.cpuMs);
        }
    close(errors);

    std::printf("startup_platform: %s\n", where.c_str());
    PrintFigures(programs, &Program::ms, "");
    PrintFigures(programs, &Program::cpuMs, "_cpu");
    return 0;
}
