# Installing both programs with their launchers and icons, and packaging them as a .deb:
#   cmake --install <build dir> [--prefix <dir>]
#   cd <build dir> && cpack -G DEB
include(GNUInstallDirs)

# A launcher and an icon go with each program that this build makes, never without it.
foreach(program IN ITEMS neuronlab bptrainer)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${program}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()
endforeach()

# Catches a renamed program target, which the guard above would silently leave out.
add_test(NAME desktop_install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${CMAKE_BINARY_DIR}/desktop-install-check
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)

set(CPACK_PACKAGE_NAME "neuron-teaching")
if(PROJECT_VERSION)
  set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
else()
  set(CPACK_PACKAGE_VERSION "0.1.0")
endif()
set(CPACK_PACKAGE_VENDOR "Seed 5b2770f3 maintainers")
set(CPACK_PACKAGE_CONTACT "Seed 5b2770f3 maintainers <maintainers@users.noreply.c-seed-5b2770f3.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Teaching programs for artificial neurons and backpropagation")
set(CPACK_PACKAGE_DESCRIPTION
  "Two small desktop programs, in Romanian, for teaching how artificial neurons and small networks work.
neuronlab shows a neuron with one input, a neuron with two inputs and a 1-2-1 network, with sliders for
inputs, weights and thresholds and charts of the identity, hyperbolic tangent and logistic sigmoid
transfer functions. bptrainer trains a 2-N-1 network with backpropagation on AND, OR or XOR and draws
the error of every training cycle.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps (from dpkg-dev) finds the Qt and C++ libraries the programs link. The X11 platform
# plugin and the fonts are loaded at run time, so no linker sees them: they are named here.
# The windows ask for Liberation Sans first.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation | fonts-liberation2")

include(CPack)
