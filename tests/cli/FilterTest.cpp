// soranagi-cli as a filter between other programs: it stops at once when its output cannot be
// written, on a terminal it shows each line's conversion as soon as the line is read, and it
// takes a file on standard input from where standard input stands.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A converter started with its standard input on a pipe that the test writes to, and its
// standard output on the given descriptor; standard error is kept in a pipe.
class Converter {
 public:
  Converter(const std::vector<std::string>& arguments, int output, bool ignoreBrokenPipes) {
    int input[2], error[2];
    // Close-on-exec, so that the program holds no end of a pipe but those it is given.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe";
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output, STDOUT_FILENO);
      dup2(error[1], STDERR_FILENO);
      for (const int fd : {input[0], input[1], error[0], error[1], output}) close(fd);
      // An ignored signal stays ignored in the program that exec starts.
      signal(SIGPIPE, ignoreBrokenPipes ? SIG_IGN : SIG_DFL);
      std::vector<char*> argv{const_cast<char*>(SORANAGI_CLI)};
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      const char* environment[] = {"LC_ALL=C.UTF-8", nullptr};
      execve(SORANAGI_CLI, argv.data(), const_cast<char**>(environment));
      _exit(127);
    }
    close(input[0]);
    close(error[1]);
    input_ = input[1];
    error_ = error[0];
    fcntl(input_, F_SETFL, O_NONBLOCK);
  }
  ~Converter() {
    if (input_ >= 0) close(input_);
    close(error_);
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Writes what the pipe takes now, without waiting.
  void Feed(const std::string& text) {
    const ssize_t written = write(input_, text.data(), text.size());
    (void)written;  // a full pipe, or a program that has ended, takes nothing
  }
  void EndInput() {
    close(input_);
    input_ = -1;
  }

  // Feeds the text over and over until the program ends, for at most the time given; its exit
  // status, or -1 if it did not end by then.
  int FeedUntilEnd(const std::string& text, std::chrono::milliseconds limit) {
    signal(SIGPIPE, SIG_IGN);  // the test itself must survive the program's end
    const Clock::time_point end = Clock::now() + limit;
    while (Clock::now() < end) {
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      Feed(text);
      usleep(1000);
    }
    return -1;
  }

  std::string Errors() {
    std::string all;
    char buffer[4096];
    fcntl(error_, F_SETFL, O_NONBLOCK);
    for (ssize_t got; (got = read(error_, buffer, sizeof buffer)) > 0;) all.append(buffer, got);
    return all;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int error_ = -1;
  bool exited_ = false;
};

std::string ManyLines() {
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "あいう\n";
  return lines;
}

// A write that fails ends the converter within a second, with one line and exit status 3,
// however much input is still coming.
TEST(Filter, StopsAtOnceWhenTheDeviceIsFull) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  Converter converter({"-c", "soroban", "-e"}, full, false);
  close(full);
  EXPECT_EQ(converter.FeedUntilEnd(ManyLines(), std::chrono::seconds(1)), 3);
  EXPECT_EQ(converter.Errors(), "soranagi-cli: cannot write the output: No space left on device\n");
}

TEST(Filter, StopsAtOnceWhenThePipeIsClosedAndBrokenPipesAreIgnored) {
  int output[2];
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  Converter converter({"-c", "soroban", "-e"}, output[1], true);
  close(output[1]);
  close(output[0]);  // as `head` does once it has what it wants
  EXPECT_EQ(converter.FeedUntilEnd(ManyLines(), std::chrono::seconds(1)), 3);
  EXPECT_EQ(converter.Errors(), "soranagi-cli: cannot write the output: Broken pipe\n");
}

// On a terminal a line's conversion shows before the input ends, as the user types.
TEST(Filter, ShowsEachLineAtOnceOnATerminal) {
  int terminal, device;
  ASSERT_EQ(openpty(&terminal, &device, nullptr, nullptr, nullptr), 0);
  fcntl(terminal, F_SETFD, FD_CLOEXEC);
  fcntl(device, F_SETFD, FD_CLOEXEC);
  Converter converter({"-c", "soroban", "-e"}, device, false);
  close(device);
  converter.Feed("あいう\n");
  std::string shown;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
  while (shown.find('\n') == std::string::npos && Clock::now() < end) {
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got > 0) shown.append(buffer, got);
  }
  EXPECT_EQ(shown, "111213\r\n");  // the terminal ends a line with CR LF
  converter.EndInput();
  close(terminal);
}

// --whole takes a file on standard input from where standard input stands, as reading would.
TEST(Filter, ConvertsAWholeFileFromWhereStandardInputStands) {
  char name[] = "/tmp/soranagi-whole-XXXXXX";
  const int file = mkstemp(name);
  ASSERT_GE(file, 0);
  unlink(name);
  const std::string skipped = "ここは読まれた\n";
  const std::string text = skipped + "あいう";
  ASSERT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  lseek(file, static_cast<off_t>(skipped.size()), SEEK_SET);
  int output[2];
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(file, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    execl(SORANAGI_CLI, SORANAGI_CLI, "-c", "soroban", "-e", "--whole", nullptr);
    _exit(127);
  }
  close(output[1]);
  std::string converted;
  char buffer[256];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
    converted.append(buffer, got);
  close(output[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(converted, "111213");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(lseek(file, 0, SEEK_CUR), static_cast<off_t>(text.size()));  // read to the end
  close(file);
}

// An input larger than the memory the converter may have ends it with a message and status 3.
// AddressSanitizer reserves more address space than any such limit allows, so not under it.
TEST(Filter, RefusesAnInputTooLargeToHold) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a limit on address space and AddressSanitizer do not go together";
#endif
  char name[] = "/tmp/soranagi-large-XXXXXX";
  const int file = mkstemp(name);
  ASSERT_GE(file, 0);
  unlink(name);
  ASSERT_EQ(ftruncate(file, off_t{1} << 30), 0);  // 1 GiB of nothing, on no disk
  int error[2];
  ASSERT_EQ(pipe2(error, O_CLOEXEC), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{256 << 20, 256 << 20};
    setrlimit(RLIMIT_AS, &limit);
    dup2(file, STDIN_FILENO);
    dup2(error[1], STDERR_FILENO);
    const int none = open("/dev/null", O_WRONLY);
    dup2(none, STDOUT_FILENO);
    const char* environment[] = {"LC_ALL=C.UTF-8", nullptr};
    execle(SORANAGI_CLI, SORANAGI_CLI, "-e", "--whole", nullptr, environment);
    _exit(127);
  }
  close(error[1]);
  std::string said;
  char buffer[256];
  for (ssize_t got; (got = read(error[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  close(error[0]);
  close(file);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
  EXPECT_EQ(said, "soranagi-cli: the input is too large to hold in memory\n");
}

}  // namespace
