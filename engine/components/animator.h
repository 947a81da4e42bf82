#pragma once
// An animation controller: integer and float parameters, playback speed, named states that play
// clips from content, and transitions taken when an integer parameter reaches a value. Clip events
// reach the object's components as by-name messages.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct clip;

class animator : public component_of<animator> {
 public:
  static void describe(class_builder<animator>& b);

  /// State name -> clip asset path ("clips/crate_fall"); a state with "" has no clip.
  std::map<std::string, std::string> states;
  std::string default_state;
  /// "PARAM=VALUE>STATE": when the integer PARAM becomes VALUE, STATE plays from its start.
  std::vector<std::string> transitions;
  float speed = 1.0f;
  std::map<std::string, int> int_params;
  std::map<std::string, float> float_params;
  /// The state playing now and its time in seconds.
  std::string state;
  float state_time = 0.0f;

  /// Sets an integer parameter; one the content never declared is made, and said once.
  void set_int(const std::string& name, int value);
  /// An integer parameter (0, and said once, for one nobody declared).
  int get_int(const std::string& name) const;
  /// Sets a float parameter; one the content never declared is made, and said once.
  void set_float(const std::string& name, float value);
  /// A float parameter (0, and said once, for one nobody declared).
  float get_float(const std::string& name) const;
  /// Plays the named state from its start.
  void play(const std::string& state_name);

  std::string validate() const override;
  void on_attach() override;
  void on_detach() override;
  void setup() override;
  void service_step(float dt) override;

 private:
  struct transition {
    std::string param;
    int value = 0;
    std::string target;
    std::optional<int> last_seen;  // the parameter's value at the last step
  };
  const clip* clip_of(const std::string& state_name);
  bool declared(const std::string& name) const;
  void undeclared(const char* kind, const std::string& name) const;
  void apply_pose(const clip& c, float t);
  std::map<std::string, std::shared_ptr<clip>> clips_;
  std::vector<transition> parsed_;
  // A free-standing animator (a test reading pose rules) has no world to ask or to warn.
  bool attached_ = false;
  bool entered_ = false;
};

}  // namespace engine
