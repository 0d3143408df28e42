# Project-wide compile settings, applied per target.
#
# The figures depend on extended arithmetic rounded to nearest after every operation:
# nothing here may enable -ffast-math or change long double (-mlong-double-64/128).
function(kel_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -fno-fast-math)
  if(KEL_BUILD_FUZZERS)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(KEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                             -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
