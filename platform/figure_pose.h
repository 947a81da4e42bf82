#pragma once
// Characters drawn from primitives (head, torso, arms, legs, rifle) and posed from the animator's
// integer parameter "dong_hua": 0 idle, 1 moving, 2 hurt, 3 cover, 4 firing, 5 reloading,
// 7 meeting, 10 dead. The figure stands on its object's origin, 1.8 high, facing +z.
#include <vector>

#include "platform/draw_parts.h"

namespace platform {

/// The figure's parts for animation state `dong_hua` at `seconds` (drives walk cycles and recoil).
/// `variant` is the state's float parameter: "yi_dong" 3 or more runs; "si_wang" 1 falls on the back,
/// 2 face down, 4 crumples where it stood.
void figure_parts(const figure_look& look, int dong_hua, float seconds, std::vector<draw_part>& out,
                  float variant = 0.0f);

/// The name of the float parameter that picks the variant of animation state `dong_hua` ("" if none).
const char* figure_variant_parameter(int dong_hua);

}  // namespace platform
