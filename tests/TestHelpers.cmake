# tovrin_add_gtests(<dir-prefix> LIBS <libs...> [DESKTOP])
# Every *_test.cpp of the calling directory becomes one test executable with a Qt-aware main.
# Without DESKTOP the tests run on Qt's offscreen platform; with DESKTOP they need a real X
# display with a window manager (make test provides one) and run one at a time.
# The shared main is compiled once for all test programs.
if(NOT TARGET tovrin_test_main)
  add_library(tovrin_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/common/qt_gtest_main.cpp)
  target_link_libraries(tovrin_test_main PUBLIC GTest::gtest Qt6::Widgets)
endif()

function(tovrin_add_gtests prefix)
  cmake_parse_arguments(ARG "DESKTOP" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    set(target ${prefix}_${name})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tovrin_test_main GTest::gtest Qt6::Test
      Qt6::Widgets)
    target_compile_definitions(${target} PRIVATE QTEST_QPA_MOUSE_HANDLING
      TOVRIN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${target} COMMAND ${target})
    if(ARG_DESKTOP)
      set_tests_properties(${target} PROPERTIES LABELS desktop RESOURCE_LOCK desktop TIMEOUT 300)
    else()
      # Off screen nobody could answer a message box: one ends the test program at once.
      set_tests_properties(${target} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOVRIN_UNATTENDED=1" TIMEOUT 300)
    endif()
  endforeach()
endfunction()
