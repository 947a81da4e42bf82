// One game per data folder: while a game runs on a folder, a second copy started on it, window or
// headless, says the folder is in use, names --data-dir and exits 2 before it touches the progress;
// once the first is gone (even killed), the folder is free again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string sniper = std::string(SNIPER_BINARY_DIR) + "/app/sniper";

bool have_virtual_display() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

std::vector<std::string> game(const std::string& runner, const fs::path& data) {
  if (runner == "headless")
    return {sniper, "--headless", "--scene", "UI_jie_miao", "--frames", "1000000000", "--data-dir", data.string()};
  return {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sniper, "--resolution", "1280x720", "--data-dir", data.string()};
}

// Starts the command in a process group of its own, its output going to `out`.
pid_t start(const std::vector<std::string>& command, const fs::path& data, const fs::path& out) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(fd, 1);
  dup2(fd, 2);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("XDG_CONFIG_HOME", (data.parent_path() / "config").c_str(), 1);
  // The sanitizer build: the window's libraries keep a few allocations to the end.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Whether some process holds a lock on the file (the kernel's own list of locks).
bool held(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  std::istringstream locks(read("/proc/locks"));
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, where;
    fields >> number >> kind >> mode >> access >> pid >> where;
    if (kind == "FLOCK" && where.substr(where.rfind(':') + 1) == std::to_string(st.st_ino)) return true;
  }
  return false;
}

int wait_for(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DataFolderLock, ASecondGameOnAFolderInUseSaysSoAndExits2) {
  struct row {
    const char* first;
    const char* second;
  };
  const row rows[] = {{"headless", "headless"}, {"window", "headless"}, {"headless", "window"}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.first) + " first, " + r.second + " second");
    if ((std::string(r.first) == "window" || std::string(r.second) == "window") && !have_virtual_display()) {
      std::cout << "no xvfb-run: the window's row is left out\n";
      continue;
    }
    const fs::path work = fs::temp_directory_path() / ("sniper-lock-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path data = work / "data";
    const pid_t first = start(game(r.first, data), data, work / "first.txt");
    ASSERT_GT(first, 0);
    // The first game takes the folder as it starts; until then there is nothing to test.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!held(data / "progress.lock")) {
      int status = 0;
      ASSERT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first game ended: " << read(work / "first.txt");
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the first game never took its folder";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const int second = wait_for(start(game(r.second, data), data, work / "second.txt"));
    const std::string said = read(work / "second.txt");
    EXPECT_EQ(second, 2) << said;
    EXPECT_NE(said.find("sniper: the data folder \"" + data.string() + "\" is in use by another copy of the game"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("--data-dir"), std::string::npos) << said;

    kill(-first, SIGKILL);
    wait_for(first);
    // xvfb-run may go before the game it started has finished dying; the kernel frees the lock as
    // the game's files close, so wait for that rather than for the launcher alone.
    const auto freed_by = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (held(data / "progress.lock") && std::chrono::steady_clock::now() < freed_by)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A killed game holds nothing: the next one runs.
    const pid_t after = start({sniper, "--headless", "--scene", "UI_jie_miao", "--frames", "2", "--data-dir", data.string()},
                              data, work / "after.txt");
    EXPECT_EQ(wait_for(after), 0) << read(work / "after.txt");
    fs::remove_all(work);
  }
}

}  // namespace
