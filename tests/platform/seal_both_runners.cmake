# The balance seal across both runners on one data folder: a player who has opened the game's window
# before wins level 0 in a headless run and is paid, the store is edited as a player with a database
# tool would (or the key file is lost), then the window opens the menu on the same folder and judges
# what it finds; a last headless run shows the verdict was given once.
#   EDIT_SQL   SQL run on the store between the runs (optional)
#   LOSE_KEY   ON: the key file is removed between the runs
#   GOLD, DIAMONDS   the balances the window must show
#   SAID       a line the window's log must hold ("" for none of the seal's lines)
#   ON_SCREEN  ON: that line is also on the screen
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(data ${WORK_DIR}/data)
set(window env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=${WORK_DIR}/config
           ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${SNIPER} --frames 3 --resolution 1280x720 --data-dir ${data})
execute_process(COMMAND ${window} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first windowed menu failed (exit ${rc}):\n${out}\n${err}")
endif()
execute_process(
  COMMAND ${SNIPER} --headless --scene he_bian --level 0 --frames 1500 --script ${WALKTHROUGH} --data-dir ${data}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless level failed (exit ${rc}): ${err}")
endif()
if(DEFINED EDIT_SQL)
  execute_process(COMMAND ${STORE_SQL} ${data}/progress.db "${EDIT_SQL}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the edit failed: ${err}")
  endif()
endif()
if(LOSE_KEY)
  file(REMOVE ${data}/progress.key)
endif()

execute_process(COMMAND ${window} --dump-state ${WORK_DIR}/window.json RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed menu failed (exit ${rc}):\n${out}\n${err}")
endif()
file(READ ${WORK_DIR}/window.json dump)
string(JSON gold GET "${dump}" statics dan_li jin_bi)
string(JSON diamonds GET "${dump}" statics dan_li zhuan_shi)
string(JSON log GET "${dump}" log)
string(JSON notices GET "${dump}" notices)
if(NOT gold EQUAL GOLD OR NOT diamonds EQUAL DIAMONDS)
  message(FATAL_ERROR "the window shows ${gold} gold and ${diamonds} diamonds, not ${GOLD} and ${DIAMONDS}; log: ${log}")
endif()
if(SAID STREQUAL "")
  string(REGEX MATCH "balance seal|failed its check" seal_line "${log}")
  if(seal_line)
    message(FATAL_ERROR "a fair store was judged: ${log}")
  endif()
else()
  string(FIND "${log}" "${SAID}" in_log)
  string(FIND "${notices}" "${SAID}" shown)
  if(in_log EQUAL -1)
    message(FATAL_ERROR "the log does not say \"${SAID}\": ${log}")
  endif()
  if(ON_SCREEN AND shown EQUAL -1)
    message(FATAL_ERROR "the screen does not say \"${SAID}\"; notices: ${notices}")
  elseif(NOT ON_SCREEN AND NOT shown EQUAL -1)
    message(FATAL_ERROR "\"${SAID}\" went up on the screen")
  endif()
endif()

# Once: the store was sealed again, so the next run finds nothing to say.
execute_process(
  COMMAND ${SNIPER} --headless --scene UI_jie_miao --frames 2 --data-dir ${data} --dump-state ${WORK_DIR}/again.json
  RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${WORK_DIR}/again.json again)
string(JSON gold_again GET "${again}" statics dan_li jin_bi)
string(JSON diamonds_again GET "${again}" statics dan_li zhuan_shi)
string(JSON log_again GET "${again}" log)
string(REGEX MATCH "balance seal|failed its check" seal_line "${log_again}")
if(NOT rc EQUAL 0 OR seal_line OR NOT gold_again EQUAL GOLD OR NOT diamonds_again EQUAL DIAMONDS)
  message(FATAL_ERROR "the next run (exit ${rc}) found ${gold_again} gold and ${diamonds_again} diamonds; log: ${log_again}")
endif()
