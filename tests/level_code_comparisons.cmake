# Fails when a level code is compared against the edge of a band of levels anywhere but in the
# mission table (game/mission/mission_table.*): which scene, manager, template, restart and view a
# code gets is the table's to say, and a stray "level <= 19" would quietly disagree with it.
#   cmake -DSOURCE_DIR=<repository> -P level_code_comparisons.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "level_code_comparisons.cmake needs -DSOURCE_DIR=<repository>")
endif()

set(table "game/mission/mission_table.h;game/mission/mission_table.cpp")
# The codes where one band ends and the next begins.
set(edge "(9|10|19|20|29|30)")
set(after "([^0-9A-Za-z_.]|$)")
set(before "(^|[^0-9A-Za-z_.])")
# A comparison with an edge on either side; a lone < or > wants spaces, so template arguments
# (std::array<int, 20>) and shifts are not taken for one.
set(comparisons
    "(<=|>=|==|!=)[ \t]*${edge}${after}"
    "[ \t][<>][ \t]+${edge}${after}"
    "${before}${edge}[ \t]*(<=|>=|==|!=)"
    "${before}${edge}[ \t]+[<>][ \t]")
# What says the other side is a level code.
set(level_code "(^|[^A-Za-z0-9_])(level|code|level_code|lvl)([^A-Za-z0-9_]|$)|guan_ka|he_bian|yao_shai|gong_chang|ji_chang")

string(ASCII 31 semicolon)
set(faults "")
foreach(folder game app tests bench benchmarks tools platform)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    if(file IN_LIST table)
      continue()
    endif()
    file(READ ${SOURCE_DIR}/${file} text)
    if(NOT text MATCHES "${edge}")
      continue()
    endif()
    # Semicolons would split the lines into list items: they stand aside until the report.
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(NOT line MATCHES "${level_code}")
        continue()
      endif()
      foreach(comparison IN LISTS comparisons)
        if(line MATCHES "${comparison}")
          string(STRIP "${line}" shown)
          list(APPEND faults "${file}:${number}: ${shown}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    string(REPLACE "${semicolon}" ";" fault "${fault}")
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} level-code comparisons stand outside the mission table: ask game/mission/mission_table.h instead")
endif()
message(STATUS "no level code is compared outside the mission table")
