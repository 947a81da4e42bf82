/*
 * Holds the state of UI widgets, registers their fields by name and checks some of them in
 * validate, where an empty string means acceptable. Finding a button and running it are separate:
 * button_at only looks, while press runs the bound operation. press does not test `enabled` or
 * whether the object is active, so a caller that needs those checks gets them from button_at.
 */
#include "engine/scene/ui_widgets.h"

#include "engine/scene/ui_rect.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

void ui_text::describe(class_builder<ui_text>& b) {
  b.field("text", &ui_text::text)
      .field("color", &ui_text::color)
      .field("font_size", &ui_text::font_size)
      .field("align", &ui_text::align);
}

std::string ui_text::validate() const {
  if (align != "left" && align != "center" && align != "right") return "align must be left, center or right";
  return font_size > 0 ? "" : "font_size must be positive";
}

void ui_image::describe(class_builder<ui_image>& b) {
  b.field("picture", &ui_image::picture)
      .field("color", &ui_image::color)
      .field("fill_amount", &ui_image::fill_amount)
      .field("fill", &ui_image::fill);
}

std::string ui_image::validate() const {
  if (fill != "none" && fill != "horizontal" && fill != "vertical" && fill != "radial")
    return "fill must be none, horizontal, vertical or radial";
  return "";
}

void ui_button::describe(class_builder<ui_button>& b) {
  b.field("operation", &ui_button::operation)
      .field("target", &ui_button::target)
      .field("interactable", &ui_button::interactable)
      .field("press_count", &ui_button::press_count)
      .op("press", &ui_button::press_op);
}

std::string ui_button::validate() const {
  std::string_view cls, op;
  std::optional<int> argument;
  if (!operation.empty() && !split_operation(operation, cls, op, argument))
    return "operation must read CLASS.operation or CLASS.operation(N)";
  return "";
}

bool ui_button::press() {
  if (!interactable || operation.empty()) return false;
  // Counted before the operation is looked up, so a press that finds nothing to run still raises
  // the count.
  ++press_count;
  const auto dot = operation.find('.');
  const std::string cls = operation.substr(0, dot);
  object* t = target.get();
  // A target that resolves wins; the class search is only the fallback. For "door.open(2)" it
  // looks for "door", while call_operation gets the whole text, argument included.
  if (!t) {
    component* c = owner_scene().find_component_of_class(cls);
    t = c ? &c->owner() : nullptr;
  }
  if (!t || !call_operation(*t, operation)) {
    world().log.warn("button \"" + owner().path() + "\": nothing runs " + operation);
    return false;
  }
  return true;
}

void ui_input::describe(class_builder<ui_input>& b) {
  b.field("text", &ui_input::text).field("placeholder", &ui_input::placeholder).field("max_length", &ui_input::max_length);
}

void ui_notice_area::describe(class_builder<ui_notice_area>&) {}

void ui_input::set_text(const std::string& t) {
  // Count characters, not bytes: a cut must never split a UTF-8 sequence.
  std::size_t chars = 0;
  std::size_t i = 0;
  for (; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
      // Stops at the first byte of the character past the limit, so the one before stays whole:
      // "aéb" cut to 2 keeps three bytes. A negative max_length counts as 0 and empties the text.
      if (chars == static_cast<std::size_t>(std::max(0, max_length))) break;
      ++chars;
    }
  }
  text = t.substr(0, i);
}

ui_button* button_at(const scene& s, vec2 p) {
  ui_button* found = nullptr;
  for (const auto& o : s.objects()) {
    if (o->destroyed() || !o->active()) continue;
    auto* b = o->get<ui_button>();
    auto* r = o->get<ui_rect>();
    // No early exit: a later match replaces an earlier one, so the last in the scene's object
    // order wins where buttons overlap.
    if (b && r && b->enabled && b->interactable && r->contains(p)) found = b;
  }
  return found;
}

}  // namespace engine
