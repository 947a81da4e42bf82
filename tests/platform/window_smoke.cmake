# Runs the game in a virtual X display, takes a screenshot and checks it is a real picture.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(png ${WORK_DIR}/shot.png)
# Optionally a script plays input first, and the shot waits for it.
if(NOT DEFINED FRAMES)
  set(FRAMES 10)
endif()
set(script_args "")
if(DEFINED SCRIPT)
  set(script_args --script ${SCRIPT})
endif()
# A private config and data folder, so the run neither reads nor writes the player's own;
# SETTINGS, if given, is its settings file's text.
if(DEFINED SETTINGS)
  file(WRITE ${WORK_DIR}/config/sniper/settings "${SETTINGS}\n")
endif()
execute_process(
  COMMAND env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=${WORK_DIR}/config
          ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
          ${SNIPER} --scene ${SCENE} --data-dir ${WORK_DIR}/data --resolution 1280x720
          ${script_args} --screenshot-after-frames ${FRAMES} ${png} --exit
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (exit ${rc}):\n${out}\n${err}")
endif()
if(NOT EXISTS ${png})
  message(FATAL_ERROR "the windowed run wrote no screenshot:\n${out}\n${err}")
endif()
execute_process(COMMAND ${CHECKER} ${png} 1280 720 ${CHECK} RESULT_VARIABLE crc OUTPUT_VARIABLE cout ERROR_VARIABLE cerr)
if(NOT crc EQUAL 0)
  message(FATAL_ERROR "the screenshot is not a real picture: ${cout}${cerr}")
endif()
