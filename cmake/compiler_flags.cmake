# Warnings, sanitizers and fuzzing switches live here, in one place.
option(RWK_WERROR "Treat warnings as errors" OFF)
option(RWK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RWK_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

function(rwk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(RWK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The store's records are byte-packed file images, so their numbers sit at odd
# addresses. Code reads them by value (or through their bytes), never through a
# typed reference; the alignment check keeps it that way.
if(RWK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(RWK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
