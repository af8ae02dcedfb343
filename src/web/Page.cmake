# The web page (WebAssembly build only): the game on a canvas, and the site around it, built into
# build-web/site: the page, its script, the game's module, the fonts, the icons, the manifest and the
# service worker. Everything is first built under its plain name into build-web/site-files, then
# written into the site under a name made from its content (SiteNames.cmake).

# DejaVu Sans, cut down to the letters the game writes: ASCII, Latin-1 and Latin Extended-A (the
# Hungarian letters), general punctuation, arrows, technical symbols, geometric shapes and the tick.
set(font_letters "U+0020-007E,U+00A0-00FF,U+0100-017F,U+2000-206F,U+2190-21FF,U+2300-23FF,U+25A0-25FF,U+2713")
set(HANGMAN_PYTHON /usr/bin/python3 CACHE FILEPATH "Debian's Python, with fontTools and brotli")
set(HANGMAN_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is installed")

# The faces' advance widths, for measuring text without asking the browser.
set(font_advances ${PROJECT_BINARY_DIR}/generated/FontAdvances.cpp)
add_custom_command(OUTPUT ${font_advances}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${HANGMAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/FontAdvances.py ${HANGMAN_FONT_DIR}/DejaVuSans.ttf
          ${HANGMAN_FONT_DIR}/DejaVuSans-Bold.ttf ${font_letters} ${font_advances}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/FontAdvances.py ${HANGMAN_FONT_DIR}/DejaVuSans.ttf
          ${HANGMAN_FONT_DIR}/DejaVuSans-Bold.ttf
  COMMENT "Reading the advance widths of the page's fonts")

hangman_library(web
  SOURCES web/PageOptions.cpp web/PageClock.cpp web/CanvasMeasure.cpp web/CanvasPainter.cpp web/WebAudio.cpp
          web/MirrorMessage.cpp web/Mirror.cpp web/Page.cpp web/LocalStorage.cpp ${font_advances}
  USES ${web_uses})

set(HANGMAN_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(HANGMAN_SITE_FILES_DIR ${PROJECT_BINARY_DIR}/site-files)
file(MAKE_DIRECTORY ${HANGMAN_SITE_FILES_DIR})
set(HANGMAN_ICONS_PROGRAM ${PROJECT_SOURCE_DIR}/build/hangman-icons CACHE FILEPATH
    "The desktop build's hangman-icons, which draws the page's icons")
set(HANGMAN_PAGE_OPTIMIZE "-Os;-flto" CACHE STRING "How the page's module is optimised when it is linked")

add_executable(hangman-page web/PageMain.cpp)
target_include_directories(hangman-page PRIVATE ${PROJECT_BINARY_DIR}/layers/web)
target_link_libraries(hangman-page PRIVATE hangman_web hangman_warnings)
set_target_properties(hangman-page PROPERTIES OUTPUT_NAME game RUNTIME_OUTPUT_DIRECTORY ${HANGMAN_SITE_FILES_DIR})
target_link_options(hangman-page PRIVATE ${HANGMAN_PAGE_OPTIMIZE} -lembind --no-entry -sENVIRONMENT=web
                    -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sINCOMING_MODULE_JS_API=[onRuntimeInitialized,onAbort,print,printErr,onGameError,instantiateWasm])

set(site_sources index.html page.js mirror.js manifest.webmanifest)
set(site_outputs "")
foreach(file IN LISTS site_sources)
  add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/site/${file} ${HANGMAN_SITE_FILES_DIR}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/site/${file})
  list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/${file})
endforeach()

# The first frame of a first visit, recorded from the game's own module on the screens most phones show
# the page on (CSS pixels at their pixel ratio), for the page to paint while the module loads.
# 447x806@1 is WebKitGTK's MiniBrowser at its narrowest, where the browser tests run WebKit.
set(HANGMAN_FIRST_FRAME_SCREENS
    "390x844@3;393x852@3;430x932@3;375x812@3;414x896@2;360x800@3;447x806@1"
    CACHE STRING "The screens the page's first frame is recorded for")
find_program(HANGMAN_NODE NAMES node nodejs REQUIRED)
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/first-frames.js
  COMMAND ${HANGMAN_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/RecordFirstFrames.mjs $<TARGET_FILE:hangman-page>
          ${HANGMAN_SITE_FILES_DIR}/game.wasm ${HANGMAN_SITE_FILES_DIR}/first-frames.js ${HANGMAN_FIRST_FRAME_SCREENS}
  DEPENDS hangman-page ${CMAKE_CURRENT_SOURCE_DIR}/web/RecordFirstFrames.mjs
  COMMENT "Recording the page's first frame")
list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/first-frames.js)

# The fonts themselves, cut down to those letters.
foreach(face IN ITEMS DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/${face}.woff2
    COMMAND ${HANGMAN_PYTHON} -m fontTools.subset ${HANGMAN_FONT_DIR}/${face}.ttf --unicodes=${font_letters}
            --flavor=woff2 --no-hinting --output-file=${HANGMAN_SITE_FILES_DIR}/${face}.woff2
    DEPENDS ${HANGMAN_FONT_DIR}/${face}.ttf COMMENT "Cutting ${face} down for the page")
  list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/${face}.woff2)
endforeach()

set(icons ${HANGMAN_SITE_FILES_DIR}/icon-192.png ${HANGMAN_SITE_FILES_DIR}/icon-512.png ${HANGMAN_SITE_FILES_DIR}/icon-maskable-512.png)
add_custom_command(OUTPUT ${icons}
  COMMAND ${HANGMAN_ICONS_PROGRAM} ${HANGMAN_SITE_FILES_DIR}
  DEPENDS ${HANGMAN_ICONS_PROGRAM} COMMENT "Drawing the page's icons")
list(APPEND site_outputs ${icons})

add_custom_command(OUTPUT ${HANGMAN_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DFROM=${HANGMAN_SITE_FILES_DIR} -DTO=${HANGMAN_SITE_DIR}
          -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/site/sw.js.in -P ${CMAKE_CURRENT_SOURCE_DIR}/web/SiteNames.cmake
  DEPENDS ${site_outputs} hangman-page ${CMAKE_CURRENT_SOURCE_DIR}/web/site/sw.js.in
          ${CMAKE_CURRENT_SOURCE_DIR}/web/SiteNames.cmake
  COMMENT "Naming the site's files after their content")
add_custom_target(site ALL DEPENDS ${HANGMAN_SITE_DIR}/sw.js ${site_outputs})
