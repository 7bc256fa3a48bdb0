# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# thread model, which std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELTON_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELTON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTON_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot only; programs (the
# generators run at build time) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VELTON_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
