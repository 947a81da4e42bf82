#pragma once
// Asked by a service whether a further video may follow the one just watched.
#include <functional>
#include <string>

namespace game {

struct play_again_answer {
  bool allowed = false;
  std::string reward_name;
  std::string reward_amount;
};

class play_again_controller {
 public:
  virtual ~play_again_controller() = default;
  /// `next_count` is the number of the repeat asked about; `answer` may be called later, on any thread.
  virtual void get_play_again_condition(int next_count, std::function<void(const play_again_answer&)> answer) = 0;
};

}  // namespace game
