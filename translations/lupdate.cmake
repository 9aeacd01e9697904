# Runs lupdate over every .cpp and .h of src/ (cmake -P):
#   -DLUPDATE=<lupdate> -DPYTHON=<python3> -DSOURCE_DIR=<src> -DTS_DIR=<translations> -DMODE=<mode>
# WORK_DIR: a folder of the build tree for lupdate's list of sources.
# MODE update:  brings translations/dayloom_de.ts and dayloom_en.ts up to date with the sources.
# MODE check:   the same on copies in WORK_DIR; fails, naming the changes, when
#               the committed catalogues would change (a text missing from them,
#               or one they hold that the sources no longer have).
# MODE extract: every text of the sources into OUTPUT, for the pseudo-translation (no WORK_DIR needed).
# The catalogues carry no source locations, so moving a text changes nothing.
cmake_minimum_required(VERSION 3.22)

foreach(_var LUPDATE PYTHON SOURCE_DIR TS_DIR MODE)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "lupdate.cmake needs -D${_var}=...")
  endif()
endforeach()

# An explicit, sorted list: the catalogue does not depend on the order a folder lists its files in.
file(GLOB_RECURSE _sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(SORT _sources)
if(DEFINED WORK_DIR)
  set(_list_file ${WORK_DIR}/dayloom-lupdate-sources.lst)
elseif(DEFINED OUTPUT)
  get_filename_component(_out_dir ${OUTPUT} DIRECTORY)
  set(_list_file ${_out_dir}/dayloom-lupdate-sources.lst)
else()
  message(FATAL_ERROR "lupdate.cmake needs -DWORK_DIR=<a folder for its list of sources>")
endif()
list(TRANSFORM _sources PREPEND "${SOURCE_DIR}/")
list(JOIN _sources "\n" _lines)
file(WRITE ${_list_file} "${_lines}\n")

# -I: headers included as <pages/planfile.h> are found, so that a class's
# context is known where its member functions are defined.
set(_common -locations none -no-obsolete -no-recursive -I ${SOURCE_DIR} @${_list_file})

function(run_lupdate)
  execute_process(COMMAND ${LUPDATE} ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${_rc}):\n${_out}\n${_err}")
  endif()
  # lupdate's complaints (a tr() it cannot place, a text without context) are worth reading,
  # once: where the catalogues are written, not on every build of the pseudo-translation.
  if(MODE STREQUAL "extract")
    return()
  endif()
  string(REGEX MATCHALL "[^\n]*(warning|error|Cannot|cannot|Qualifying|Discarding)[^\n]*" _complaints "${_err}\n${_out}")
  foreach(_line IN LISTS _complaints)
    message(WARNING "${_line}")
  endforeach()
endfunction()

# dayloom_de.ts holds every text; dayloom_en.ts only those with counted forms,
# whose English forms scripts/english-plurals.py writes ("%n page(s)" -> "%n page", "%n pages").
function(update_catalogues folder)
  run_lupdate(${_common} -source-language en -target-language de -ts ${folder}/dayloom_de.ts)
  run_lupdate(${_common} -pluralonly -source-language en -target-language en -ts ${folder}/dayloom_en.ts)
  execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/../scripts/english-plurals.py ${folder}/dayloom_en.ts
                  RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "scripts/english-plurals.py failed (${_rc})")
  endif()
endfunction()

if(MODE STREQUAL "update")
  update_catalogues(${TS_DIR})
elseif(MODE STREQUAL "extract")
  file(REMOVE ${OUTPUT})
  run_lupdate(${_common} -source-language en -target-language en -ts ${OUTPUT})
elseif(MODE STREQUAL "check")
  file(REMOVE_RECURSE ${WORK_DIR}/ts)
  file(MAKE_DIRECTORY ${WORK_DIR}/ts)
  file(COPY ${TS_DIR}/dayloom_de.ts ${TS_DIR}/dayloom_en.ts DESTINATION ${WORK_DIR}/ts)
  update_catalogues(${WORK_DIR}/ts)
  set(_stale "")
  foreach(_name dayloom_de.ts dayloom_en.ts)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS_DIR}/${_name} ${WORK_DIR}/ts/${_name}
                    RESULT_VARIABLE _different)
    if(_different)
      list(APPEND _stale ${_name})
      find_program(_diff diff)
      if(_diff)
        execute_process(COMMAND ${_diff} -u ${TS_DIR}/${_name} ${WORK_DIR}/ts/${_name} OUTPUT_VARIABLE _changes)
        message("${_name} would change so:\n${_changes}")
      endif()
    endif()
  endforeach()
  if(_stale)
    message(FATAL_ERROR "The catalogues do not hold the texts of the sources (${_stale}): run "
                        "`cmake --build build --target update_translations` and commit translations/.")
  endif()
  message("translations/*.ts hold exactly the texts of src/")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
