#pragma once
// What the bridge asks an advertising service for when it loads a rewarded video.
#include <string>

namespace game {

struct ad_request {
  std::string slot_id;
  bool support_deep_link = true;
  int image_width = 1080;
  int image_height = 1920;
  std::string user_id;
  std::string media_extra;
  /// The service's orientation value: 1 horizontal, 0 vertical.
  int orientation = 1;
};

}  // namespace game
