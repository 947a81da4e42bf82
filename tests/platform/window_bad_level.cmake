# A level that cannot be made does not crash the window or leave the player in an empty level: the
# window says what is wrong, naming the level's file, the object and the field, and opens the menu.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${CONTENT} DESTINATION ${WORK_DIR})
set(level ${WORK_DIR}/content/templates/levels/he_bian_03.json)
file(READ ${level} text)
string(REPLACE "\"mu_biao\": true" "\"mu_biao\": true, \"mu_bioa\": true" text "${text}")
file(WRITE ${level} "${text}")
execute_process(
  COMMAND env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=${WORK_DIR}/config
          ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
          ${SNIPER} --scene he_bian --level 3 --content-dir ${WORK_DIR}/content --resolution 1280x720
          --data-dir ${WORK_DIR}/data --frames 10 --dump-state ${WORK_DIR}/dump.json
  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
set(said "the level could not be made: templates/levels/he_bian_03.json: object \"he_bian_03/hb03_mu_biao\": unknown field \"TU_guai_wu__zhu_yao_mu_biao.mu_bioa\"; the menu opens instead")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window failed (exit ${rc}):\n${err}")
endif()
string(FIND "${err}" "${said}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the window did not say\n  ${said}\nstandard error:\n${err}")
endif()
file(READ ${WORK_DIR}/dump.json dump)
string(JSON scene GET "${dump}" scene)
if(NOT scene STREQUAL "UI_jie_miao")
  message(FATAL_ERROR "the window shows the scene \"${scene}\", not the menu")
endif()
string(JSON notices GET "${dump}" notices)
string(FIND "${notices}" "hb03_mu_biao" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no notice on the screen names the level's fault: ${notices}")
endif()
