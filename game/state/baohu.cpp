/*
 * Registers two operations by name, each of which hands the world a fixed scene name.
 */
#include "game/state/baohu.h"

#include "engine/scene/world.h"

namespace game {

void baohu::describe(engine::class_builder<baohu>& b) { b.op("guang_gao", &baohu::guang_gao).op("wu", &baohu::wu); }

void baohu::guang_gao() { world().load_scene("Example"); }
void baohu::wu() { world().load_scene("SampleScene"); }

}  // namespace game
