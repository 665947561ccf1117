# The table of the lazy link's entries, derived by scripts/lazy-functions.

# The shared libraries of the runtime, whose functions stay ordinary calls:
# those the program loads at start (the C library, its math library, the
# loader, and the sanitizers' when they are on) and the C++ runtime, which it
# links in.
function(tessocli_compiler_files variable)
  set(files)
  foreach(name IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} finds no ${name}, which the lazy link needs to tell the runtime's functions")
    endif()
    list(APPEND files ${path})
  endforeach()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
set(start_names libc.so.6 libm.so.6 ld-linux-x86-64.so.2)
if(TESSOCLI_SANITIZE OR TESSOCLI_FUZZ)
  list(APPEND start_names libasan.so libubsan.so)
endif()
tessocli_compiler_files(TESSOCLI_START_LIBRARIES ${start_names})

tessocli_compiler_files(TESSOCLI_RUNTIME_LIBRARIES libstdc++.so.6 libgcc_s.so.1)
list(APPEND TESSOCLI_RUNTIME_LIBRARIES ${TESSOCLI_START_LIBRARIES})

# The file of an imported library, whichever configuration it names.
function(tessocli_imported_file variable target)
  get_target_property(file ${target} IMPORTED_LOCATION)
  if(NOT file)
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    if(configurations)
      list(GET configurations 0 configuration)
      get_target_property(file ${target} IMPORTED_LOCATION_${configuration})
    endif()
  endif()
  set(${variable} ${file} PARENT_SCOPE)
endfunction()
tessocli_imported_file(TESSOCLI_CURL_SHARED CURL::libcurl)

# Adds to `archives` and `shared` the static and shared libraries `item`
# links, itself and through what it links.
function(tessocli_linked_files item)
  if(item MATCHES "^\\$<|^-" OR item IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${item})
  if(TARGET ${item})
    get_target_property(type ${item} TYPE)
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      tessocli_imported_file(file ${item})
      if(file)
        tessocli_linked_files(${file})
      endif()
    elseif(type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives $<TARGET_FILE:${item}>)
      list(APPEND archive_targets ${item})
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${item} LINK_LIBRARIES)
      list(APPEND links ${own})
    endif()
    foreach(link IN LISTS links)
      if(link)
        tessocli_linked_files(${link})
      endif()
    endforeach()
  elseif(item MATCHES "\\.a$")
    list(APPEND archives ${item})
  elseif(item MATCHES "\\.so(\\.[0-9.]*)?$")
    list(APPEND shared ${item})
  endif()
  set(seen ${seen} PARENT_SCOPE)
  set(archives ${archives} PARENT_SCOPE)
  set(archive_targets ${archive_targets} PARENT_SCOPE)
  set(shared ${shared} PARENT_SCOPE)
endfunction()

# tessocli_derive_lazy_functions(<output> <binder> <target>...): the table for
# the libcurl archive and every archive the targets link; the binder's object
# library holds the program's stand-ins for data of a library. Every file the
# script reads is an input through the depfile it writes: the archives found
# by path (yaml-cpp's, Boost.URL's), which no target here stands for, and the
# shared libraries, libcurl's among them, each also at its SONAME: an upgrade
# of an archive, or one that changes a SONAME, derives the table again
# instead of leaving a name the program cannot open. The archives the build
# makes are named here as well, so that they are made first.
function(tessocli_derive_lazy_functions output binder)
  set(seen)
  set(archives ${TESSOCLI_CURL_ARCHIVE})
  set(archive_targets)
  set(shared)
  foreach(target IN LISTS binder ARGN)
    tessocli_linked_files(${target})
  endforeach()
  list(REMOVE_DUPLICATES shared)
  add_custom_command(OUTPUT ${output}
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/lazy-functions ${output} ${CMAKE_NM} ${CMAKE_READELF}
            -a ${archives} -o $<TARGET_OBJECTS:${binder}> -n ${TESSOCLI_CURL_SHARED} -s ${shared}
            -r ${TESSOCLI_RUNTIME_LIBRARIES} -d ${output}.d
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/lazy-functions ${TESSOCLI_CURL_ARCHIVE} ${archive_targets}
            $<TARGET_OBJECTS:${binder}>
    DEPFILE ${output}.d
    COMMENT "Deriving the lazy link's table from the installed libraries"
    VERBATIM)
endfunction()
