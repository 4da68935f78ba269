/*
 * Starts the scheme-tool program in a child process, feeds it standard input through a pipe and
 * turns the way it ended into one number. The constructor makes the home folders that the
 * environment names, and both ways of running share the same child setup. One collects output and
 * error until the program closes them; the other kills it while its input is still open.
 */
#include "tools/tool_process.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools_testing {

namespace {

int endOf(int status) {
    // Exit status 2 gives 2 and death by SIGKILL, signal 9, gives -9, so the sign tells the two
    // apart.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// No destructor closes the ends: the code that makes a pipe closes both.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() {
        if (::pipe(ends) != 0)
            ends[0] = ends[1] = -1;
    }
};

// In the child: the given descriptors as standard input, output and error, then the program.
[[noreturn]] void startTool(const std::string &folder, const std::vector<std::string> &arguments,
                            const std::vector<std::string> &environment, int in, int out, int err) {
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // _exit leaves without flushing the stdio buffers or running the exit handlers copied from the
    // test process.
    if (::chdir(folder.c_str()) != 0)
        ::_exit(127);
    std::vector<char *> argv{const_cast<char *>(SCHEME_TOOL_PATH)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);
    ::execve(SCHEME_TOOL_PATH, argv.data(), envp.data());
    ::_exit(127);
}

} // namespace

ToolProcess::ToolProcess() {
    for (const char *name : {"config", "state", "data", "cache"})
        std::filesystem::create_directory(home_.file(name));
}

// No DISPLAY and no Qt platform: the tool must need neither.
std::vector<std::string> ToolProcess::environment() const {
    return {"HOME=" + home_.path(),
            "XDG_CONFIG_HOME=" + home_.file("config"),
            "XDG_STATE_HOME=" + home_.file("state"),
            "XDG_DATA_HOME=" + home_.file("data"),
            "XDG_CACHE_HOME=" + home_.file("cache"),
            "PATH=/usr/bin:/bin",
            "LANG=C.UTF-8"};
}

ToolRun ToolProcess::run(const std::vector<std::string> &arguments,
                         const std::string &input) const {
    Pipe in, out, err;
    pid_t child = ::fork();
    // The child drops its copy of the input's write end; holding it, the program would never see
    // its input end.
    if (child == 0) {
        ::close(in.ends[1]);
        ::close(out.ends[0]);
        ::close(err.ends[0]);
        startTool(folder(), arguments, environment(), in.ends[0], out.ends[1], err.ends[1]);
    }
    ::close(in.ends[0]);
    ::close(out.ends[1]);
    ::close(err.ends[1]);
    // The inputs of the tests are small enough for the pipe to hold them whole.
    [[maybe_unused]] ssize_t put = ::write(in.ends[1], input.data(), input.size());
    ::close(in.ends[1]);
    ToolRun run;
    // Both streams are polled together: reading one to its end first could hang once the program
    // fills the other's pipe and waits.
    pollfd both[2] = {{out.ends[0], POLLIN, 0}, {err.ends[0], POLLIN, 0}};
    while (both[0].fd >= 0 || both[1].fd >= 0) {
        ::poll(both, 2, -1);
        for (pollfd &stream : both) {
            // POLLHUP can come without POLLIN at the end of a stream; the read then returns 0 and
            // the stream is closed. poll passes over a descriptor set to -1.
            if (stream.fd < 0 || !(stream.revents & (POLLIN | POLLHUP)))
                continue;
            char chunk[4096];
            ssize_t got = ::read(stream.fd, chunk, sizeof chunk);
            if (got > 0) {
                (&stream == &both[0] ? run.out : run.err)
                    .append(chunk, static_cast<std::size_t>(got));
            } else {
                ::close(stream.fd);
                stream.fd = -1;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = endOf(status);
    return run;
}

int ToolProcess::runKilledWhileReading(const std::vector<std::string> &arguments) const {
    Pipe in;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(in.ends[1]);
        startTool(folder(), arguments, environment(), in.ends[0], 1, 2);
    }
    ::close(in.ends[0]);
    // Only a first line is sent and the write end stays open past the kill, so the program cannot
    // reach the end of its input.
    [[maybe_unused]] ssize_t put = ::write(in.ends[1], "elements 1\n", 11);
    ::usleep(200 * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(in.ends[1]);
    return endOf(status);
}

} // namespace tools_testing
