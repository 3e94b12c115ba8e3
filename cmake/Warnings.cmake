# Compiler warnings as an interface target that every target links.
option(TTT_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_library(ttt_warnings INTERFACE)
target_compile_options(ttt_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow
    $<$<BOOL:${TTT_WARNINGS_AS_ERRORS}>:-Werror>)
