#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace orivane::testing {

struct ProgramRun {
    std::vector<std::string> args;  // the program first
    std::string workDir;            // also HOME, with the XDG folders inside it
    long long fileSizeLimit = -1;   // RLIMIT_FSIZE in bytes: writes past it fail as on a full disk
};

struct ProgramEnd {
    bool killed = false;  // ended by our SIGKILL rather than on its own
    int status = -1;      // exit status when it ended on its own
    std::string output;
};

inline std::string Drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Runs the program in a child process and waits for it; with `killAfter` >= 0 it is killed with
// SIGKILL that many microseconds after it started, unless it ended before. Its output goes
// through a pipe, which no file size limit reaches.
inline ProgramEnd RunProgram(const ProgramRun& run, long long killAfter = -1) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(run.workDir.c_str()) != 0) ::_exit(126);
        ::setenv("HOME", run.workDir.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (run.workDir + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (run.workDir + "/data").c_str(), 1);
        ::setenv("TZ", "UTC", 1);
        ::setenv("LC_ALL", "C", 1);
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[1]);
        if (run.fileSizeLimit >= 0) {
            // Ignored, a write past the limit fails with EFBIG as a full disk fails it.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(run.fileSizeLimit);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ProgramEnd end;
    int status = 0;
    if (child > 0 && killAfter >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(killAfter));
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        end.output = Drain(pipeEnds[0]);
    } else if (child > 0) {
        end.output = Drain(pipeEnds[0]);
        ::waitpid(child, &status, 0);
    }
    ::close(pipeEnds[0]);
    if (!end.killed && WIFEXITED(status)) end.status = WEXITSTATUS(status);
    return end;
}

}  // namespace orivane::testing
