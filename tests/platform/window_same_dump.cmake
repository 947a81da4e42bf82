# The same script, seed and frames through the window under a virtual X display and through the
# headless runner must leave the same world: one run loop, one input path, one frame time.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(common --scene range --frames 900 --seed 7 --script ${SCRIPT})
execute_process(
  COMMAND ${SNIPER} --headless ${common} --data-dir ${WORK_DIR}/headless --dump-state ${WORK_DIR}/headless.json
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless run failed (exit ${rc}): ${err}")
endif()
execute_process(
  COMMAND env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=${WORK_DIR}/config
          ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
          ${SNIPER} ${common} --resolution 1280x720 --data-dir ${WORK_DIR}/window --dump-state ${WORK_DIR}/window.json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (exit ${rc}):\n${out}\n${err}")
endif()
file(READ ${WORK_DIR}/headless.json headless)
file(READ ${WORK_DIR}/window.json window)
if(NOT headless STREQUAL window)
  message(FATAL_ERROR "the window and the headless runner left different worlds: compare "
                      "${WORK_DIR}/headless.json and ${WORK_DIR}/window.json")
endif()
