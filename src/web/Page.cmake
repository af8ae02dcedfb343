# SPDX-License-Identifier: MIT
# The web page (WebAssembly build only): the game on a canvas, and the site around it, built into
# build-web/site: the page, its script, the game's module, the fonts, the icons, the manifest and the
# service worker. Everything is first built under its plain name into build-web/site-files, then
# written into the site under a name made from its content (SiteNames.cmake).

# DejaVu Sans, cut down to the characters the game draws, as the desktop build's hangman-characters
# lists them from the game's own texts.
set(HANGMAN_CHARACTERS_PROGRAM ${PROJECT_SOURCE_DIR}/build/hangman-characters CACHE FILEPATH
    "The desktop build's hangman-characters, which prints every character the game draws")
set(font_letters ${PROJECT_BINARY_DIR}/generated/drawn-characters.txt)
add_custom_command(OUTPUT ${font_letters}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${HANGMAN_CHARACTERS_PROGRAM} > ${font_letters}
  DEPENDS ${HANGMAN_CHARACTERS_PROGRAM} COMMENT "Listing the characters the game draws")
set(HANGMAN_PYTHON /usr/bin/python3 CACHE FILEPATH "Debian's Python, with fontTools and brotli")
set(HANGMAN_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is installed")

# The faces' advance widths, for measuring text without asking the browser.
set(font_advances ${PROJECT_BINARY_DIR}/generated/FontAdvances.cpp)
add_custom_command(OUTPUT ${font_advances}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${HANGMAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/FontAdvances.py ${HANGMAN_FONT_DIR}/DejaVuSans.ttf
          ${HANGMAN_FONT_DIR}/DejaVuSans-Bold.ttf ${font_letters} ${font_advances}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/FontAdvances.py ${HANGMAN_FONT_DIR}/DejaVuSans.ttf
          ${HANGMAN_FONT_DIR}/DejaVuSans-Bold.ttf ${font_letters}
  COMMENT "Reading the advance widths of the page's fonts")

hangman_library(web
  SOURCES web/PageOptions.cpp web/PageClock.cpp web/CanvasMeasure.cpp web/CanvasPainter.cpp web/WebAudio.cpp
          web/MirrorMessage.cpp web/Mirror.cpp web/Page.cpp web/PageEvents.cpp web/LocalStorage.cpp web/ScriptText.cpp
          ${font_advances}
  USES ${web_uses})
# Where the page keeps the player's state in local storage: the module reads and writes it there, and
# the page's head looks for it before the module runs.
set(HANGMAN_STORAGE_KEY hangman.state)
target_compile_definitions(hangman_web PRIVATE HANGMAN_STORAGE_KEY="${HANGMAN_STORAGE_KEY}"
                                               HANGMAN_VERSION="${PROJECT_VERSION}")

set(HANGMAN_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(HANGMAN_SITE_FILES_DIR ${PROJECT_BINARY_DIR}/site-files)
file(MAKE_DIRECTORY ${HANGMAN_SITE_FILES_DIR})
set(HANGMAN_ICONS_PROGRAM ${PROJECT_SOURCE_DIR}/build/hangman-icons CACHE FILEPATH
    "The desktop build's hangman-icons, which draws the page's icons")
find_program(HANGMAN_ZOPFLIPNG zopflipng REQUIRED)
find_program(HANGMAN_ZOPFLI zopfli REQUIRED)
set(HANGMAN_PAGE_OPTIMIZE "-Os;-flto" CACHE STRING "How the page's module is optimised when it is linked")

add_executable(hangman-page web/PageMain.cpp)
target_include_directories(hangman-page PRIVATE ${PROJECT_BINARY_DIR}/layers/web)
target_link_libraries(hangman-page PRIVATE hangman_web hangman_warnings)
set(linked_dir ${PROJECT_BINARY_DIR}/page-linked)
set_target_properties(hangman-page PROPERTIES OUTPUT_NAME game RUNTIME_OUTPUT_DIRECTORY ${linked_dir})
# Every browser the page plays in has TextDecoder. WebKitGTK traps with an out-of-bounds access when the
# memory grows while the sounds are rendered (whichever the allocator), so the memory starts large enough
# that a game need not grow it (untouched pages cost a phone nothing); emmalloc is the smaller allocator.
# The functions on Module that the page's script calls are the interface file's, over the module's plain
# exported functions; it comes ahead of the runtime, which may start before the script's end.
set(module_interface ${CMAKE_CURRENT_SOURCE_DIR}/web/ModuleInterface.js)
target_link_options(hangman-page PRIVATE ${HANGMAN_PAGE_OPTIMIZE} --no-entry -sENVIRONMENT=web
                    -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTEXTDECODER=2
                    -sMALLOC=emmalloc -sEXPORTED_FUNCTIONS=[_malloc,_free]
                    -sINCOMING_MODULE_JS_API=[onRuntimeInitialized,onAbort,print,printErr,onGameError,instantiateWasm]
                    --pre-js ${module_interface})
set_property(TARGET hangman-page APPEND PROPERTY LINK_DEPENDS ${module_interface})

set(site_outputs ${HANGMAN_SITE_FILES_DIR}/index.html ${HANGMAN_SITE_FILES_DIR}/manifest.webmanifest)
# The page gets the storage key here (its build and its table of first frames when the site is named),
# the manifest the application id.
function(hangman_site_text file from to output)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/web/site/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${output}.part "${text}")
  file(COPY_FILE ${output}.part ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.part)
endfunction()
hangman_site_text(index.html "@STORAGE_KEY@" "${HANGMAN_STORAGE_KEY}" ${HANGMAN_SITE_FILES_DIR}/index.html)
set(readable_manifest ${PROJECT_BINARY_DIR}/generated/manifest.webmanifest)
hangman_site_text(manifest.webmanifest "@APP_ID@" "${HANGMAN_APP_ID}" ${readable_manifest})
# The manifest is written without the spaces that make it readable.
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/manifest.webmanifest
  COMMAND ${HANGMAN_PYTHON} -c "import json, sys; json.dump(json.load(open(sys.argv[1], encoding='utf-8')), open(sys.argv[2], 'w', encoding='utf-8'), ensure_ascii=False, separators=(',', ':'))"
          ${readable_manifest} ${HANGMAN_SITE_FILES_DIR}/manifest.webmanifest
  DEPENDS ${readable_manifest} COMMENT "Writing the manifest" VERBATIM)

# The page's style, without its comments and spaces.
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/page.css
  COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_CURRENT_SOURCE_DIR}/web/site/page.css -DTO=${HANGMAN_SITE_FILES_DIR}/page.css
          -P ${CMAKE_CURRENT_SOURCE_DIR}/web/MinifyCss.cmake
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/site/page.css ${CMAKE_CURRENT_SOURCE_DIR}/web/MinifyCss.cmake
  COMMENT "Minifying page.css")
list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/page.css)

# The licences of what the site holds: the game's own, and DejaVu's for the cut fonts, as the font
# itself carries it.
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${HANGMAN_SITE_FILES_DIR}/LICENSE.txt
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/LICENSE-DejaVu.txt
  COMMAND ${HANGMAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/FontLicence.py ${HANGMAN_FONT_DIR}/DejaVuSans.ttf
          ${HANGMAN_SITE_FILES_DIR}/LICENSE-DejaVu.txt
  DEPENDS ${HANGMAN_FONT_DIR}/DejaVuSans.ttf ${CMAKE_CURRENT_SOURCE_DIR}/web/FontLicence.py
  COMMENT "Writing DejaVu's licence for the site")
list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/LICENSE.txt ${HANGMAN_SITE_FILES_DIR}/LICENSE-DejaVu.txt)

# The screenshots of the manifest, for the browser's install sheet: a phone upright and sideways.
foreach(shot IN ITEMS "letter-round.png;screenshot-narrow.png" "landscape-round.png;screenshot-wide.png")
  list(GET shot 0 from)
  list(GET shot 1 to)
  add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/screenshots/${from} ${HANGMAN_SITE_FILES_DIR}/${to}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/screenshots/${from})
  list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/${to})
endforeach()

# The scripts are minified; their strings keep their own quotes.
find_program(HANGMAN_TERSER terser REQUIRED)
set(minify ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${HANGMAN_TERSER} --compress --mangle
    --format quote_style=3)
foreach(script IN ITEMS head.js page.js mirror.js)
  add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/${script}
    COMMAND ${minify} ${CMAKE_CURRENT_SOURCE_DIR}/web/site/${script} --output ${HANGMAN_SITE_FILES_DIR}/${script}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/site/${script} COMMENT "Minifying ${script}")
  list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/${script})
endforeach()
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/game.js ${HANGMAN_SITE_FILES_DIR}/game.wasm
  COMMAND ${minify} ${linked_dir}/game.js --output ${HANGMAN_SITE_FILES_DIR}/game.js
  COMMAND ${CMAKE_COMMAND} -E copy ${linked_dir}/game.wasm ${HANGMAN_SITE_FILES_DIR}/game.wasm
  DEPENDS hangman-page COMMENT "Minifying the module's runtime")
list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/game.js ${HANGMAN_SITE_FILES_DIR}/game.wasm)

# The first frame of a first visit, recorded from the game's own module on the screens most phones show
# the page on, held upright or sideways (CSS pixels at their pixel ratio), one file a screen, for the
# page to paint while the module loads. 447x806@1 is WebKitGTK's MiniBrowser at its narrowest, where the
# browser tests run WebKit.
set(HANGMAN_FIRST_FRAME_SCREENS
    "390x844@3;393x852@3;430x932@3;375x812@3;414x896@2;360x800@3;844x390@3;852x393@3;932x430@3;447x806@1"
    CACHE STRING "The screens the page's first frame is recorded for")
find_program(HANGMAN_NODE NAMES node nodejs REQUIRED)
add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/first-frames.json
  COMMAND ${HANGMAN_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/RecordFirstFrames.mjs ${linked_dir}/game.js
          ${linked_dir}/game.wasm ${HANGMAN_SITE_FILES_DIR} ${HANGMAN_FIRST_FRAME_SCREENS}
  DEPENDS hangman-page ${CMAKE_CURRENT_SOURCE_DIR}/web/RecordFirstFrames.mjs
  COMMENT "Recording the page's first frame")
list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/first-frames.json)

# The fonts themselves, cut down to those characters; the cut stops the build if a face lacks one.
foreach(face IN ITEMS DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/${face}.woff2
    COMMAND ${HANGMAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/CutFont.py ${HANGMAN_FONT_DIR}/${face}.ttf ${font_letters}
            ${HANGMAN_SITE_FILES_DIR}/${face}.woff2
    DEPENDS ${HANGMAN_FONT_DIR}/${face}.ttf ${font_letters} ${CMAKE_CURRENT_SOURCE_DIR}/web/CutFont.py
    COMMENT "Cutting ${face} down for the page")
  list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/${face}.woff2)
endforeach()

# The icons as the program draws them, then recompressed: smaller files of the very same pixels.
set(icon_names icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon-180.png)
set(drawn_icons_dir ${PROJECT_BINARY_DIR}/drawn-icons)
list(TRANSFORM icon_names PREPEND ${drawn_icons_dir}/ OUTPUT_VARIABLE drawn_icons)
add_custom_command(OUTPUT ${drawn_icons}
  COMMAND ${HANGMAN_ICONS_PROGRAM} ${drawn_icons_dir}
  DEPENDS ${HANGMAN_ICONS_PROGRAM} COMMENT "Drawing the page's icons")
foreach(icon IN LISTS icon_names)
  add_custom_command(OUTPUT ${HANGMAN_SITE_FILES_DIR}/${icon}
    COMMAND ${HANGMAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/ShrinkPng.py ${HANGMAN_ZOPFLIPNG} ${drawn_icons_dir}/${icon}
            ${HANGMAN_SITE_FILES_DIR}/${icon}
    DEPENDS ${drawn_icons_dir}/${icon} ${CMAKE_CURRENT_SOURCE_DIR}/web/ShrinkPng.py COMMENT "Recompressing ${icon}")
  list(APPEND site_outputs ${HANGMAN_SITE_FILES_DIR}/${icon})
endforeach()

add_custom_command(OUTPUT ${HANGMAN_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${CMAKE_COMMAND} -DFROM=${HANGMAN_SITE_FILES_DIR}
          -DTO=${HANGMAN_SITE_DIR} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/site/sw.js.in -DTERSER=${HANGMAN_TERSER}
          -DZOPFLI=${HANGMAN_ZOPFLI} -P ${CMAKE_CURRENT_SOURCE_DIR}/web/SiteNames.cmake
  DEPENDS ${site_outputs} hangman-page ${CMAKE_CURRENT_SOURCE_DIR}/web/site/sw.js.in
          ${CMAKE_CURRENT_SOURCE_DIR}/web/SiteNames.cmake
  COMMENT "Naming the site's files after their content, and compressing them")
add_custom_target(site ALL DEPENDS ${HANGMAN_SITE_DIR}/sw.js ${site_outputs})
