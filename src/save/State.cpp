#include "save/State.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace hangman::save {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kMotionNames{std::string_view("system"), std::string_view("on"),
                                  std::string_view("off")};

Json ParseObject(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    return json.is_object() ? json : Json::object();
}

bool IsCount(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMaxCount);
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
           value.get<std::int64_t>() <= kMaxCount;
}

class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    // A count of the object; absent is the default without a problem.
    void Count(const Json& object, const char* key, const std::string& path, std::int64_t& out) {
        const auto found = object.find(key);
        if (found == object.end()) {
            return;
        }
        if (IsCount(*found)) {
            out = found->get<std::int64_t>();
        } else {
            problems_.push_back(path + "." + key);
        }
    }

    void Settings(const Json& json, const Catalogue& catalogue, save::Settings& out) {
        if (!json.is_object()) {
            problems_.emplace_back("settings");
            return;
        }
        if (const auto sound = json.find("sound"); sound != json.end()) {
            if (sound->is_boolean()) {
                out.sound = sound->get<bool>();
            } else {
                problems_.emplace_back("settings.sound");
            }
        }
        if (const auto motion = json.find("reducedMotion"); motion != json.end()) {
            const auto name = std::find_if(kMotionNames.begin(), kMotionNames.end(), [&](std::string_view n) {
                return motion->is_string() && motion->get_ref<const std::string&>() == n;
            });
            if (name != kMotionNames.end()) {
                out.reducedMotion = static_cast<Motion>(name - kMotionNames.begin());
            } else {
                problems_.emplace_back("settings.reducedMotion");
            }
        }
        if (const auto language = json.find("language"); language != json.end() && !language->is_null()) {
            const auto& known = catalogue.languages;
            if (language->is_string() && std::find(known.begin(), known.end(),
                                                   language->get_ref<const std::string&>()) != known.end()) {
                out.language = language->get<std::string>();
            } else {
                problems_.emplace_back("settings.language");
            }
        }
    }

    void Kind(const Json& json, const std::string& path, KindStats& out) {
        if (!json.is_object()) {
            problems_.push_back(path);
            return;
        }
        KindStats read;
        Count(json, "played", path, read.played);
        Count(json, "won", path, read.won);
        Count(json, "streak", path, read.streak);
        Count(json, "bestStreak", path, read.bestStreak);
        if (const auto misses = json.find("winsByMisses"); misses != json.end()) {
            if (misses->is_array() && misses->size() == kMissCounts &&
                std::all_of(misses->begin(), misses->end(), IsCount)) {
                for (std::size_t i = 0; i < kMissCounts; ++i) {
                    read.winsByMisses[i] = (*misses)[i].get<std::int64_t>();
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
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        loaded.status = Loaded::Status::Damaged;
        return loaded;
    }
    Reader reader(loaded.problems);
    if (const auto version = json.find("version");
        version == json.end() || !version->is_number_integer() || version->get<std::int64_t>() < kVersion) {
        loaded.problems.emplace_back("version");
    } else if (version->get<std::int64_t>() > kVersion) {
        loaded.status = Loaded::Status::Newer;
    }
    if (const auto settings = json.find("settings"); settings != json.end()) {
        reader.Settings(*settings, catalogue, loaded.state.settings);
    }
    if (const auto stats = json.find("stats"); stats != json.end()) {
        if (!stats->is_object()) {
            loaded.problems.emplace_back("stats");
        } else {
            for (auto& [kind, record] : loaded.state.stats) {
                if (const auto found = stats->find(kind); found != stats->end()) {
                    reader.Kind(*found, "stats." + kind, record);
                }
            }
        }
    }
    return loaded;
}

namespace {

void WriteKind(Json& out, const KindStats& record) {
    out["played"] = record.played;
    out["won"] = record.won;
    out["streak"] = record.streak;
    out["bestStreak"] = record.bestStreak;
    out["winsByMisses"] = record.winsByMisses;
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

std::string Serialise(const State& state, std::string_view base) {
    Json json = ParseObject(base);
    json["version"] = kVersion;
    Json& settings = json["settings"];
    if (!settings.is_object()) {
        settings = Json::object();
    }
    settings["sound"] = state.settings.sound;
    settings["reducedMotion"] = MotionName(state.settings.reducedMotion);
    settings["language"] = state.settings.language ? Json(*state.settings.language) : Json(nullptr);
    Json& stats = json["stats"];
    if (!stats.is_object()) {
        stats = Json::object();
    }
    for (const auto& [kind, record] : state.stats) {
        Json& out = stats[kind];
        if (!out.is_object()) {
            out = Json::object();
        }
        WriteKind(out, record);
    }
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace hangman::save
