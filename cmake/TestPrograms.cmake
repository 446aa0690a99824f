# Every test carries a label of its kind, so that `ctest -L <kind>` runs one kind:
#   unit    the unit tests of the gtest programs
#   ui      UI scripts and the shell tests that drive a program headless
#   golden  a picture compared with its reference picture (with `unit` or `ui` beside it)
#   smoke   a program in a real window on a private X server
#   journey a family's whole journey in real windows, step by step against the headless screen
#   random  the random run: tjr driven by random actions over several runs, checked after every step

# Makes `target` a gtest program: registers its tests as `unit`, started in the source folder (where
# they read sources and reference pictures); a test named "...MatchesTheReferencePicture" is `golden`
# too. Further arguments are more test properties. Under the sanitizers, where starting a process costs
# more than most tests, the program is one test that runs all its cases in one process.
# In an optimised build the test code itself is compiled with -Og: the code under test keeps the build's
# optimisation, and the tests, whose large bodies of checks take most of the build's time, compile about
# a third faster.
function(tallyjar_test_program target)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
    target_compile_options(${target} PRIVATE -Og)
  endif()
  if(TJR_SANITIZE)
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${target} PROPERTIES LABELS unit ${ARGN})
    return()
  endif()
  gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS unit ${ARGN})
  # The tests are known only once the program is built: this runs after gtest's own list when ctest
  # reads the tests, over the names that list holds.
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${labels_file}
       "foreach(test IN LISTS ${target}_TESTS)\n"
       "  if(test MATCHES \"MatchesTheReferencePicture$\")\n"
       "    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"unit;golden\")\n"
       "  endif()\n"
       "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()

# Labels a test that runs the UI script `script`: `ui`, and `golden` too when a check of the script
# compares a screenshot with its reference picture.
function(tallyjar_label_script test script)
  file(STRINGS ${script} picture_checks REGEX "^# check:.*compare-png")
  if(picture_checks)
    set_tests_properties(${test} PROPERTIES LABELS "ui;golden")
  else()
    set_tests_properties(${test} PROPERTIES LABELS ui)
  endif()
endfunction()
