# Tallyjar's two programs and their tests.
#   tallyjar_common   the values and their pure conversions (values/), the account data store (store/)
#                     and the common services (common/): what the program tjr and the installer share
#   tallyjar_screens  the program's resources, state, shared entry pieces, screens and dialogs and its
#                     main window (resources/ state/ entry/ registerview/ accessories/ goals/ supervisor/
#                     admin/ memorized/ register/ mainmenu/ mainwindow/, and shell/ but its entry
#                     point), on top of tallyjar_common
#   tjr               the entry point (shell/ProgramMain.cpp): start-up and the message loop
#   tjr-install       the installer (install/), on tallyjar_common alone: it never links the screens
#   tjr-export        the export (export/), on tallyjar_common alone
function(tallyjar_sources out)
  set(sources "")
  foreach(dir ${ARGN})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

tallyjar_sources(tallyjar_common_sources values store common)
add_library(tallyjar_common STATIC ${tallyjar_common_sources})
target_include_directories(tallyjar_common PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tallyjar_common PUBLIC platform_core)

tallyjar_sources(tallyjar_screens_sources resources state entry registerview accessories goals supervisor admin
                 memorized register mainmenu mainwindow shell)
list(FILTER tallyjar_screens_sources EXCLUDE REGEX "shell/ProgramMain\\.cpp$")
add_library(tallyjar_screens STATIC ${tallyjar_screens_sources})
target_link_libraries(tallyjar_screens PUBLIC tallyjar_common tallyjar_pictures)

# The program tjr: start-up and the message loop on top of the screens.
add_executable(tjr ${CMAKE_CURRENT_LIST_DIR}/shell/ProgramMain.cpp)
# It loads the printer at its first print (platform/printlink/PrintModule.h).
target_link_libraries(tjr PRIVATE platform_main tallyjar_screens platform_print_module)
set_target_properties(tjr PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
tjr_link_for_start(tjr)
# Its icon in the program file, where the Program Manager finds it for the launcher the installer asks for.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/EmbedFiles.cmake)
embed_program_icon(tjr ${CMAKE_CURRENT_LIST_DIR}/resources/pictures/_TJRICON.png)

# The installer: its own program in install/, built once install/ holds its sources.
tallyjar_sources(tallyjar_install_sources install)
list(FILTER tallyjar_install_sources EXCLUDE REGEX "install/InstallMain\\.cpp$")
if(tallyjar_install_sources)
  add_library(tallyjar_install STATIC ${tallyjar_install_sources})
  target_link_libraries(tallyjar_install PUBLIC tallyjar_common)
endif()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/install/InstallMain.cpp)
  add_executable(tjr-install ${CMAKE_CURRENT_LIST_DIR}/install/InstallMain.cpp)
  target_link_libraries(tjr-install PRIVATE platform_main $<TARGET_NAME_IF_EXISTS:tallyjar_install>
                                            tallyjar_common tallyjar_pictures)
  set_target_properties(tjr-install PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endif()

# The export tjr-export (export/): the family's data out as CSV, JSON or a journal, on tallyjar_common.
tallyjar_sources(tallyjar_export_sources export)
list(FILTER tallyjar_export_sources EXCLUDE REGEX "export/ExportMain\\.cpp$")
add_library(tallyjar_export STATIC ${tallyjar_export_sources})
target_link_libraries(tallyjar_export PUBLIC tallyjar_common)
add_executable(tjr-export ${CMAKE_CURRENT_LIST_DIR}/export/ExportMain.cpp)
target_link_libraries(tjr-export PRIVATE tallyjar_export)
set_target_properties(tjr-export PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Unit tests: one executable per library, from every test folder of the application. Each test starts
# from the reset state that its main (tests/support/) puts back before every test.
function(tallyjar_tests name library main)
  tallyjar_sources(test_sources ${ARGN})
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources} ${CMAKE_CURRENT_LIST_DIR}/tests/support/${main})
  target_link_libraries(${name} PRIVATE ${library} platform_print GTest::gtest)
  tallyjar_test_program(${name})
endfunction()
tallyjar_tests(tallyjar_common_tests tallyjar_common CommonTestMain.cpp tests/values tests/store
               tests/common)
tallyjar_tests(tallyjar_screens_tests tallyjar_screens ProgramTestMain.cpp tests/state tests/entry tests/registerview tests/supervisor tests/shell tests/register tests/memorized tests/goals
               tests/admin tests/accessories tests/architecture)
if(TARGET tallyjar_install)
  tallyjar_tests(tallyjar_install_tests tallyjar_install CommonTestMain.cpp tests/install)
  # The installer's dialog templates are checked with the program's (tests/architecture).
  target_link_libraries(tallyjar_screens_tests PRIVATE tallyjar_install)
endif()

# Load-and-check and save of a full data file next to a plain read and write of the same size.
if(benchmark_FOUND)
  add_executable(tallyjar_common_bench ${CMAKE_CURRENT_LIST_DIR}/tests/store/bench/DataFileBenchmark.cpp)
  target_link_libraries(tallyjar_common_bench PRIVATE tallyjar_common benchmark::benchmark)
  # A full repaint of the register screen with 100 entries and a scroll by one line.
  add_executable(register_bench ${CMAKE_CURRENT_LIST_DIR}/tests/register/bench/RegisterBenchmark.cpp)
  target_link_libraries(register_bench PRIVATE tallyjar_screens platform_print benchmark::benchmark)
  # The catch-up of 20 weekly memorized transactions a year overdue into a full register.
  add_executable(memorized_bench ${CMAKE_CURRENT_LIST_DIR}/tests/memorized/bench/MemorizedBenchmark.cpp)
  target_link_libraries(memorized_bench PRIVATE tallyjar_screens platform_print benchmark::benchmark)
  # The weekly projection of a busy account and a full repaint of the graph dialog.
  add_executable(graph_bench ${CMAKE_CURRENT_LIST_DIR}/tests/goals/bench/GraphBenchmark.cpp)
  target_link_libraries(graph_bench PRIVATE tallyjar_screens platform_print benchmark::benchmark)
  # The printed report, from the question's OK to the PDF in place.
  add_executable(report_bench ${CMAKE_CURRENT_LIST_DIR}/tests/goals/bench/ReportBenchmark.cpp)
  target_link_libraries(report_bench PRIVATE tallyjar_screens platform_print benchmark::benchmark)
else()
  tallyjar_listed_without_target(${CMAKE_CURRENT_LIST_DIR}/tests/store/bench/DataFileBenchmark.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/tests/register/bench/RegisterBenchmark.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/tests/memorized/bench/MemorizedBenchmark.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/tests/goals/bench/GraphBenchmark.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/tests/goals/bench/ReportBenchmark.cpp)
endif()

# The random run (tests/random/): tjr's own code on the headless platform, started again and again on one
# family's file and driven by random actions, each step checked. Its tests (label `random`) run in the
# sanitizer build only, one per fixed seed; scripts/random-run runs it longer.
tallyjar_sources(random_run_sources tests/random)
add_executable(random_run ${random_run_sources} ${CMAKE_CURRENT_LIST_DIR}/shell/ProgramMain.cpp)
# It loads the printer at its first print, as tjr does.
target_link_libraries(random_run PRIVATE tallyjar_screens platform_print_module)
if(TJR_SANITIZE)
  foreach(seed 1 2 3 4 5 6)
    add_test(NAME random.seed${seed}
             COMMAND random_run --seed ${seed} --runs 8 --steps 250 --out ${PROJECT_BINARY_DIR}/random-runs)
    set_tests_properties(random.seed${seed} PROPERTIES LABELS random TIMEOUT 240)
  endforeach()
endif()

# A small tool that writes data files for tests and for a first run.
add_executable(make-data-file ${CMAKE_CURRENT_LIST_DIR}/tools/MakeDataFile.cpp ${CMAKE_CURRENT_LIST_DIR}/tools/DataFileDump.cpp)
target_link_libraries(make-data-file PRIVATE tallyjar_common)
set_target_properties(make-data-file PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Compares a UI script's screenshot with its reference picture (checks of the tjr scripts).
add_executable(compare-png ${CMAKE_CURRENT_LIST_DIR}/tools/ComparePng.cpp)
target_link_libraries(compare-png PRIVATE platform)
set_target_properties(compare-png PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# UI scripts that drive tjr headless, each in a fresh data folder.
file(GLOB tjr_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/*.tjs)
foreach(script ${tjr_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME tjr.${name}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/run-tjr-script.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
            ${script} ${PROJECT_BINARY_DIR}/tjr-runs)
  tallyjar_label_script(tjr.${name} ${script})
endforeach()

# tjr-export over a table of data files, each format read back by its reader (csv, json, hledger, ledger).
add_test(NAME export.cases
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/tests/export/export_cases.py $<TARGET_FILE:tjr-export>
          $<TARGET_FILE:make-data-file> ${PROJECT_BINARY_DIR}/export-runs)
set_tests_properties(export.cases PROPERTIES LABELS unit)

# The host ending the session with signals while tjr shows a dialog, from a table of cases.
add_test(NAME tjr.session_end
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/session-end.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
          ${PROJECT_BINARY_DIR}/session-end-runs)
# The same while a report is being printed, at its question and at its error box.
add_test(NAME tjr.print_session_end
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/print-session-end.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
          ${PROJECT_BINARY_DIR}/print-session-end-runs)
# Printing through CUPS, to a cupsd of the test's own (the scripts of tests/tjr/cups).
add_test(NAME tjr.print_cups
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/print-cups.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
          ${PROJECT_BINARY_DIR}/print-cups-runs)
# Each change the user confirms, in the data file at once: the run ended without its shutdown, from a
# table of cases.
add_test(NAME tjr.confirmed_changes
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/confirmed-changes.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
          ${PROJECT_BINARY_DIR}/confirmed-changes-runs)
# The dated copies of the data file over 35 days of runs on one family's file.
add_test(NAME tjr.dated_backups
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/dated-backups.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
          $<TARGET_FILE:tjr-export> ${PROJECT_BINARY_DIR}/dated-backups-runs)
# A script that fails or ends while a box is open must end the process at once, not hang.
set_tests_properties(tjr.session_end tjr.print_session_end tjr.script_ends_at_save_error_box
  tjr.script_fails_at_save_error_box tjr.empty_script_with_failing_save tjr.print_cups PROPERTIES TIMEOUT 60)
set_tests_properties(tjr.session_end tjr.print_session_end tjr.confirmed_changes tjr.dated_backups tjr.print_cups
  PROPERTIES LABELS ui)

# UI scripts that drive the installer headless, each from a fresh distribution folder.
file(GLOB install_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/install/*.tjs)
if(install_scripts AND NOT TARGET tjr-install)
  message(FATAL_ERROR "tests/install holds UI scripts but install/InstallMain.cpp does not exist")
endif()
foreach(script ${install_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME install.${name}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/install/run-install-script.sh $<TARGET_FILE:tjr-install>
            ${PROJECT_BINARY_DIR} ${script} ${PROJECT_BINARY_DIR}/install-runs)
  tallyjar_label_script(install.${name} ${script})
endforeach()

# The help file sits beside the program, where the help engine looks for it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/resources/TJR.HLP ${PROJECT_BINARY_DIR}/TJR.HLP COPYONLY)
# The distribution folder, a family's "diskette": the program, its help, a short guide and a starting
# data file with no accounts; the installer joins them when it is built.
set(diskette ${PROJECT_BINARY_DIR}/diskette)
set(diskette_files ${diskette}/TJR.EXE ${diskette}/TJR.HLP ${diskette}/README.TXT ${diskette}/KIDSDATA.TJR)
set(diskette_installer "")
if(TARGET tjr-install)
  set(diskette_installer ${diskette}/INSTALL.EXE)
  add_custom_command(OUTPUT ${diskette}/INSTALL.EXE
    COMMAND ${CMAKE_COMMAND} -E make_directory ${diskette}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tjr-install> ${diskette}/INSTALL.EXE
    DEPENDS tjr-install VERBATIM)
endif()
add_custom_command(OUTPUT ${diskette_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${diskette}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tjr> ${diskette}/TJR.EXE
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/resources/TJR.HLP ${diskette}/TJR.HLP
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/resources/README.TXT ${diskette}/README.TXT
  COMMAND ${CMAKE_COMMAND} -E rm -f ${diskette}/KIDSDATA.TJR
  COMMAND $<TARGET_FILE:make-data-file> ${diskette}
  DEPENDS tjr make-data-file ${CMAKE_CURRENT_LIST_DIR}/resources/TJR.HLP ${CMAKE_CURRENT_LIST_DIR}/resources/README.TXT
  VERBATIM)
add_custom_target(diskette ALL DEPENDS ${diskette_files} ${diskette_installer})
# The family's data file and its backup through every way around the save that once reached them: tjr
# and the installer each under UI scripts, from a table of cases.
if(TARGET tjr-install)
  add_test(NAME tjr.family_file_kept COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/family-file-kept.sh
                                             ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/tjr-runs)
  set_tests_properties(tjr.family_file_kept PROPERTIES LABELS ui TIMEOUT 120)
endif()
add_test(NAME tjr.diskette COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/diskette.sh ${PROJECT_BINARY_DIR}
                                   ${PROJECT_BINARY_DIR}/tjr-runs)
set_tests_properties(tjr.diskette PROPERTIES LABELS ui)
