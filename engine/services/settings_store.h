#pragma once
// The player's settings: known keys with defaults and accepted values, typed reads and checked writes
// by key, and the settings file of key=value lines. The file is the player's: comments, blank lines
// and lines the game does not know survive every write, in their place.
//
// Each layer defines its own keys before the file is read (the engine's are in standard_settings.h);
// game code reads and writes them through the world, and the platform applies them (window size,
// volume, look speed) when revision() moves.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/setting_key.h"

namespace engine {

class settings_store {
 public:
  /// Defines a key that takes one of `choices`. A key defined twice keeps its first definition.
  void define_choice(const std::string& name, const std::string& fallback, std::vector<std::string> choices);
  /// Defines a number key accepting `min` to `max`, both included.
  void define_number(const std::string& name, float fallback, float min, float max);
  /// Defines a number key that also takes the word `word` (its default), as "auto" for a value
  /// the game picks itself.
  void define_number_or_word(const std::string& name, const std::string& word, float min, float max);
  /// Defines a true/false key.
  void define_flag(const std::string& name, bool fallback);
  /// Defines a window-size key ("1280x720").
  void define_resolution(const std::string& name, screen_size fallback);
  /// Defines a key holding one line of printable text (identifiers, names).
  void define_text(const std::string& name, const std::string& fallback);

  /// A key an earlier version wrote and this one no longer has: its lines are read without a word
  /// and left out when the file is written back.
  void retire(const std::string& name) { retired_.push_back(name); }

  /// Every known key in the order it was defined, for a settings panel.
  const std::vector<setting_key>& keys() const { return keys_; }
  /// The definition of `name`, or nullptr for a key nobody defined.
  const setting_key* find(const std::string& name) const;

  /// The value as the file writes it; "" for an unknown key.
  std::string text(const std::string& name) const;
  /// A number key's value; 0 for an unknown key or another kind.
  float number(const std::string& name) const;
  /// A flag key's value; false for an unknown key or another kind.
  bool flag(const std::string& name) const;
  /// A resolution key's value; {0, 0} for an unknown key or another kind.
  screen_size resolution(const std::string& name) const;

  /// Sets a key from text; "" or why not (unknown key, or a value outside the accepted ones, named).
  /// The value is checked as the file would check it; a refused value leaves the old one.
  std::string set(const std::string& name, const std::string& value);
  std::string set_number(const std::string& name, float value);
  std::string set_flag(const std::string& name, bool value);
  /// Puts every key back to its default.
  void reset_all();
  /// Grows whenever a value changes (a set, a load), so a reader can apply changes only.
  std::uint64_t revision() const { return revision_; }

  /// Reads settings text, keeping its lines for write_text(); each problem is one line
  /// ("settings line 3: volume \"2\" is out of range 0 to 1; using 1"). Keys missing from the text,
  /// and keys whose value is refused, keep their defaults.
  std::vector<std::string> read_text(const std::string& text);
  /// The text of the file: the lines read with known keys' values brought up to date, then the
  /// known keys the text did not have.
  std::string write_text() const;

  /// Reads the settings file at `path` (writing the defaults when it is missing, and rewriting it
  /// when a value had to be replaced). Returns the problems, one line each, naming the file. A path
  /// that is a directory, or a file that is not settings text, gives one line and the defaults: a
  /// binary file is moved aside and replaced, other text is left as it is and never written.
  std::vector<std::string> load(const std::string& path);
  /// Writes the file load() read, replacing it whole or not at all (a link at the path is replaced
  /// by the file, its target never written); "" or the reason. A store that never loaded a file
  /// keeps its values in memory only, and saving it does nothing.
  std::string save() const;
  /// The file load() read ("" when none).
  const std::string& path() const { return path_; }

 private:
  struct line {
    std::string raw;    // the line as the file had it, without its line break
    std::string key;    // the known key it sets, or "" for comments and lines kept as they are
    std::string value;  // the value it held when read, so an unchanged line is written back as is
    bool valid = false;  // false: the value was refused, so the line is rewritten with the current one
  };
  void define(setting_key key);
  std::string nearest_key(const std::string& name) const;
  std::string read_file(std::string& text) const;

  std::vector<setting_key> keys_;
  std::vector<std::string> retired_;
  std::map<std::string, std::string> values_;
  std::vector<line> lines_;
  std::uint64_t revision_ = 0;
  std::string path_;
  std::string unsaveable_;  // why save() must not write the file ("" when it may)
  bool foreign_text_ = false;  // the last text read was some other file's, not settings
};

}  // namespace engine
