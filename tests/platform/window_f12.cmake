# F12 in the window saves a screenshot into the player's data folder, says where on standard error
# and shows the same line on the screen for a few seconds.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=${WORK_DIR}/config
          ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
          ${SNIPER} --scene range --frames 30 --script ${SCRIPT} --resolution 1280x720
          --data-dir ${WORK_DIR}/data --dump-state ${WORK_DIR}/dump.json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (exit ${rc}):\n${out}\n${err}")
endif()
file(GLOB shots ${WORK_DIR}/data/screenshots/*.png)
list(LENGTH shots count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "F12 left ${count} screenshots, not one:\n${err}")
endif()
list(GET shots 0 shot)
string(FIND "${err}" "sniper: screenshot saved to ${shot}" said)
if(said EQUAL -1)
  message(FATAL_ERROR "the saved path ${shot} was not said on standard error:\n${err}")
endif()
file(READ ${WORK_DIR}/dump.json dump)
string(JSON notices GET "${dump}" notices)
string(FIND "${notices}" "screenshot saved to ${shot}" shown)
if(shown EQUAL -1)
  message(FATAL_ERROR "the saved path is not on the screen; notices up: ${notices}")
endif()
