# Boost.Multiprecision for the software extended type: header-only, so the same headers
# serve a native and a cross build. A cross compiler must not see the build machine's
# /usr/include as a whole (its C library headers are for another target), so the boost
# folder alone is offered through a link in the build tree.
find_path(KEL_BOOST_INCLUDE_DIR boost/multiprecision/cpp_bin_float.hpp
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT KEL_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR "Boost.Multiprecision not found: install libboost1.81-dev (make deps)")
endif()
file(STRINGS "${KEL_BOOST_INCLUDE_DIR}/boost/version.hpp" kel_boost_version_line
     REGEX "^#define BOOST_VERSION [0-9]+")
string(REGEX MATCH "[0-9]+$" kel_boost_version "${kel_boost_version_line}")
if(kel_boost_version LESS 108100)
  message(FATAL_ERROR "Boost ${kel_boost_version} found; the software extended type needs "
                      "1.81 or later (libboost1.81-dev, make deps)")
endif()

set(kel_boost_link_dir "${CMAKE_BINARY_DIR}/boost-include")
file(MAKE_DIRECTORY "${kel_boost_link_dir}")
file(CREATE_LINK "${KEL_BOOST_INCLUDE_DIR}/boost" "${kel_boost_link_dir}/boost" SYMBOLIC)
add_library(kel_boost_headers INTERFACE)
target_include_directories(kel_boost_headers SYSTEM INTERFACE "${kel_boost_link_dir}")
