# Fails the build when a file under src/ includes a folder above its own.
# The floors, lowest first; a folder may include itself and the folders before
# it, and a folder's qt/ part counts as the folder. A core file (outside qt/,
# the command-line tool and the program's main) includes no qt/ header. This list is the one place the order is written.
set(layers
  platform
  hardware
  model
  record
  acquisition
  display
  analysis
  calibration
  dynamic
  database
  static
  trend
  app
  cli
  main)

file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
set(offenders "")
foreach(f IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${f}")
  list(FIND layers "${folder}" own)
  if(own EQUAL -1)
    list(APPEND offenders "${f}: the folder ${folder} has no place in cmake/check_layers.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" to "${target}")
    list(FIND layers "${to}" rank)
    if(rank GREATER own)
      list(APPEND offenders "${f} includes \"${target}\": ${to} sits above ${folder}")
    elseif(NOT f MATCHES "/qt/|^cli/|^main/" AND target MATCHES "/qt/")
      list(APPEND offenders "${f} includes \"${target}\": a core file includes no qt/ header")
    endif()
  endforeach()
endforeach()
if(offenders)
  string(REPLACE ";" "\n  " shown "${offenders}")
  message(FATAL_ERROR "Upward includes (floors, lowest first: ${layers}):\n  ${shown}")
endif()
