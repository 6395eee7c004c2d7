# Checks that the Debian changelog's newest entry and each AppStream file's newest release
# name the project's version, so that a new version is not packaged with old release notes.
#   cmake -DVERSION=<project version> -DSOURCE_DIR=<desktop folder> -P check_version.cmake
file(STRINGS "${SOURCE_DIR}/debian/changelog" first LIMIT_COUNT 1)
if(NOT first MATCHES "^neuron-teaching \\(${VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "debian/changelog begins with '${first}', not with version ${VERSION}-<revision>")
endif()
file(GLOB metainfo "${SOURCE_DIR}/metainfo/*.metainfo.xml")
foreach(file IN LISTS metainfo)
  file(READ "${file}" text)
  if(NOT text MATCHES "<releases>[ \n]*<release version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${file}: the newest release is '${CMAKE_MATCH_1}', not ${VERSION}")
  endif()
endforeach()
