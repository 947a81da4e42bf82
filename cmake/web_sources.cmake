# The libraries of the web build come from Debian's source packages, fetched from the machine's own
# Debian mirror (the one apt uses) and checked against the hashes pinned here. Every file lands in the
# build folder; a download already there with the right hash is not fetched again.

# name|pool path|sha256
set(SNIPER_WEB_SOURCES
  "sdl2|main/libs/libsdl2/libsdl2_2.26.5%2bdfsg.orig.tar.gz|b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3"
  "bullet|main/b/bullet/bullet_3.24%2bdfsg.orig.tar.xz|43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7"
  "sqlite|main/s/sqlite3/sqlite3_3.40.1.orig.tar.xz|aaa776260ab4dc976db34aa7891819484c8676b5b2783123ebc6301e2ca5d655"
  "recast|main/r/recastnavigation/recastnavigation_1.5.1%2bgit20210215.e75adf8.orig.tar.gz|c647e307d6cc62ba00bfd888e82da83844bf1e72f2c98bed2f1d95bac229b950"
)

# The Debian archive apt reads packages from ("http://host/debian"), unless SNIPER_WEB_MIRROR names one.
function(sniper_web_mirror out)
  if(SNIPER_WEB_MIRROR)
    set(${out} ${SNIPER_WEB_MIRROR} PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND apt-get indextargets --format "$(URI)" "Created-By: Packages"
                  OUTPUT_VARIABLE uris RESULT_VARIABLE rc ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/dists/bookworm/main/[^\n]*" uri "${uris}")
  if(NOT rc EQUAL 0 OR uri STREQUAL "")
    message(FATAL_ERROR "web build: apt names no Debian bookworm archive; give one with -DSNIPER_WEB_MIRROR=http://.../debian")
  endif()
  string(REGEX REPLACE "/dists/bookworm/main/.*" "" base "${uri}")
  set(${out} ${base} PARENT_SCOPE)
endfunction()

# Unpacks source `name` under `dir`/src and sets `out` to its top folder.
function(sniper_web_source name dir out)
  foreach(entry ${SNIPER_WEB_SOURCES})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 n)
    if(NOT n STREQUAL name)
      continue()
    endif()
    list(GET parts 1 pool)
    list(GET parts 2 sha)
    get_filename_component(file ${pool} NAME)
    string(REPLACE "%2b" "+" file ${file})
    set(archive ${dir}/downloads/${file})
    set(have "")
    if(EXISTS ${archive})
      file(SHA256 ${archive} have)
    endif()
    if(NOT have STREQUAL sha)
      sniper_web_mirror(mirror)
      file(DOWNLOAD ${mirror}/pool/${pool} ${archive}.part STATUS status)
      list(GET status 0 code)
      set(got "")
      if(code EQUAL 0)
        file(SHA256 ${archive}.part got)
      endif()
      if(NOT got STREQUAL sha)
        file(REMOVE ${archive}.part)
        message(FATAL_ERROR "web build: ${mirror}/pool/${pool} is missing or changed (want sha256 ${sha}); the web build cannot go on without it")
      endif()
      file(RENAME ${archive}.part ${archive})
      file(REMOVE_RECURSE ${dir}/src/${name})
    endif()
    if(NOT EXISTS ${dir}/src/${name}/.unpacked)
      file(REMOVE_RECURSE ${dir}/src/${name})
      file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${dir}/src/${name})
      file(TOUCH ${dir}/src/${name}/.unpacked)
    endif()
    file(GLOB top LIST_DIRECTORIES true ${dir}/src/${name}/*)
    list(FILTER top EXCLUDE REGEX "/\\.unpacked$")
    set(${out} ${top} PARENT_SCOPE)
    return()
  endforeach()
  message(FATAL_ERROR "web build: no pinned source named ${name}")
endfunction()
