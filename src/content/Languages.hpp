// SPDX-License-Identifier: MIT
#pragma once

// The languages of this build, compiled from their catalogs (po/): English(), Hungarian(), ... and
// GameLanguages, in the menu's order.
#include "content/GameLanguages.hpp"
