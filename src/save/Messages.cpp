#include "save/Messages.hpp"

namespace hangman::save::messages {

namespace {

constexpr std::string_view kInMemory = "playing on without keeping settings or statistics";

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

std::string Str(std::string_view text) { return std::string(text); }

} // namespace

std::string CannotRead(std::string_view name, std::string_view why) {
    return "cannot read " + Str(name) + " (" + Str(why) + "): " + Str(kInMemory);
}

std::string CannotReadAgain(std::string_view name, std::string_view why) {
    return "cannot read " + Str(name) + " again (" + Str(why) + "): " + Str(kInMemory);
}

std::string CannotSave(std::string_view name, std::string_view why) {
    return "cannot save to " + Str(name) + " (" + Str(why) + "): " + Str(kInMemory);
}

std::string LastChangesNotKept(std::string_view name, std::string_view why) {
    return "cannot save to " + Str(name) + " (" + Str(why) + "): the last changes of this run were not kept";
}

std::string SetAside(std::string_view name, std::string_view where, std::string_view why) {
    return Str(name) + " could not be read as a saved state" + (why.empty() ? "" : " (" + Str(why) + ")") +
           ": kept it as " + Str(where) + " and started afresh";
}

std::string NotSetAside(std::string_view name, std::string_view why, std::string_view reason) {
    return Str(name) + " could not be read as a saved state" + (why.empty() ? "" : " (" + Str(why) + ")") +
           ", nor set aside (" + Str(reason) + "): " + Str(kInMemory);
}

std::string DroppedUnreadable(std::string_view name, std::string_view why, std::string_view reason) {
    return Str(name) + " could not be read as a saved state" + (why.empty() ? "" : " (" + Str(why) + ")") +
           ", and there was no room to keep it aside (" + Str(reason) + "): removed it and started afresh";
}

std::string Newer(std::string_view name) {
    return Str(name) + " was saved by a newer version of the game: read what this one understands, and "
                       "playing on without saving over it";
}

std::string NewerMeanwhile(std::string_view name) {
    return Str(name) + " was saved by a newer version of the game meanwhile: " + Str(kInMemory);
}

std::string PartsReset(std::string_view name, const std::vector<std::string>& parts) {
    return Str(name) + ": reset what could not be used: " + Join(parts);
}

std::string ForeignDropped(std::string_view name) {
    return Str(name) + ": what other programs added to the saved state would make it larger than the game "
                       "reads back (1 MiB): kept the game's settings and statistics without it";
}

std::string CannotMakeFolder(std::string_view folder, std::string_view why) {
    return "cannot make the folder " + Str(folder) + ": " + Str(why);
}

} // namespace hangman::save::messages
