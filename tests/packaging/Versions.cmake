# SPDX-License-Identifier: MIT
# The version of the build is a release of CHANGELOG.md, its newest, and the version of the Debian
# package: a new version is written into all three at once.
#   -DVERSION=X.Y.Z -DSOURCE_DIR=the sources
file(STRINGS ${SOURCE_DIR}/CHANGELOG.md releases REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\]")
list(GET releases 0 newest)
if(NOT newest MATCHES "^## \\[${VERSION}\\] - [0-9]+-[0-9]+-[0-9]+$")
  message(FATAL_ERROR "CHANGELOG.md's newest release is '${newest}', not ${VERSION} with its date")
endif()
file(STRINGS ${SOURCE_DIR}/debian/changelog entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^hangman \\(${VERSION}(-[0-9.]+)?\\) ")
  message(FATAL_ERROR "debian/changelog's newest entry is '${entry}', not ${VERSION}")
endif()
