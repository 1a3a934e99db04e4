# Warnings on for our own targets; third-party headers come in as SYSTEM includes.
# -Wnull-dereference is left out: with -O2, GCC 12 raises it inside libstdc++ string and
# stream code where no null can reach.
add_library(catcorp_warnings INTERFACE)
target_compile_options(catcorp_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused
                       -Woverloaded-virtual -Wformat=2)

# catcorp_poison_sdl(target): game and engine-layer targets may not include SDL.
function(catcorp_poison_sdl target)
  target_include_directories(${target} BEFORE PRIVATE ${CATCORP_POISON_SDL})
endfunction()

# catcorp_sources(var dir...): every .cpp below the given folders (new files are picked up
# on the next build without touching this file).
function(catcorp_sources var)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND found ${s})
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# catcorp_library(name SOURCES...): a static library that still builds while its folders are
# empty (a subsystem that has no code yet).
function(catcorp_library name)
  set(srcs ${ARGN})
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// ${name} has no sources yet.\n")
    endif()
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PRIVATE catcorp_warnings)
endfunction()

# catcorp_add_subdirs(dir...): add each folder that has a CMakeLists.txt.
macro(catcorp_add_subdirs)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endmacro()
