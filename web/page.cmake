# The page's own build, with emscripten's toolchain (started by web/CMakeLists.txt): the
# screen, shell, games and app libraries as the desktop has them, the page's backend and
# glyph atlas instead of the window and the fonts, and the page's files in one folder.
#   TESSARO_ATLAS      the glyph atlas the desktop build rendered
#   TESSARO_LOCALE     the compiled catalogues, as <code>/LC_MESSAGES/tessaro.mo
#   TESSARO_ICONS      a folder with icon-192.png and icon-512.png
#   TESSARO_PAGE_DIR   where the page goes
foreach(var TESSARO_ATLAS TESSARO_LOCALE TESSARO_ICONS TESSARO_PAGE_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "the page's build needs ${var}: build it with the desktop build's target `web`")
  endif()
endforeach()

# The program throws ProgramExit on exit; ASYNCIFY unwinds through the calls that may throw.
set(TESSARO_WEB_FLAGS -fexceptions)

function(tessaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;EXTERNAL" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TESSARO_WARNINGS} ${TESSARO_WEB_FLAGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

tessaro_add_layers()

add_executable(tessaro app/web_main.cpp)
set_target_properties(tessaro PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TESSARO_PAGE_DIR})
target_compile_options(tessaro PRIVATE ${TESSARO_WARNINGS} ${TESSARO_WEB_FLAGS})
target_link_libraries(tessaro PRIVATE tessaro_app)
set(page_js ${PROJECT_SOURCE_DIR}/web/page.js)
# -DTESSARO_WEB_DEBUG=ON: emscripten's own checks and names in stack traces.
if(TESSARO_WEB_DEBUG)
  target_link_options(tessaro PRIVATE -sASSERTIONS=2 -g2)
endif()
# What a program in the page links with: the page's script around it and the glyph atlas.
set(page_link_options ${TESSARO_WEB_FLAGS}
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "SHELL:--pre-js ${page_js}"
  "SHELL:--embed-file ${TESSARO_ATLAS}@/tessaro/glyphs.atlas")
target_link_options(tessaro PRIVATE ${page_link_options} "SHELL:--embed-file ${TESSARO_LOCALE}@/tessaro/locale")
set_property(TARGET tessaro APPEND PROPERTY LINK_DEPENDS ${page_js} ${TESSARO_ATLAS})

# The page's other files; the service worker lists them all, with a version that changes
# whenever one of them does.
set(page_files index.html manifest.webmanifest)
set(page_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${TESSARO_PAGE_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${f} ${TESSARO_PAGE_DIR}/${f}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${f})
  list(APPEND page_outputs ${TESSARO_PAGE_DIR}/${f})
endforeach()
foreach(size 192 512)
  add_custom_command(OUTPUT ${TESSARO_PAGE_DIR}/icon-${size}.png
    COMMAND ${CMAKE_COMMAND} -E copy ${TESSARO_ICONS}/icon-${size}.png ${TESSARO_PAGE_DIR}/icon-${size}.png
    DEPENDS ${TESSARO_ICONS}/icon-${size}.png)
  list(APPEND page_outputs ${TESSARO_PAGE_DIR}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${TESSARO_PAGE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${TESSARO_PAGE_DIR} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/sw.js.in
    -P ${PROJECT_SOURCE_DIR}/web/service_worker.cmake
  DEPENDS tessaro ${page_outputs} ${PROJECT_SOURCE_DIR}/web/sw.js.in ${PROJECT_SOURCE_DIR}/web/service_worker.cmake)
add_custom_target(page ALL DEPENDS ${TESSARO_PAGE_DIR}/sw.js)

# The present benchmark's page (bench/web_present.cpp, run by bench/web_bench.mjs): the
# page's backend and script, the page's own index.html around another program.
set(bench_dir ${CMAKE_BINARY_DIR}/bench-page)
add_executable(tessaro_present_bench ${PROJECT_SOURCE_DIR}/bench/web_present.cpp)
set_target_properties(tessaro_present_bench PROPERTIES OUTPUT_NAME web_present SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${bench_dir})
target_compile_options(tessaro_present_bench PRIVATE ${TESSARO_WARNINGS} ${TESSARO_WEB_FLAGS})
target_link_libraries(tessaro_present_bench PRIVATE tessaro_screen)
# --profiling-funcs: the functions named in the browser's profiler.
target_link_options(tessaro_present_bench PRIVATE ${page_link_options} --profiling-funcs)
set_property(TARGET tessaro_present_bench APPEND PROPERTY LINK_DEPENDS ${page_js} ${TESSARO_ATLAS})
file(READ ${PROJECT_SOURCE_DIR}/web/index.html bench_html)
string(REPLACE "tessaro.js" "web_present.js" bench_html "${bench_html}")
file(WRITE ${bench_dir}/index.html "${bench_html}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/index.html)
