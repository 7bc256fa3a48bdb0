# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake)
# and tested under Wine: the portable core, the Windows realisations of the
# platform facilities it reaches, and the portable tests.

# Everything links the GCC runtime, the C++ library and winpthreads
# statically, so a program is one file that needs only system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE WIN32_LEAN_AND_MEAN
                        NOMINMAX)

# Two header-only pieces come from Debian's own packages (JSON, the engine's
# declarations). They sit in /usr/include among the build machine's headers,
# which must stay out of a cross build, so each is reached through a link in
# a folder of its own.
set(VELTON_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir nlohmann vlc)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps-windows.sh")
  endif()
  file(MAKE_DIRECTORY ${VELTON_HOST_HEADERS})
  file(CREATE_LINK /usr/include/${dir} ${VELTON_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

set(VELTON_WINDOWS_AREAS base prefs media engine wave visualizer)
# The windowed areas, drawn through the GDI+ painter and the Win32 windows.
list(APPEND VELTON_WINDOWS_AREAS app render input)
# M_PI and its kin, which the drawing code uses, are extensions there.
add_compile_definitions(_USE_MATH_DEFINES)
set(VELTON_CORE_SOURCES)
foreach(area IN LISTS VELTON_WINDOWS_AREAS)
  file(GLOB area_sources CONFIGURE_DEPENDS src/${area}/*.cpp)
  list(APPEND VELTON_CORE_SOURCES ${area_sources})
endforeach()
file(GLOB win32_sources CONFIGURE_DEPENDS src/platform/*.cpp src/platform/win32/*.cpp)
list(APPEND VELTON_CORE_SOURCES ${win32_sources})

add_library(velton_core STATIC ${VELTON_CORE_SOURCES})
set_source_files_properties(src/visualizer/visual_fft.cpp PROPERTIES COMPILE_OPTIONS -O3)
target_include_directories(velton_core PUBLIC src)
target_include_directories(velton_core SYSTEM PUBLIC ${VELTON_HOST_HEADERS})
target_compile_definitions(velton_core PUBLIC VELTON_VERSION="${PROJECT_VERSION}")
target_link_libraries(velton_core PUBLIC ZLIB::ZLIB Threads::Threads bcrypt winhttp
                      msacm32 ole32)
# The windows and their drawing: GDI+, the window manager's frame attributes,
# dropped files and the shell.
target_link_libraries(velton_core PUBLIC gdiplus dwmapi shell32 user32 gdi32 shlwapi)

# The player itself: a GUI program (no console window), with its icon and
# version in the executable's resources; its art and manual beside it.
enable_language(RC)
set(VELTON_ICON_FILE ${CMAKE_BINARY_DIR}/velton.ico)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/velton.rc.in ${CMAKE_BINARY_DIR}/velton.rc @ONLY)
add_executable(velton WIN32 src/main.cpp ${CMAKE_BINARY_DIR}/velton.rc)
target_link_libraries(velton PRIVATE velton_core)
set_target_properties(velton PROPERTIES OUTPUT_NAME velton)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/velton.ico
                   COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/windows/png_to_ico.sh
                           ${CMAKE_SOURCE_DIR}/assets/icons/logo.png ${CMAKE_BINARY_DIR}/velton.ico
                   DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/logo.png
                           ${CMAKE_SOURCE_DIR}/packaging/windows/png_to_ico.sh
                   COMMENT "Wrapping the logo as the executable's icon")
set_source_files_properties(${CMAKE_BINARY_DIR}/velton.rc PROPERTIES
                            OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/velton.ico)
add_custom_target(velton_assets ALL
                  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets
                          ${CMAKE_BINARY_DIR}/assets
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different
                          ${CMAKE_SOURCE_DIR}/docs/README-JA.html ${CMAKE_BINARY_DIR}/README-JA.html)
add_dependencies(velton velton_assets)

# Tests (and their listing) run through Wine in the build's own prefix.
configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

if(VELTON_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()

# The gallery drawn through the GDI+ painter (run under Wine with the Linux
# build's art folder), to lay its pictures beside the Linux ones.
add_executable(velton_gallery tools/gallery.cpp tools/gallery_visualizer.cpp tools/gallery_cat.cpp)
target_include_directories(velton_gallery PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(velton_gallery PRIVATE velton_core)

# The desktop services, pictures and the instance channel: the access
# lists of the channel, the shell's dialogs and drops, WIC, and the
# certificate checks of a client with extra trusted certificates.
target_link_libraries(velton_core PUBLIC advapi32 shell32 comdlg32 windowscodecs uuid crypt32)
