# Fails when a source file includes across the layers the wrong way. The per-layer include roots
# already stop "game/..." in the engine at compile time; this also catches what they cannot:
# climbing out with "../", system headers of a layer above (SDL, OpenGL in the engine or game), and
# an include that goes up the engine's own floors.
#   cmake -DSOURCE_DIR=<repository> -P layer_includes.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "layer_includes.cmake needs -DSOURCE_DIR=<repository>")
endif()

# Folder: the folders of the repository it must not include, then the system headers it must not.
set(forbidden_engine "game;platform;app")
set(forbidden_game "platform;app")
set(forbidden_platform "game;app")
set(system_engine "SDL;GL/;epoxy/;GLES")
set(system_game "SDL;GL/;epoxy/;GLES")

# The engine's floors, lowest first. A folder includes only itself and the floors below its own;
# folders that share a floor stand side by side and use none of each other.
#   core                                math, fields, class info, object references, text; objects
#                                       and the component base, which know their scene by name only
#   physics navigation storage animation  each on its own
#   services                            input, time, random, log, settings, assets, notices
#   scene                               scenes and their loading, the world and its frame, and what
#                                       the world works with: colliders, cameras, UI rectangles and
#                                       buttons, screen points, input dispatch
#   components                          the other engine components (animators, agents, bodies, ...)
#   picture demo                        what a frame shows; the engine's demo classes
#   runner                              the run loop, scripts, the state dump
set(engine_floors "core" "physics navigation storage animation" "services" "scene" "components" "picture demo" "runner")

set(faults "")

set(floor_number 0)
foreach(floor ${engine_floors})
  string(REPLACE " " ";" folders "${floor}")
  foreach(folder ${folders})
    set(engine_floor_${folder} ${floor_number})
  endforeach()
  math(EXPR floor_number "${floor_number} + 1")
endforeach()
file(GLOB engine_entries RELATIVE ${SOURCE_DIR}/engine ${SOURCE_DIR}/engine/*)
foreach(folder ${engine_entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/engine/${folder} AND NOT DEFINED engine_floor_${folder})
    list(APPEND faults "engine/${folder}/ is on none of the engine's floors (add it to engine_floors)")
  endif()
endforeach()

foreach(layer engine game platform app)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      if(target MATCHES "^\\.\\./|/\\.\\./")
        list(APPEND faults "${file}: #include \"${target}\" climbs out of its folder (include by the path from the repository)")
        continue()
      endif()
      foreach(other ${forbidden_${layer}})
        if(target MATCHES "^${other}/")
          list(APPEND faults "${file}: includes ${target}, but ${layer}/ must not use ${other}/")
        endif()
      endforeach()
      if(layer STREQUAL "engine" AND target MATCHES "^engine/([^/]+)/")
        set(to ${CMAKE_MATCH_1})
        string(REGEX REPLACE "^engine/([^/]+)/.*$" "\\1" from "${file}")
        if(DEFINED engine_floor_${from} AND DEFINED engine_floor_${to} AND NOT from STREQUAL to)
          if(engine_floor_${to} GREATER engine_floor_${from})
            list(APPEND faults "${file}: includes ${target}, but engine/${to}/ stands above engine/${from}/")
          elseif(engine_floor_${to} EQUAL engine_floor_${from})
            list(APPEND faults "${file}: includes ${target}, but engine/${to}/ stands beside engine/${from}/")
          endif()
        endif()
      endif()
      foreach(sys ${system_${layer}})
        if(target MATCHES "^${sys}")
          list(APPEND faults "${file}: includes <${target}>, but ${layer}/ must not touch SDL or OpenGL")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} includes cross the layers the wrong way")
endif()
message(STATUS "every include keeps to the layers")
