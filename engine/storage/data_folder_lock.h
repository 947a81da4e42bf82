#pragma once
// One game per data folder: a lock on a file in the folder, held for as long as the game runs, so
// two copies never pay out into the same progress.
#include <string>

namespace engine {

class data_folder_lock {
 public:
  enum class outcome {
    held,         // this process has the folder
    in_use,       // another process holds it
    unavailable,  // no lock file could be had (a read-only folder): nothing can be saved there either
  };

  data_folder_lock() = default;
  data_folder_lock(const data_folder_lock&) = delete;
  data_folder_lock& operator=(const data_folder_lock&) = delete;
  /// Lets the folder go.
  ~data_folder_lock();

  /// Takes the lock on `dir`, creating the folder (0700) and its lock file (0600) when missing; a
  /// symbolic link at the lock file's name is replaced, never opened.
  outcome take(const std::string& dir);
  /// Why the last take() was not held ("" when it was).
  const std::string& reason() const { return reason_; }

  /// The lock file's name in the folder.
  static constexpr const char* file_name = "progress.lock";

 private:
  int fd_ = -1;
  std::string reason_;
};

}  // namespace engine
