# The standard headers that nearly every file needs are compiled once, here.
add_library(zirra_common STATIC ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_include_directories(zirra_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zirra_common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(zirra_common PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp>)

# Gives `target` every source file in and below `folder`.
function(zirra_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.cpp)
    target_link_libraries(${target} PUBLIC zirra_common)
    target_precompile_headers(${target} REUSE_FROM zirra_common)
endfunction()

# The library zirra_<folder>, standing on the libraries of the folders named after it.
function(zirra_library folder)
    add_library(zirra_${folder} STATIC)
    zirra_sources(zirra_${folder} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    list(TRANSFORM ARGN PREPEND zirra_)
    target_link_libraries(zirra_${folder} PUBLIC ${ARGN})
endfunction()

# The names of the folders directly inside `parent`.
function(zirra_subfolders result parent)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*/*.cpp)
    list(TRANSFORM files REPLACE "/.*" "")
    list(REMOVE_DUPLICATES files)
    set(${result} ${files} PARENT_SCOPE)
endfunction()
