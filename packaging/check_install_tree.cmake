# Installs the build into DEST (as DESTDIR, prefix /usr) and checks that every
# file a Linux desktop expects is there.
file(REMOVE_RECURSE ${DEST})
set(ENV{DESTDIR} ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
set(expected
  usr/bin/qvn
  usr/bin/qvn-cli
  usr/share/applications/org.quorvane.Quorvane.desktop
  usr/share/mime/packages/org.quorvane.Quorvane.xml
  usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg
  usr/share/icons/hicolor/48x48/apps/org.quorvane.Quorvane.png
  usr/share/man/man1/qvn.1
  usr/share/man/man1/qvn-cli.1)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${DEST}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${DEST} ${DEST}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed tree differs:\n  got ${installed}\n  expected ${expected}")
endif()
