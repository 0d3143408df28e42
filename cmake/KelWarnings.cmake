# Project-wide compile settings, applied per target.
#
# The figures depend on x87 extended arithmetic with round-to-nearest: nothing here may
# enable -ffast-math, -mpc64 or -mlong-double-64/128.
function(kel_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -fno-fast-math)
  if(KEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                             -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
