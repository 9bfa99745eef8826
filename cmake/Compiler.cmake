# Compiler flags, the compiler cache and the precompiled headers.

set(VARNOQUEST_OPTIMISATION "-O2 -DNDEBUG" CACHE STRING "Optimisation and debugging flags")
option(VARNOQUEST_SANITIZE "Build with ASan, UBSan and the standard library's assertions" OFF)

set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No path of the checkout may reach an object file, or checkouts could not share the compiler cache.
set(common_flags -std=c++20 -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers
  -Wno-missing-designated-field-initializers -fdebug-compilation-dir=.)
# std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
list(APPEND common_flags -Wno-deprecated-declarations)
separate_arguments(game_flags UNIX_COMMAND "${VARNOQUEST_OPTIMISATION}")
if(VARNOQUEST_SANITIZE)
  set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND game_flags ${sanitizer_flags} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
endif()
add_compile_options(${common_flags} -ffile-prefix-map=${PROJECT_SOURCE_DIR}=..)
add_link_options(-fuse-ld=lld)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles lists of system headers. CMake's own support would record the build folder in the result, so
# the text comes through standard input. The .sum file is what the compiler cache hashes in its place.
function(add_precompiled_header name)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE headers)
  set(compile cat ${headers} | ${CMAKE_CXX_COMPILER} ${common_flags} ${game_flags} -x c++-header -)
  add_custom_command(OUTPUT ${output} ${output}.sum
    COMMAND ${compile} -E -dD | sha256sum > ${output}.sum
    COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -o ${output}
    DEPENDS ${headers}
    DEPFILE ${output}.d
    COMMENT "Precompiling the ${name} headers")
  add_custom_target(${name}-headers DEPENDS ${output})
endfunction()

# Also gives the target the flags that the header was compiled with.
function(use_precompiled_header target name)
  set(header ${PROJECT_BINARY_DIR}/${name}.pch)
  target_compile_options(${target} PRIVATE ${game_flags} "SHELL:-include-pch ${name}.pch")
  target_link_options(${target} PRIVATE ${sanitizer_flags})
  get_target_property(sources ${target} SOURCES)
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${header})
  add_dependencies(${target} ${name}-headers)
endfunction()
