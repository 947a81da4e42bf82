#pragma once
// The rewarded-video service every bridge of the process uses. The local house-ad service serves
// unless the program (or a test) puts in another.
#include <memory>

namespace game {

class rewarded_video_service;

/// The service in use; the house-ad service is made on first use if none was put in.
std::shared_ptr<rewarded_video_service> rewarded_video_service_in_use();
/// Puts in a service (nullptr: back to the house-ad service on next use).
void use_rewarded_video_service(std::shared_ptr<rewarded_video_service> service);
/// Moves the service in use on by one frame; further calls in the same frame do nothing.
void advance_rewarded_video_service(long long frame);

}  // namespace game
