# qv_give_tests_own_home(): every test added so far in the calling directory
# runs with HOME and the XDG folders in a folder of its own in the build tree,
# so tools that keep settings or caches never touch the user's. (Test programs
# make a temporary HOME themselves: tests/support/temp_home.)
function(qv_give_tests_own_home)
  get_property(names DIRECTORY PROPERTY TESTS)
  foreach(name IN LISTS names)
    string(MAKE_C_IDENTIFIER "${name}" folder)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/test-home/${folder})
    file(MAKE_DIRECTORY ${home})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
      "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_CACHE_HOME=${home}/.cache"
      "XDG_DATA_HOME=${home}/.local/share" "XDG_STATE_HOME=${home}/.local/state")
  endforeach()
endfunction()
