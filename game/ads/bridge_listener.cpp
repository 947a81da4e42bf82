/*
 * Turns each service callback into one ad_event and posts it to the bridge's mailbox. The
 * callbacks only pack their arguments into the event's general-purpose fields, so what a field
 * means depends on the event's kind. All of them end in the same post, which adds the serial and
 * the play-again flag given at construction.
 */
#include "game/ads/bridge_listener.h"

#include <string>

namespace game {

using kind = ad_event::kind;

void bridge_listener::post(ad_event e) const {
  // The lock keeps the mailbox alive during the post; if it has already gone, the event is
  // dropped.
  if (auto box = mailbox_.lock()) {
    e.serial = serial_;
    e.play_again = play_again_;
    box->post(std::move(e));
  }
}

void bridge_listener::post(kind what) const {
  ad_event e;
  e.what = what;
  post(std::move(e));
}

void bridge_listener::on_error(int code, const std::string& message) {
  ad_event e;
  e.what = kind::load_error;
  e.code = code;
  e.text = message;
  post(std::move(e));
}

void bridge_listener::on_loaded(std::shared_ptr<rewarded_video> video) {
  ad_event e;
  e.what = kind::loaded;
  e.video = std::move(video);
  post(std::move(e));
}

void bridge_listener::on_cached() { post(kind::cached); }

// Has its own kind, apart from the plain cached event, because this one carries the video.
void bridge_listener::on_cached(std::shared_ptr<rewarded_video> video) {
  ad_event e;
  e.what = kind::cached_video;
  e.video = std::move(video);
  post(std::move(e));
}

void bridge_listener::on_shown() { post(kind::shown); }
void bridge_listener::on_bar_click() { post(kind::bar_click); }
void bridge_listener::on_closed() { post(kind::closed); }
void bridge_listener::on_skipped() { post(kind::skipped); }
void bridge_listener::on_complete() { post(kind::complete); }
void bridge_listener::on_video_error() { post(kind::video_error); }

// The type travels in `code`, the amount in `number` and the proposal in the event's `amount`; a
// reader must follow the same mapping.
void bridge_listener::on_reward_verify(bool verified, int amount, const std::string& name, int type,
                                       float proposal) {
  ad_event e;
  e.what = kind::reward_verify;
  e.flag = verified;
  e.number = amount;
  e.text = name;
  e.code = type;
  e.amount = proposal;
  post(std::move(e));
}

void bridge_listener::on_reward_arrived(bool valid, int type, const std::string& extra) {
  ad_event e;
  e.what = kind::reward_arrived;
  e.flag = valid;
  e.code = type;
  e.text = extra;
  post(std::move(e));
}

void bridge_listener::on_download_event(const std::string& event, long long total_bytes, long long current_bytes,
                                        const std::string& file_name, const std::string& app_name) {
  ad_event e;
  e.what = kind::download;
  // For example "active" with 100 and 40 bytes becomes "active total:100 current:40".
  e.text = event + " total:" + std::to_string(total_bytes) + " current:" + std::to_string(current_bytes);
  e.text2 = file_name + " " + app_name;
  post(std::move(e));
}

void bridge_listener::get_play_again_condition(int next_count,
                                               std::function<void(const play_again_answer&)> answer) {
  ad_event e;
  e.what = kind::play_again_condition;
  e.number = next_count;
  // The callback travels inside the event, so whoever takes the event must call it. If the mailbox
  // has gone, it is destroyed uncalled.
  e.answer = std::move(answer);
  post(std::move(e));
}

}  // namespace game
