# The model libraries and the command-line tool never reach for widgets:
#   cmake -DSOURCE_DIR=<src> -P layering.cmake
# fails, naming each file and line, when one of them includes QtWidgets.
set(_model_rooms planner pages editing search export print help session cli)
set(_widgets "#[ \t]*include[ \t]*<(QtWidgets/|QApplication|QWidget|QMainWindow|QDialog|QMessageBox)")
set(_found "")
foreach(_room IN LISTS _model_rooms)
  file(GLOB_RECURSE _files "${SOURCE_DIR}/${_room}/*.h" "${SOURCE_DIR}/${_room}/*.cpp")
  foreach(_file IN LISTS _files)
    file(STRINGS "${_file}" _lines REGEX "${_widgets}")
    foreach(_line IN LISTS _lines)
      file(RELATIVE_PATH _shown "${SOURCE_DIR}" "${_file}")
      string(APPEND _found "  src/${_shown}: ${_line}\n")
    endforeach()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "A model library or the command-line tool includes QtWidgets:\n${_found}")
endif()
