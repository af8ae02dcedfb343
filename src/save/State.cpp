// SPDX-License-Identifier: MIT
#include "save/State.hpp"

#include "json/Parser.hpp"
#include "json/Writer.hpp"

#include <algorithm>
#include <numeric>

namespace hangman::save {

namespace {

using json::Value;

constexpr std::array kMotionNames{std::string_view("system"), std::string_view("on"),
                                  std::string_view("off")};

// A whole number as a signed one; one beyond the signed range wraps, as the document has always read it.
std::optional<std::int64_t> IntegerOf(const Value& value) {
    if (const std::int64_t* integer = value.AsInteger()) {
        return *integer;
    }
    if (const std::uint64_t* whole = value.AsUnsigned()) {
        return static_cast<std::int64_t>(*whole);
    }
    return std::nullopt;
}

bool IsCount(const Value& value) {
    if (const std::uint64_t* whole = value.AsUnsigned()) {
        return *whole <= static_cast<std::uint64_t>(kMaxCount);
    }
    const std::int64_t* integer = value.AsInteger();
    return integer != nullptr && *integer >= 0 && *integer <= kMaxCount;
}

class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    // A count of the object; absent is the default without a problem.
    void Count(const Value& object, const char* key, const std::string& path, std::int64_t& out) {
        const Value* found = object.Find(key);
        if (found == nullptr) {
            return;
        }
        if (IsCount(*found)) {
            out = *IntegerOf(*found);
        } else {
            problems_.push_back(path + "." + key);
        }
    }

    void Settings(const Value& json, const Catalogue& catalogue, save::Settings& out) {
        if (!json.IsObject()) {
            problems_.emplace_back("settings");
            return;
        }
        if (const Value* sound = json.Find("sound")) {
            if (const bool* on = sound->AsBool()) {
                out.sound = *on;
            } else {
                problems_.emplace_back("settings.sound");
            }
        }
        if (const Value* motion = json.Find("reducedMotion")) {
            const std::string* text = motion->AsString();
            const auto name =
                std::find_if(kMotionNames.begin(), kMotionNames.end(),
                             [text](std::string_view n) { return text != nullptr && *text == n; });
            if (name != kMotionNames.end()) {
                out.reducedMotion = static_cast<Motion>(name - kMotionNames.begin());
            } else {
                problems_.emplace_back("settings.reducedMotion");
            }
        }
        if (const Value* language = json.Find("language"); language != nullptr && !language->IsNull()) {
            const auto& known = catalogue.languages;
            const std::string* name = language->AsString();
            if (name != nullptr && std::find(known.begin(), known.end(), *name) != known.end()) {
                out.language = *name;
            } else {
                problems_.emplace_back("settings.language");
            }
        }
    }

    void Kind(const Value& json, const std::string& path, KindStats& out) {
        if (!json.IsObject()) {
            problems_.push_back(path);
            return;
        }
        KindStats read;
        Count(json, "played", path, read.played);
        Count(json, "won", path, read.won);
        Count(json, "streak", path, read.streak);
        Count(json, "bestStreak", path, read.bestStreak);
        if (const Value* misses = json.Find("winsByMisses")) {
            const Value::Array* counts = misses->AsArray();
            if (counts != nullptr && counts->size() == kMissCounts &&
                std::all_of(counts->begin(), counts->end(), IsCount)) {
                for (std::size_t i = 0; i < kMissCounts; ++i) {
                    read.winsByMisses[i] = *IntegerOf((*counts)[i]);
                }
            } else {
                problems_.push_back(path + ".winsByMisses");
            }
        }
        // Counts that contradict each other: the ones that cannot be right are reset.
        if (read.won > read.played) {
            problems_.push_back(path);
            return;
        }
        if (read.streak > read.bestStreak || read.bestStreak > read.won) {
            problems_.push_back(path + ".streak");
            read.streak = 0;
            read.bestStreak = 0;
        }
        if (std::accumulate(read.winsByMisses.begin(), read.winsByMisses.end(), std::int64_t{0}) > read.won) {
            problems_.push_back(path + ".winsByMisses");
            read.winsByMisses = {};
        }
        out = read;
    }

private:
    std::vector<std::string>& problems_;
};

} // namespace

std::string_view MotionName(Motion motion) { return kMotionNames.at(static_cast<std::size_t>(motion)); }

bool ReducesMotion(Motion stored, bool system) {
    return stored == Motion::System ? system : stored == Motion::On;
}

void KindStats::Record(bool wonRound, int misses) {
    played = std::min(played + 1, kMaxCount);
    if (!wonRound) {
        streak = 0;
        return;
    }
    won = std::min(won + 1, kMaxCount);
    streak = std::min(streak + 1, won);
    bestStreak = std::max(bestStreak, streak);
    const auto slot = static_cast<std::size_t>(std::clamp(misses, 0, static_cast<int>(kMissCounts) - 1));
    winsByMisses[slot] = std::min(winsByMisses[slot] + 1, kMaxCount);
}

State Defaults(const Catalogue& catalogue) {
    State state;
    for (const std::string& kind : catalogue.kinds) {
        state.stats[kind] = {};
    }
    return state;
}

Loaded Parse(std::string_view text, const Catalogue& catalogue) {
    Loaded loaded{.status = Loaded::Status::Read, .state = Defaults(catalogue), .problems = {}};
    const std::optional<Value> document = json::Parse(text);
    if (!document || !document->IsObject()) {
        loaded.status = Loaded::Status::Damaged;
        return loaded;
    }
    Reader reader(loaded.problems);
    const Value* versionValue = document->Find("version");
    const std::optional<std::int64_t> version =
        versionValue == nullptr ? std::nullopt : IntegerOf(*versionValue);
    if (!version || *version < kVersion) {
        loaded.problems.emplace_back("version");
    } else if (*version > kVersion) {
        loaded.status = Loaded::Status::Newer;
    }
    if (const Value* settings = document->Find("settings")) {
        reader.Settings(*settings, catalogue, loaded.state.settings);
    }
    if (const Value* stats = document->Find("stats")) {
        if (!stats->IsObject()) {
            loaded.problems.emplace_back("stats");
        } else {
            for (auto& [kind, record] : loaded.state.stats) {
                if (const Value* found = stats->Find(kind)) {
                    reader.Kind(*found, "stats." + kind, record);
                }
            }
        }
    }
    return loaded;
}

namespace {

// The member as an object: one of another kind is replaced by an empty one.
Value& ObjectIn(Value& parent, std::string_view key) {
    Value& member = parent[key];
    if (!member.IsObject()) {
        member = Value(Value::Object{});
    }
    return member;
}

void WriteKind(Value& out, const KindStats& record) {
    out["played"] = Value(record.played);
    out["won"] = Value(record.won);
    out["streak"] = Value(record.streak);
    out["bestStreak"] = Value(record.bestStreak);
    Value::Array misses;
    for (const std::int64_t count : record.winsByMisses) {
        misses.emplace_back(count);
    }
    out["winsByMisses"] = Value(std::move(misses));
}

} // namespace

// Written directly, as dump() writes the same object: every state dump carries one a kind.
std::string KindJson(const KindStats& stats) {
    std::string json = "{\"played\":" + std::to_string(stats.played) +
                       ",\"won\":" + std::to_string(stats.won) +
                       ",\"streak\":" + std::to_string(stats.streak) +
                       ",\"bestStreak\":" + std::to_string(stats.bestStreak) + ",\"winsByMisses\":[";
    for (std::size_t i = 0; i < stats.winsByMisses.size(); ++i) {
        json += (i == 0 ? "" : ",") + std::to_string(stats.winsByMisses[i]);
    }
    return json + "]}";
}

namespace {

constexpr std::array kSettingsKeys{std::string_view("sound"), std::string_view("reducedMotion"),
                                   std::string_view("language")};
constexpr std::array kKindKeys{std::string_view("played"), std::string_view("won"),
                               std::string_view("streak"), std::string_view("bestStreak"),
                               std::string_view("winsByMisses")};

// The document with the game's own members indented and every other member on one line, or without
// them.
class DocumentWriter {
public:
    DocumentWriter(const State& state, bool keepForeign) : state_(state), keepForeign_(keepForeign) {}

    // None when a member kept would nest deeper than the reader reads.
    std::optional<std::string> Write(const Value& document) {
        Section(document, [this](const json::Member& member) {
            if (member.key == "settings") {
                out_.Key(member.key);
                Section(member.value,
                        [this](const json::Member& setting) { return Own(setting, kSettingsKeys); });
            } else if (member.key == "stats") {
                out_.Key(member.key);
                Section(member.value, [this](const json::Member& kind) {
                    if (!state_.stats.contains(kind.key)) {
                        return false;
                    }
                    out_.Key(kind.key);
                    Section(kind.value, [this](const json::Member& count) { return Own(count, kKindKeys); });
                    return true;
                });
            } else if (member.key == "version") {
                out_.Key(member.key).Write(member.value);
            } else {
                return false;
            }
            return true;
        });
        if (tooDeep_) {
            return std::nullopt;
        }
        return out_.Take() + "\n";
    }

private:
    // An object whose members write writes if they are the game's, saying so; the others are foreign.
    template <typename WriteOwn>
    void Section(const Value& object, const WriteOwn& writeOwn) {
        out_.BeginObject();
        for (const json::Member& member : *object.AsObject()) {
            if (!writeOwn(member) && keepForeign_) {
                out_.Key(member.key);
                tooDeep_ = !out_.WriteCompact(member.value) || tooDeep_;
            }
        }
        out_.EndObject();
    }

    template <std::size_t N>
    bool Own(const json::Member& member, const std::array<std::string_view, N>& keys) {
        if (std::find(keys.begin(), keys.end(), member.key) == keys.end()) {
            return false;
        }
        out_.Key(member.key).Write(member.value);
        return true;
    }

    const State& state_;
    const bool keepForeign_;
    json::Writer out_ = json::Writer::Indented();
    bool tooDeep_ = false;
};

} // namespace

Serialised Serialise(const State& state, std::string_view base) {
    std::optional<Value> parsed = json::Parse(base);
    Value document = parsed && parsed->IsObject() ? std::move(*parsed) : Value(Value::Object{});
    document["version"] = Value(std::int64_t{kVersion});
    Value& settings = ObjectIn(document, "settings");
    settings["sound"] = Value(state.settings.sound);
    settings["reducedMotion"] = Value(std::string(MotionName(state.settings.reducedMotion)));
    settings["language"] = state.settings.language ? Value(*state.settings.language) : Value(nullptr);
    Value& stats = ObjectIn(document, "stats");
    for (const auto& [kind, record] : state.stats) {
        WriteKind(ObjectIn(stats, kind), record);
    }
    if (std::optional<std::string> text = DocumentWriter(state, true).Write(document);
        text && text->size() <= kMaxDocumentBytes) {
        return {std::move(*text), false};
    }
    return {DocumentWriter(state, false).Write(document).value_or(""), true};
}

} // namespace hangman::save
