# The protections Debian builds its own packages with: the flags of Debian's
# dpkg-buildflags with DEB_BUILD_MAINT_OPTIONS=hardening=+all (a strong stack protector,
# fortified C library calls, format checks, relocations read-only and bound at start).
# The program reads other programs' clipboards and the tools read users' files, so every
# build takes them but the sanitizer builds (asan, fuzz), whose instrumentation already
# checks more and which nobody installs, and a WebAssembly build, which has no such
# binaries. Applied to every target of the tree from here.
#
# The flags come from dpkg-buildflags itself where it is installed, so they follow the
# system's; its optimisation, debug and path-mapping flags are left to the build type.
set(kel_hardening_fallback_compile -Wdate-time -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                                   -Wformat -Werror=format-security)
set(kel_hardening_fallback_link -Wl,-z,relro -Wl,-z,now)

# A cross build asks for the flags of the machine it builds for.
set(kel_dpkg_host_arch)
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(kel_dpkg_host_arch DEB_HOST_ARCH=arm64)
endif()

function(kel_dpkg_buildflags variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${kel_dpkg_host_arch} ${KEL_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(KEL_SANITIZE OR KEL_BUILD_FUZZERS OR EMSCRIPTEN)
  return()
endif()
find_program(KEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(KEL_DPKG_BUILDFLAGS)
  kel_dpkg_buildflags(CPPFLAGS kel_hardening_preprocess)
  kel_dpkg_buildflags(CXXFLAGS kel_hardening_cxx)
  kel_dpkg_buildflags(LDFLAGS kel_hardening_link)
  set(kel_hardening_compile ${kel_hardening_preprocess} ${kel_hardening_cxx})
else()
  set(kel_hardening_compile ${kel_hardening_fallback_compile})
  set(kel_hardening_link ${kel_hardening_fallback_link})
endif()
list(REMOVE_DUPLICATES kel_hardening_compile)
message(STATUS "Hardening: ${kel_hardening_compile} ${kel_hardening_link}")
# Fortified calls need an optimising compile (glibc warns otherwise, an error under
# -Werror), so an unoptimised configuration goes without them.
set(kel_hardening_fortify ${kel_hardening_compile})
list(FILTER kel_hardening_fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER kel_hardening_compile EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
foreach(flag IN LISTS kel_hardening_fortify)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>")
endforeach()
add_compile_options(${kel_hardening_compile})
add_link_options(${kel_hardening_link})
