#pragma once
// Opening and vetting the SQLite file behind a kv_store. Internal to engine/storage.

#include "engine/storage/sqlite_handles.h"

#include <string>

namespace engine::storage_detail {

enum class open_outcome {
  ready,      // intact store, durability settings applied
  read_only,  // intact store that can be read but not written now (file or folder read-only, full disk)
  unusable,  // corrupt, unreadable or someone else's database: move it aside and start fresh
  failed,    // could not be opened right now (busy, I/O, out of memory): leave the file alone
};

struct opened_file {
  open_outcome outcome = open_outcome::failed;
  sqlite::owned_database db;  // set only when ready
  std::string reason;   // short phrase for the player's notice when not ready
};

/// Opens or creates the store file at `path`, checks it is intact and holds our table sound (other
/// tables may sit beside it, triggers may not), and sets full durability. An intact file that cannot
/// be written comes back read_only, with the reason it cannot be written.
opened_file open_store_file(const std::string& path);

}  // namespace engine::storage_detail
