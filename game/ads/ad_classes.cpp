/*
 * Adds the two advert component types to the class registry and has Example register its static
 * fields.
 */
#include "game/ads/ad_classes.h"

#include "game/ads/Example.h"
#include "game/ads/house_ad_overlay.h"

namespace game {

void register_ads(engine::class_registry& classes, engine::statics_registry& statics) {
  classes.add<Example>("Example");
  classes.add<house_ad_overlay>("house_ad_overlay");
  Example::register_statics(statics);
}

}  // namespace game
