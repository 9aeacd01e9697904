# Shared CMake helpers.

# dayloom_model_library(NAME DEPS...): a static library of every .cpp/.h in the
# current folder and the folders below it, so a new room needs no wiring. Model
# libraries may use QtCore and QtGui only. Headers are included from src/:
# <pages/planfile.h>, <editing/markup/markup.h>.
function(dayloom_model_library name)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _sources)
    # A layer with nothing in it yet still takes part in linking.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE Qt6::Core Qt6::Gui ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${ARGN})
endfunction()

# dayloom_add_tests(LIBS...): one test executable per tst_*.cpp in the current
# folder, run headless with a fixed locale. tests/ui/grid/tst_gridview.cpp is
# the test ui/grid/tst_gridview, built as ui_grid_tst_gridview.
function(dayloom_add_tests)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(RELATIVE_PATH _area ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" _prefix ${_area})
  foreach(_src IN LISTS _tests)
    get_filename_component(_name ${_src} NAME_WE)
    set(_target ${_prefix}_${_name})
    add_executable(${_target} ${_src})
    target_link_libraries(${_target} PRIVATE dayloom_testsupport dayloom_testlanguage dayloom_translations Qt6::Test
                                             ${ARGN})
    if("dayloom_ui" IN_LIST ARGN)
      dayloom_add_resources(${_target})
    endif()
    add_test(NAME ${_area}/${_name} COMMAND ${_target})
    set_tests_properties(${_area}/${_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8;TZ=UTC;DAYLOOM_TEST_SOURCE=${CMAKE_SOURCE_DIR}/tests"
      TIMEOUT 120)
  endforeach()
endfunction()

# dayloom_add_resources(TARGET): compiles every resources/*.qrc into an
# executable. Resources in a static library would need explicit start-up
# calls; in the executable they are simply there.
function(dayloom_add_resources target)
  file(GLOB _qrc CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.qrc)
  target_sources(${target} PRIVATE ${_qrc})
endfunction()
