# What a start of tjr touches of its own file. The kernel maps a program's pages 64 KB at a time around
# each one it is asked for, so a start that runs a few functions in each part of the code has most of the
# code resident. The functions a start runs (cmake/start-code.txt, written by scripts/order-start-code)
# are put side by side at the front of the code instead, and the relative relocations are packed, which
# leaves most of the program's file unread at start. A list that has gone stale costs memory, never a
# build: names it gives that no longer exist are passed over.
include(CheckLinkerFlag)
include(CheckCXXSourceRuns)

# Every object has a section per function, so that the link can place functions one by one.
add_compile_options(-ffunction-sections)

set(tjr_start_code_list ${CMAKE_CURRENT_LIST_DIR}/start-code.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tjr_start_code_list})
set(tjr_start_code_script ${PROJECT_BINARY_DIR}/start-code.ld)
set(tjr_start_code_symbols ${PROJECT_BINARY_DIR}/start-code.symbols)

# The list as a linker script that the default one takes in (GNU ld and lld), and as a symbol order
# (the linkers that take one instead).
function(_tjr_write_start_code_orders script symbols)
  file(STRINGS ${tjr_start_code_list} entries REGEX "^[^#]")
  set(placed "")
  set(names "")
  foreach(entry IN LISTS entries)
    string(REPLACE " " ";" fields "${entry}")
    list(LENGTH fields field_count)
    if(field_count EQUAL 3)
      # FILE .text SYMBOL or ARCHIVE:MEMBER .text SYMBOL: a start file, or an archive member built without
      # a section per function.
      list(GET fields 0 member)
      list(GET fields 2 symbol)
      string(APPEND placed "    *${member}(.text)\n")
    else()
      string(APPEND placed "    *(${entry})\n")
      string(REGEX REPLACE "^\\.text\\.((unlikely|hot|startup)\\.)?" "" symbol "${entry}")
    endif()
    string(APPEND names "${symbol}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${script} @ONLY
       CONTENT "/* Generated from cmake/start-code.txt by cmake/StartCode.cmake: do not edit. */\nSECTIONS\n{\n  .text.start_code :\n  {\n${placed}  }\n}\nINSERT BEFORE .text;\n")
  file(CONFIGURE OUTPUT ${symbols} @ONLY CONTENT "${names}")
endfunction()
_tjr_write_start_code_orders(${tjr_start_code_script} ${tjr_start_code_symbols})

# Links `target` with its start's code in front, with packed relative relocations and with a link map
# (TARGET.map, which scripts/order-start-code reads), as far as the linker in use takes them. The C++
# runtime is linked in: only the parts the program uses are then mapped and relocated, which takes about
# 0.8 MB off its resident memory at start-up. Sanitizer builds keep the shared runtime, which the
# sanitizers' own runtime expects.
function(tjr_link_for_start target)
  if(NOT TJR_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  set(script ${tjr_start_code_script})
  set(symbols ${tjr_start_code_symbols})
  check_linker_flag(CXX "-Wl,-T,${script}" TJR_LINKER_TAKES_START_SCRIPT)
  if(TJR_LINKER_TAKES_START_SCRIPT)
    target_link_options(${target} PRIVATE "-Wl,-T,${script}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
  else()
    check_linker_flag(CXX "-Wl,--symbol-ordering-file=${symbols}" TJR_LINKER_TAKES_SYMBOL_ORDER)
    if(TJR_LINKER_TAKES_SYMBOL_ORDER)
      target_link_options(${target} PRIVATE "-Wl,--symbol-ordering-file=${symbols}")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${symbols})
    endif()
  endif()
  # Packed relocations are taken only where a program linked with them runs: some linkers pack them
  # without asking the C library's loader for the version that reads them, which then refuses the program,
  # and some only warn that they do not know them.
  set(CMAKE_REQUIRED_LINK_OPTIONS "-Wl,-z,pack-relative-relocs" "-Wl,--fatal-warnings")
  check_cxx_source_runs([[
    static const char* const words[] = {"packed", "relocations"}; // pointers the loader relocates
    int main() { return words[1][0] == 'r' ? 0 : 1; }
  ]] TJR_PACKED_RELOCATIONS_RUN)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(TJR_PACKED_RELOCATIONS_RUN)
    target_link_options(${target} PRIVATE "-Wl,-z,pack-relative-relocs")
  endif()
  target_link_options(${target} PRIVATE "-Wl,-Map=${PROJECT_BINARY_DIR}/${target}.map")
endfunction()
