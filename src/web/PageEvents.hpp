// SPDX-License-Identifier: MIT
#pragma once

namespace hangman::web {

class Page;

// Hands the browser's events to the page: touches and mouse presses on the element the selector finds
// (mouse moves and releases anywhere in the window), keys, resizes and the page's visibility. True
// when the page is hidden already.
bool ListenToEvents(Page& page, const char* inputSelector);
void StopListening(Page& page);

} // namespace hangman::web
