# Same inputs, same dump, for every scene the game ships: each is run twice, in two processes, and
# the two dumps must be byte for byte the same (a value of the run itself, a thread handle, an
# address, a clock, would tell them apart).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB scenes RELATIVE ${SCENES_DIR} ${SCENES_DIR}/*.json)
list(LENGTH scenes count)
if(count EQUAL 0)
  message(FATAL_ERROR "no scenes under ${SCENES_DIR}")
endif()
foreach(file ${scenes})
  string(REGEX REPLACE "\\.json$" "" scene ${file})
  # The second campaign's scene holds levels 20 to 39 only.
  set(level --level 0)
  if(scene STREQUAL "yao_shai")
    set(level --level 20)
  endif()
  foreach(run a b)
    execute_process(
      COMMAND ${SNIPER} --headless --scene ${scene} ${level} --frames 120 --seed 5 --data-dir ${WORK_DIR}/${scene}_${run}
              --dump-state ${WORK_DIR}/${scene}_${run}.json
      RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "scene ${scene}, run ${run} failed (exit ${rc}): ${err}")
    endif()
  endforeach()
  file(READ ${WORK_DIR}/${scene}_a.json a)
  file(READ ${WORK_DIR}/${scene}_b.json b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "two runs of scene ${scene} left different dumps: compare ${WORK_DIR}/${scene}_a.json "
                        "and ${WORK_DIR}/${scene}_b.json")
  endif()
endforeach()
