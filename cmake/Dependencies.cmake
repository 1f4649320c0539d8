# System libraries, all from the distribution's -dev packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h)
set(RECAST_LIBS)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib})
  if(NOT RECAST_${lib}_LIBRARY)
    message(FATAL_ERROR "lib${lib} not found: install the package librecast-dev")
  endif()
  list(APPEND RECAST_LIBS ${RECAST_${lib}_LIBRARY})
endforeach()
if(NOT RECAST_INCLUDE_DIR)
  message(FATAL_ERROR "recastnavigation/Recast.h not found: install the package librecast-dev")
endif()

find_path(STB_INCLUDE_DIR stb/stb_truetype.h)
find_path(GLM_INCLUDE_DIR glm/glm.hpp)
find_path(HTTPLIB_INCLUDE_DIR httplib.h)
foreach(dep STB GLM HTTPLIB)
  if(NOT ${dep}_INCLUDE_DIR)
    message(FATAL_ERROR "${dep} headers not found: run scripts/install-deps")
  endif()
endforeach()

add_library(velkrin::glm INTERFACE IMPORTED)
target_include_directories(velkrin::glm SYSTEM INTERFACE ${GLM_INCLUDE_DIR})
target_compile_definitions(velkrin::glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

add_library(velkrin::json INTERFACE IMPORTED)
target_link_libraries(velkrin::json INTERFACE nlohmann_json::nlohmann_json)

# Everything the platform's own .cpp files may see; nothing above the platform links it.
add_library(velkrin::thirdparty INTERFACE IMPORTED)
target_include_directories(velkrin::thirdparty SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}
    ${RECAST_INCLUDE_DIR}/recastnavigation ${STB_INCLUDE_DIR}/stb ${HTTPLIB_INCLUDE_DIR})
target_link_libraries(velkrin::thirdparty INTERFACE PkgConfig::SDL2 PkgConfig::EPOXY
    PkgConfig::BULLET SQLite::SQLite3 nlohmann_json::nlohmann_json ${RECAST_LIBS}
    Threads::Threads)

# cpp-httplib: the distribution ships it as a compiled library (with OpenSSL, so https
# works) whose pkg-config file carries the definitions it was built with; a header-only
# copy without one gives http only.
pkg_check_modules(CPPHTTPLIB IMPORTED_TARGET cpp-httplib)
if(CPPHTTPLIB_FOUND)
  target_link_libraries(velkrin::thirdparty INTERFACE PkgConfig::CPPHTTPLIB)
else()
  message(STATUS "cpp-httplib has no pkg-config file: using the header alone, http only")
endif()
