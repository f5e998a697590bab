# The tag that the programs' modules carry in the names of their entry
# points (src/platform/module_tag.h.in). A module is called through C++
# types that the program and the module must agree on; one left over from
# another version, or built from other headers, does not have the entry
# point the program asks for, so it is refused and its entry point never
# called. (Loading it, to look, still runs its static initialisers.)
#
# The tag is the project's version and a hash of the headers the entry
# points are declared in, with every header of ours they include. CMake
# runs again when one of them changes, so the tag follows them.

# Quoted includes that name no file of ours: the tag's own header, written
# here.
set(VHR_GENERATED_INCLUDES platform/module_tag.h)

# Appends to out_var each header of ours that header includes, directly or
# through others: quoted includes, looked up as the compiler does (the
# including file's folder, then the include roots). One not found stops the
# configuration, as a header left out of the hash would leave the tag
# unchanged when it changes.
function(vhr_included_headers header out_var)
  set(seen ${${out_var}})
  set(pending ${header})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    file(STRINGS ${current} lines REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(included IN_LIST VHR_GENERATED_INCLUDES)
        continue()
      endif()
      get_filename_component(folder ${current} DIRECTORY)
      set(found)
      foreach(root ${folder} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
        if(EXISTS ${root}/${included})
          get_filename_component(found ${root}/${included} ABSOLUTE)
          break()
        endif()
      endforeach()
      if(NOT found)
        message(FATAL_ERROR "${current} includes \"${included}\", which is not found")
      endif()
      list(APPEND pending ${found})
    endforeach()
  endwhile()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# Writes module_tag.h into generated_dir for the entry headers given.
function(vhr_write_module_tag generated_dir)
  set(headers)
  foreach(entry_header ${ARGN})
    vhr_included_headers(${entry_header} headers)
  endforeach()
  list(SORT headers)
  set(contents "")
  foreach(header IN LISTS headers)
    file(READ ${header} text)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
    string(APPEND contents "${name}\n${text}")
  endforeach()
  string(SHA256 hash "${contents}")
  string(SUBSTRING ${hash} 0 16 hash)
  string(REPLACE "." "_" version ${PROJECT_VERSION})
  set(VHR_MODULE_TAG "${version}_${hash}")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  configure_file(${PROJECT_SOURCE_DIR}/src/platform/module_tag.h.in ${generated_dir}/module_tag.h
                 @ONLY)
endfunction()
