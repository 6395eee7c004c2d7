# Installs the build into a scratch prefix and checks that each launcher starts a program
# that was installed and names an icon that was installed, that each program has its manual
# page, and that its AppStream metadata launches it through its launcher.
#   cmake -DBUILD_DIR=<build dir> -DPREFIX=<scratch dir> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

# Each installed program starts and paints its first window, its charts' module
# found where it was installed.
foreach(program IN ITEMS neuronlab bptrainer)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen TK_QUIT_AFTER_FIRST_PAINT=1
                          "${PREFIX}/bin/${program}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed TIMEOUT 60)
  if(failed OR NOT out MATCHES "first paint" OR err MATCHES "cannot be drawn")
    message(FATAL_ERROR "${program}: the installed program does not start as it should:\n${out}${err}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
foreach(program IN ITEMS neuronlab bptrainer)
  set(launcher "${PREFIX}/share/applications/${program}.desktop")
  if(NOT EXISTS "${launcher}")
    message(FATAL_ERROR "${program}: no launcher installed")
  endif()
  file(STRINGS "${launcher}" exec REGEX "^Exec=")
  file(STRINGS "${launcher}" icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT EXISTS "${PREFIX}/bin/${exec}" OR IS_DIRECTORY "${PREFIX}/bin/${exec}")
    message(FATAL_ERROR "${program}: the launcher starts '${exec}', which is not in ${PREFIX}/bin")
  endif()
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg")
    message(FATAL_ERROR "${program}: the launcher's icon '${icon}' is not installed")
  endif()
  if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${launcher}" RESULT_VARIABLE invalid)
    if(invalid)
      message(FATAL_ERROR "${program}: desktop-file-validate rejects the launcher")
    endif()
  endif()
  if(NOT EXISTS "${PREFIX}/share/man/man1/${program}.1.gz")
    message(FATAL_ERROR "${program}: no manual page installed")
  endif()
  set(metainfo "${PREFIX}/share/metainfo/org.example.neuronlab.${program}.metainfo.xml")
  if(NOT EXISTS "${metainfo}")
    message(FATAL_ERROR "${program}: no AppStream metadata installed")
  endif()
  file(READ "${metainfo}" text)
  if(NOT text MATCHES "<launchable type=\"desktop-id\">${program}.desktop</launchable>"
     OR NOT text MATCHES "<binary>${exec}</binary>")
    message(FATAL_ERROR "${program}: the AppStream metadata names another launcher or program")
  endif()
  if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${metainfo}"
                    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE invalid)
    # Anything beyond the success line is a finding, even a pedantic one.
    string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*" "" findings "${report}")
    string(STRIP "${findings}" findings)
    if(invalid OR NOT findings STREQUAL "")
      message(FATAL_ERROR "${program}: appstreamcli finds fault with the metadata:\n${report}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
