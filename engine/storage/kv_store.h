#pragma once
// The game's persistent progress: 32-bit signed integers under string keys, kept in one file.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A durable key-value store of ints. Not thread-safe: use it from one thread at a time.
class kv_store {
 public:
  class batch;

  /// Makes a closed store; call open() before use.
  kv_store();
  /// Closes the file if open.
  ~kv_store();
  kv_store(const kv_store&) = delete;
  kv_store& operator=(const kv_store&) = delete;
  // Batches point at the store, so it stays where it was made.
  kv_store(kv_store&&) = delete;
  kv_store& operator=(kv_store&&) = delete;

  /// Opens (creating if needed) the store file at `path`, creating parent directories only the player may
  /// enter (0700) and a file only the player may read (0600). A corrupt, unreadable or foreign file is moved
  /// aside to "<name>.corrupt-<UTC timestamp>" (never deleted), a fresh store takes its place and notice()
  /// says so. An intact file that cannot be written (read-only, on a read-only mount, a full disk) is opened
  /// for reading: get() gives its values, writes fail and notice() says progress cannot be saved. Returns
  /// false only if no store could be opened; then get() returns fallbacks and writes are dropped.
  bool open(const std::string& path);

  /// One line describing what the last open() had to do or why it failed; empty when nothing happened.
  const std::string& notice() const;

  /// Whether a store is open (for reading, at least).
  bool is_open() const;

  /// Whether the open store can only be read.
  bool read_only() const;

  /// Keys read since the last call whose stored value is not a whole number within 32 bits (text, a
  /// real, a blob, a larger integer); each key is given once per open().
  std::vector<std::string> take_unreadable_keys();

  /// The value stored under `key`, or `fallback` when it is missing or not a valid int.
  int get(std::string_view key, int fallback = 0) const;

  /// Whether `key` holds a valid int.
  bool has(std::string_view key) const;

  /// Whether anything is stored under `key`, even a value get() cannot read (text, a real, a larger
  /// integer).
  bool contains(std::string_view key) const;

  /// Stores `value` under `key` in its own durable transaction; returns false if it was not stored.
  bool set(std::string_view key, int value);

  /// Starts collecting writes that commit() applies all at once; the batch must not outlive the store.
  batch begin_batch();

  /// Closes the file; later reads return fallbacks and writes are dropped until the next open().
  void close();

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

/// Writes that reach the file together or not at all. Until commit() nothing is visible to get();
/// a batch destroyed without commit() leaves the store untouched.
class kv_store::batch {
 public:
  batch(batch&& other) noexcept;
  batch& operator=(batch&& other) noexcept;
  batch(const batch&) = delete;
  batch& operator=(const batch&) = delete;
  /// Drops any writes not yet committed; the store is left untouched.
  ~batch();

  /// Queues `value` under `key`; a later set of the same key in this batch wins.
  void set(std::string_view key, int value);

  /// Applies every queued write in one durable transaction and empties the batch; returns false, with
  /// the store left as it was, if that failed or no store is open.
  bool commit();

 private:
  friend class kv_store;
  explicit batch(impl* owner) : owner_(owner) {}

  impl* owner_;
  std::vector<std::pair<std::string, int>> writes_;
};

}  // namespace engine
