# Fails when game code outside game/mission counts for a manager itself: writes a manager's static
# (GM_HB::kai_qiang_shu += 1), reaches into a manager's copy of the counters, or includes a manager's
# header. Characters, hit zones, props, the rifle and the advert bridge report mission events
# (game/mission/mission_events.h); the managers' tallies do the counting.
#   cmake -DSOURCE_DIR=<repository> -P mission_counter_writers.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "mission_counter_writers.cmake needs -DSOURCE_DIR=<repository>")
endif()

# The file that names the managers to register them, not to count: their classes and statics.
set(registration "game/state/state_classes.cpp")
# The counters' own declarations.
set(declarations "game/state/campaign_counters.h;game/state/single_scene_counters.h")

set(id "[A-Za-z0-9_]+")
set(write_after "GM_${id}::${id}(\\([^)]*\\))*[ \t]*([-+*/%&|^]?=[^=]|\\+\\+|--)")
set(write_before "(\\+\\+|--)[ \t]*GM_${id}::")

set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp)
foreach(file ${files})
  if(file MATCHES "^game/mission/")
    continue()
  endif()
  # One list item a line: the characters a CMake list treats specially are traded for harmless ones
  # (an index in brackets reads as one in parentheses).
  file(READ ${SOURCE_DIR}/${file} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    # Comments may name a counter.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "${write_after}" OR code MATCHES "${write_before}")
      string(STRIP "${code}" shown)
      list(APPEND faults "${file}:${n}: writes a manager's static: ${shown}")
    endif()
    if(NOT file IN_LIST declarations AND code MATCHES "(campaign|single_scene)_counters<")
      list(APPEND faults "${file}:${n}: reaches into a manager's counters")
    endif()
    if(NOT file IN_LIST registration AND code MATCHES "^[ \t]*#[ \t]*include[ \t]*\"game/mission/GM_${id}\\.h\"")
      list(APPEND faults "${file}:${n}: includes a manager's header")
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} places outside game/mission count for a manager; report a mission event instead")
endif()
message(STATUS "only the managers' tallies write the managers' counters")
