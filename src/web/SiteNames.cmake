# Writes the site from the files built under their plain names: every file the page loads is renamed
# after its content (game.wasm becomes game.<hash>.wasm) and every reference to it follows, so that one
# build's files can never be mixed with another's, whatever a cache kept. The page, the manifest and
# the service worker keep their names, and the service worker lists every file with its digest, those
# named after their content apart from those that keep their names.
#   -DFROM=folder of the built files -DTO=the site -DTEMPLATE=sw.js.in
cmake_minimum_required(VERSION 3.21)

# In the order they refer to each other: a file comes after every file it names.
set(renamed DejaVuSans.woff2 DejaVuSans-Bold.woff2 icon-192.png icon-512.png icon-maskable-512.png game.wasm
    game.js first-frames.js mirror.js page.js)
set(texts game.js mirror.js page.js index.html manifest.webmanifest)

foreach(file IN LISTS renamed texts)
  if(NOT EXISTS ${FROM}/${file})
    message(FATAL_ERROR "the site has no ${file} in ${FROM}")
  endif()
endforeach()
file(MAKE_DIRECTORY ${TO})

set(names "")
set(new_names "")
set(written "")
# Writes one file with the names of the files before it replaced; its digest in `digest`.
function(write_file file target)
  if(file IN_LIST texts)
    file(READ ${FROM}/${file} content)
    foreach(name new_name IN ZIP_LISTS names new_names)
      string(REPLACE "${name}" "${new_name}" content "${content}")
    endforeach()
    string(SHA256 hash "${content}")
    if(target STREQUAL "")
      string(SUBSTRING ${hash} 0 12 short)
      string(REGEX REPLACE "^([^.]+)\\.(.+)$" "\\1.${short}.\\2" target ${file})
    endif()
    file(WRITE ${TO}/${target}.part "${content}")
  else()
    file(SHA256 ${FROM}/${file} hash)
    string(SUBSTRING ${hash} 0 12 short)
    string(REGEX REPLACE "^([^.]+)\\.(.+)$" "\\1.${short}.\\2" target ${file})
    file(COPY_FILE ${FROM}/${file} ${TO}/${target}.part)
  endif()
  file(RENAME ${TO}/${target}.part ${TO}/${target})
  set(digest ${hash} PARENT_SCOPE)
  set(target ${target} PARENT_SCOPE)
endfunction()

set(listed "")
set(kept "")
set(hashes "")
foreach(file IN LISTS renamed)
  write_file(${file} "")
  list(APPEND names ${file})
  list(APPEND new_names ${target})
  list(APPEND written ${target})
  string(APPEND listed "\n  '${target}': '${digest}',")
  string(APPEND hashes "${target} ${digest}\n")
endforeach()
foreach(file IN ITEMS index.html manifest.webmanifest)
  write_file(${file} ${file})
  list(APPEND written ${file})
  set(url ${file})
  if(file STREQUAL "index.html")
    set(url "./")
  endif()
  string(APPEND kept "\n  '${url}': '${digest}',")
  string(APPEND hashes "${file} ${digest}\n")
endforeach()

# The cache's name covers the worker's own code too, so that a new worker never shares a cache.
file(READ ${TEMPLATE} template)
string(SHA256 site_hash "${hashes}${template}")
string(SUBSTRING ${site_hash} 0 16 SITE_HASH)
set(SITE_FILES "${listed}\n")
set(SITE_PAGES "${kept}\n")
configure_file(${TEMPLATE} ${TO}/sw.js @ONLY)
list(APPEND written sw.js)

# What an earlier build left behind is not part of this one.
file(GLOB present RELATIVE ${TO} ${TO}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST written AND NOT IS_DIRECTORY ${TO}/${file})
    file(REMOVE ${TO}/${file})
  endif()
endforeach()
