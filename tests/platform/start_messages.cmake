# What a player sees on the terminal at start: without a display one line that says so and how to run
# headless (exit 2, no invisible window); with a display and no sound device only the game's own lines.
execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME=${WORK_DIR}/config
          ${SNIPER} --scene range --data-dir ${WORK_DIR}/data --frames 5
  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^sniper: no display found[^\n]*--headless[^\n]*\n$")
  message(FATAL_ERROR "without a display: exit ${rc}, standard error:\n${err}")
endif()
execute_process(
  COMMAND env -u SDL_AUDIODRIVER LIBGL_ALWAYS_SOFTWARE=1 XDG_CONFIG_HOME=${WORK_DIR}/config
          ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
          ${SNIPER} --scene range --data-dir ${WORK_DIR}/data --resolution 1280x720 --frames 5
  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (exit ${rc}):\n${err}")
endif()
string(REGEX REPLACE "(^|\n)sniper: [^\n]*" "" others "${err}")
string(STRIP "${others}" others)
if(NOT others STREQUAL "")
  message(FATAL_ERROR "lines that are not the game's own on standard error:\n${err}")
endif()
