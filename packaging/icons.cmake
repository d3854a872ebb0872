# The icon: packaging/tessaro.svg is its source. Every size of the hicolor theme is rendered
# from it at build time, and the 64 px one is compiled into the program for its window.
find_program(TESSARO_RSVG_CONVERT rsvg-convert)
if(NOT TESSARO_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install the Debian package librsvg2-bin (scripts/setup.sh does)")
endif()

set(TESSARO_ICON_SOURCE ${PROJECT_SOURCE_DIR}/packaging/tessaro.svg)
set(TESSARO_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(TESSARO_ICON_PNGS)  # installed by packaging/CMakeLists.txt
foreach(size 16 24 32 48 64 128 256)
  set(dir ${TESSARO_ICON_DIR}/${size}x${size}/apps)
  add_custom_command(OUTPUT ${dir}/tessaro.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${TESSARO_RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/tessaro.png ${TESSARO_ICON_SOURCE}
    DEPENDS ${TESSARO_ICON_SOURCE}
    COMMENT "Rendering the ${size} px icon")
  list(APPEND TESSARO_ICON_PNGS ${dir}/tessaro.png)
endforeach()
add_custom_target(tessaro_icons ALL DEPENDS ${TESSARO_ICON_PNGS})

add_executable(tessaro_embed_icon ${PROJECT_SOURCE_DIR}/tools/embed_icon.cpp)
target_compile_options(tessaro_embed_icon PRIVATE ${TESSARO_WARNINGS})
target_link_libraries(tessaro_embed_icon PRIVATE PkgConfig::PNG)
set(TESSARO_WINDOW_ICON_SOURCE ${PROJECT_BINARY_DIR}/generated/window_icon.cpp)
add_custom_command(OUTPUT ${TESSARO_WINDOW_ICON_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND tessaro_embed_icon ${TESSARO_ICON_DIR}/64x64/apps/tessaro.png ${TESSARO_WINDOW_ICON_SOURCE}
  DEPENDS tessaro_embed_icon ${TESSARO_ICON_DIR}/64x64/apps/tessaro.png
  COMMENT "Compiling the window icon into the program")
