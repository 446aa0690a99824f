# What `cmake --install` puts under its prefix, and the Debian package that `cpack -G DEB` makes of it
# in a Release build (README, "The Debian package"):
#   bin/tallyjar                       the launcher: Tallyjar on the user's own data folder
#   bin/tjr-export                     the export tool, when the project has one
#   lib/tallyjar/tjr, TJR.HLP          the program with its help beside it, where it looks for it
#   lib/tallyjar/diskette/             the distribution folder, for a family that wants the classic
#   share/tallyjar/diskette            install (programs belong under lib/; share/ points there)
#   share/applications/tallyjar.desktop, share/icons/hicolor/*/apps/tallyjar.*   the desktop launcher
#   share/doc/tallyjar/                copyright and changelog
#   share/man/man1/tallyjar.1.gz       the launcher's manual page (and tjr-export.1.gz, the export's)
#   share/lintian/overrides/tallyjar   why lintian's one complaint does not apply
set(package_sources ${PROJECT_SOURCE_DIR}/packaging)
set(program_dir lib/tallyjar)

install(TARGETS tjr RUNTIME DESTINATION ${program_dir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/TJR.HLP DESTINATION ${program_dir})
install(PROGRAMS ${package_sources}/tallyjar DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/diskette/ DESTINATION ${program_dir}/diskette USE_SOURCE_PERMISSIONS)
# The diskette's programs are copies of the built ones, which only the installed targets are stripped of.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  foreach(program TJR.EXE INSTALL.EXE)
    execute_process(COMMAND ${CMAKE_STRIP} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}/diskette/\${program}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")
install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/tallyjar)
  file(CREATE_LINK ../../${program_dir}/diskette \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/tallyjar/diskette
       SYMBOLIC)")

install(FILES ${package_sources}/tallyjar.desktop DESTINATION share/applications)
foreach(size 48 128 256)
  install(FILES ${package_sources}/icons/${size}/tallyjar.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${package_sources}/icons/tallyjar.svg DESTINATION share/icons/hicolor/scalable/apps)

# Debian keeps a package's changelog and manual pages compressed, with no time stamp inside, so that
# builds repeat: the compressed copy of a file of packaging/, made by the target of the same name.
function(package_gzipped name out)
  set(output ${PROJECT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -n -9 -c ${package_sources}/${name} > ${output}
    DEPENDS ${package_sources}/${name})
  add_custom_target(package-${name} ALL DEPENDS ${output})
  set(${out} ${output} PARENT_SCOPE)
endfunction()
package_gzipped(changelog changelog)
package_gzipped(tallyjar.1 manual)
install(FILES ${package_sources}/copyright ${changelog} DESTINATION share/doc/tallyjar)
install(FILES ${manual} DESTINATION share/man/man1)

set(CPACK_PACKAGE_NAME tallyjar)
set(CPACK_PACKAGE_VENDOR "Tallyjar developers")
set(CPACK_PACKAGE_CONTACT "Tallyjar developers <tallyjar@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tallyjar_<version>_<arch>.deb, the architecture from dpkg
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "pretend bank accounts for children
Tallyjar keeps pretend bank accounts for up to six children: a check
register per child with running balances, memorized transactions that
enter themselves when due, savings goals with a graph of the year ahead
and a printed one-page report. A parent is the supervisor, and each
child's account can have a password of its own.")
# The libraries from dpkg-shlibdeps, and the printer's font, which the program loads by its path (the
# screen's fonts are baked into the program when it is built). cairo and FreeType are named too: the
# printer, embedded in the program, links them and is loaded at the first print, where dpkg-shlibdeps,
# reading the program's own dependencies, does not see them; so is libpng, loaded at its first use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcairo2 (>= 1.16.0), libfreetype6, libpng16-16")
# libcups is loaded only when a report is printed through CUPS, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcups2")
include(CPack)

# Everything the package holds that a build makes (cpack itself builds nothing).
add_custom_target(package-files)
add_dependencies(package-files tjr diskette package-changelog package-tallyjar.1)
# The export tool and its manual page.
if(TARGET tjr-export)
  install(TARGETS tjr-export RUNTIME DESTINATION bin)
  package_gzipped(tjr-export.1 export_manual)
  install(FILES ${export_manual} DESTINATION share/man/man1)
  add_dependencies(package-files tjr-export package-tjr-export.1)
endif()
