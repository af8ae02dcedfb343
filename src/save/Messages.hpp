// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every line the game says about the kept state, and the reasons that go in them, worded here alone so
// that they can be translated in one place. A name is how the storage is named ("/home/a/state.json",
// "this browser's storage"); why is a reason below or the system's.
namespace hangman::save::messages {

std::string CannotRead(std::string_view name, std::string_view why);
std::string CannotReadAgain(std::string_view name, std::string_view why);
std::string CannotSave(std::string_view name, std::string_view why);
std::string LastChangesNotKept(std::string_view name, std::string_view why);
// A document that is not a saved state; why, when there is more to say than that.
std::string SetAside(std::string_view name, std::string_view where, std::string_view why);
std::string NotSetAside(std::string_view name, std::string_view why, std::string_view reason);
std::string DroppedUnreadable(std::string_view name, std::string_view why, std::string_view reason);
std::string Newer(std::string_view name);
std::string NewerMeanwhile(std::string_view name);
std::string PartsReset(std::string_view name, const std::vector<std::string>& parts);
std::string ForeignDropped(std::string_view name);
// A reason of its own.
std::string CannotMakeFolder(std::string_view folder, std::string_view why);

// The reasons.
inline constexpr std::string_view kTooLarge = "it is larger than 1 MiB";
inline constexpr std::string_view kFolder = "it is a folder";
inline constexpr std::string_view kCharacterDevice = "it is a character device, not a file";
inline constexpr std::string_view kBlockDevice = "it is a block device, not a file";
inline constexpr std::string_view kFifo = "it is a FIFO, not a file";
inline constexpr std::string_view kSocket = "it is a socket, not a file";
inline constexpr std::string_view kNotAFile = "it is not a file";
inline constexpr std::string_view kTooManyAside = "too many files set aside already";

// The page's storage, as the messages name it.
inline constexpr std::string_view kBrowserStorage = "this browser's storage";

} // namespace hangman::save::messages
