# SPDX-License-Identifier: MIT
# Writes a style sheet without its comments and the spaces nothing needs.
#   -DFROM=page.css -DTO=out.css
file(READ ${FROM} css)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" css "${css}")
string(REGEX REPLACE "[ \t\r\n]+" " " css "${css}")
string(REGEX REPLACE " ?([{};,>]) ?" "\\1" css "${css}")
string(REGEX REPLACE ": " ":" css "${css}")
string(REPLACE ";}" "}" css "${css}")
string(STRIP "${css}" css)
file(WRITE ${TO}.part "${css}\n")
file(RENAME ${TO}.part ${TO})
