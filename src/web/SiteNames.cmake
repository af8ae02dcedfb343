# SPDX-License-Identifier: MIT
# Writes the site from the files built under their plain names: every file the page loads is renamed
# after its content (game.wasm becomes game.<hash>.wasm) and every reference to it follows, so that one
# build's files can never be mixed with another's, whatever a cache kept. The page, the manifest and
# the service worker keep their names, and so do the licences, which the page never loads. The service
# worker lists the files with their digests: those it copies for offline play when it installs, the
# install icons and screenshots, which the browser fetches only to install the app, and those that keep
# their names. The recorded first frames are left to the network: a visit the worker serves has its
# live frame soon enough.
# The page names the recorded first frame of each screen (first-frames.json) and its build, which is
# also the worker's. With -DTERSER=terser the worker is minified; with -DZOPFLI=zopfli every file that
# compresses is also written gzipped beside it (name.gz), for a server that sends those as they are.
#   -DFROM=folder of the built files -DTO=the site -DTEMPLATE=sw.js.in [-DTERSER=program] [-DZOPFLI=program]
cmake_minimum_required(VERSION 3.21)

file(READ ${FROM}/first-frames.json frame_table)
string(JSON frame_count LENGTH "${frame_table}")
set(frames "")
if(frame_count GREATER 0)
  math(EXPR last "${frame_count} - 1")
  foreach(i RANGE ${last})
    string(JSON screen MEMBER "${frame_table}" ${i})
    string(JSON frame GET "${frame_table}" ${screen})
    list(APPEND frames ${frame})
  endforeach()
endif()
string(STRIP "${frame_table}" frame_table)

# In the order they refer to each other: a file comes after every file it names.
set(fetched_when_needed icon-512.png icon-maskable-512.png apple-touch-icon-180.png screenshot-narrow.png
    screenshot-wide.png)
set(renamed ${frames} DejaVuSans.woff2 DejaVuSans-Bold.woff2 page.css icon-192.png ${fetched_when_needed}
    game.wasm game.js mirror.js page.js head.js)
set(texts page.css game.js mirror.js page.js head.js index.html manifest.webmanifest)
# Served as they are, under their own names, and never loaded by the page: the licences.
set(plain LICENSE.txt LICENSE-DejaVu.txt)

foreach(file IN LISTS renamed texts plain)
  if(NOT EXISTS ${FROM}/${file})
    message(FATAL_ERROR "the site has no ${file} in ${FROM}")
  endif()
endforeach()
file(MAKE_DIRECTORY ${TO})

set(names "")
set(new_names "")
set(written "")
# The text of a file with the names of the files before it replaced.
function(read_text file)
  file(READ ${FROM}/${file} content)
  if(file STREQUAL "index.html")
    string(REPLACE "@FIRST_FRAMES@" "${frame_table}" content "${content}")
  endif()
  foreach(name new_name IN ZIP_LISTS names new_names)
    string(REPLACE "${name}" "${new_name}" content "${content}")
  endforeach()
  set(content "${content}" PARENT_SCOPE)
endfunction()

# Writes one file under its content's name; that name in `target` and its digest in `digest`.
function(write_renamed file)
  if(file IN_LIST texts)
    read_text(${file})
    string(SHA256 hash "${content}")
  else()
    file(SHA256 ${FROM}/${file} hash)
  endif()
  string(SUBSTRING ${hash} 0 12 short)
  string(REGEX REPLACE "^(.+)\\.([^.]+)$" "\\1.${short}.\\2" target ${file})
  if(file IN_LIST texts)
    file(WRITE ${TO}/${target}.part "${content}")
  else()
    file(COPY_FILE ${FROM}/${file} ${TO}/${target}.part)
  endif()
  file(RENAME ${TO}/${target}.part ${TO}/${target})
  set(digest ${hash} PARENT_SCOPE)
  set(target ${target} PARENT_SCOPE)
endfunction()

function(write_text file content)
  file(WRITE ${TO}/${file}.part "${content}")
  file(RENAME ${TO}/${file}.part ${TO}/${file})
endfunction()

set(precached "")
set(when_needed "")
set(hashes "")
foreach(file IN LISTS renamed)
  write_renamed(${file})
  list(APPEND names ${file})
  list(APPEND new_names ${target})
  list(APPEND written ${target})
  if(file IN_LIST fetched_when_needed)
    string(APPEND when_needed "\n  '${target}': '${digest}',")
  elseif(NOT file IN_LIST frames)
    string(APPEND precached "\n  '${target}': '${digest}',")
  endif()
  string(APPEND hashes "${target} ${digest}\n")
endforeach()

foreach(file IN LISTS plain)
  file(COPY_FILE ${FROM}/${file} ${TO}/${file}.part)
  file(RENAME ${TO}/${file}.part ${TO}/${file})
  list(APPEND written ${file})
endforeach()

read_text(manifest.webmanifest)
string(SHA256 manifest_digest "${content}")
write_text(manifest.webmanifest "${content}")
# The build's name covers everything in it, the page as it is before that name is written into it and
# the worker's own code too, so that a new build never shares a cache with an old one.
read_text(index.html)
set(page "${content}")
string(SHA256 page_digest "${page}")
file(READ ${TEMPLATE} template)
string(SHA256 site_hash "${hashes}manifest ${manifest_digest}\npage ${page_digest}\n${template}")
string(SUBSTRING ${site_hash} 0 16 SITE_BUILD)
string(REPLACE "@SITE_BUILD@" "${SITE_BUILD}" page "${page}")
string(SHA256 page_digest "${page}")
write_text(index.html "${page}")
list(APPEND written index.html manifest.webmanifest)

set(SITE_FILES "${precached}\n")
set(SITE_WHEN_NEEDED "${when_needed}\n")
set(SITE_PAGES "\n  './': '${page_digest}',\n  'manifest.webmanifest': '${manifest_digest}',\n")
if(TERSER)
  configure_file(${TEMPLATE} ${TO}/sw.full.js @ONLY)
  execute_process(COMMAND ${TERSER} --compress --mangle --format quote_style=3 ${TO}/sw.full.js --output ${TO}/sw.js.part
                  RESULT_VARIABLE failed)
  file(REMOVE ${TO}/sw.full.js)
  if(failed)
    message(FATAL_ERROR "${TERSER} could not minify the service worker")
  endif()
  file(RENAME ${TO}/sw.js.part ${TO}/sw.js)
else()
  configure_file(${TEMPLATE} ${TO}/sw.js @ONLY)
endif()
list(APPEND written sw.js)

if(ZOPFLI)
  set(compressed ${written})
  foreach(file IN LISTS compressed)
    if(file MATCHES "\\.(css|html|js|json|wasm|webmanifest)$")
      execute_process(COMMAND ${ZOPFLI} --gzip -c ${TO}/${file} OUTPUT_FILE ${TO}/${file}.gz.part
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "${ZOPFLI} could not compress ${file}")
      endif()
      file(RENAME ${TO}/${file}.gz.part ${TO}/${file}.gz)
      list(APPEND written ${file}.gz)
    endif()
  endforeach()
endif()

# What an earlier build left behind is not part of this one.
file(GLOB present RELATIVE ${TO} ${TO}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST written AND NOT IS_DIRECTORY ${TO}/${file})
    file(REMOVE ${TO}/${file})
  endif()
endforeach()
