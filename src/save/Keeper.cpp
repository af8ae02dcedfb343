// SPDX-License-Identifier: MIT
#include "save/Keeper.hpp"

namespace hangman::save {

namespace {

constexpr const char* kInMemory = "playing on without keeping settings or statistics";

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

} // namespace

std::string NoticeLine(const Notice& notice) {
    const std::string& name = notice.storage;
    const std::string& detail = notice.detail;
    switch (notice.kind) {
    case Notice::Kind::KeptAside:
        return name + " could not be read as a saved state: kept it as " + detail + " and started afresh";
    case Notice::Kind::NotSetAside:
        return name + " could not be read as a saved state, nor set aside (" + detail + "): " + kInMemory;
    case Notice::Kind::CannotRead:
        return "cannot read " + name + " (" + detail + "): " + kInMemory;
    case Notice::Kind::CannotReadAgain:
        return "cannot read " + name + " again (" + detail + "): " + kInMemory;
    case Notice::Kind::Newer:
        return name +
               " was saved by a newer version of the game: read what this one understands, and playing on "
               "without saving over it";
    case Notice::Kind::NewerMeanwhile:
        return name + " was saved by a newer version of the game meanwhile: " + kInMemory;
    case Notice::Kind::Reset:
        return name + ": reset what could not be used: " + detail;
    case Notice::Kind::CannotSave:
        return "cannot save to " + name + " (" + detail + "): " + kInMemory;
    case Notice::Kind::LastNotSaved:
        return "cannot save to " + name + " (" + detail + "): the last changes of this run were not kept";
    }
    return name;
}

Keeper::Keeper(std::unique_ptr<Storage> storage, Catalogue catalogue, Notice notice)
    : storage_(std::move(storage)), catalogue_(std::move(catalogue)), notice_(std::move(notice)),
      state_(Defaults(catalogue_)) {
    if (storage_) {
        Load();
    }
}

Keeper::~Keeper() {
    if (!storage_) {
        return;
    }
    if (const std::optional<std::string> error = storage_->Finish()) {
        Say(saidWriteTrouble_, save::Notice::Kind::LastNotSaved, *error);
    }
}

void Keeper::Say(bool& said, save::Notice::Kind kind, std::string detail) {
    if (!said && notice_) {
        notice_(save::Notice{kind, storage_->Name(), std::move(detail)});
    }
    said = true;
}

void Keeper::SetAside() {
    const Storage::Aside aside = storage_->SetAside();
    bool once = false;
    if (aside.moved) {
        Say(once, save::Notice::Kind::KeptAside, aside.where);
    } else {
        writable_ = false;
        Say(once, save::Notice::Kind::NotSetAside, aside.where);
    }
}

void Keeper::Load() {
    const Storage::Contents contents = storage_->Read();
    bool once = false;
    switch (contents.result) {
    case Storage::Contents::Result::Missing:
        writable_ = true;
        return;
    case Storage::Contents::Result::Failed:
        Say(once, save::Notice::Kind::CannotRead, contents.error);
        return;
    case Storage::Contents::Result::Found:
        break;
    }
    Loaded loaded = Parse(contents.text, catalogue_);
    state_ = std::move(loaded.state);
    writable_ = true;
    switch (loaded.status) {
    case Loaded::Status::Damaged:
        SetAside();
        return;
    case Loaded::Status::Newer:
        writable_ = false;
        Say(saidNewer_, save::Notice::Kind::Newer);
        return;
    case Loaded::Status::Fresh:
    case Loaded::Status::Read:
        break;
    }
    base_ = contents.text;
    if (!loaded.problems.empty()) {
        Say(once, save::Notice::Kind::Reset, Join(loaded.problems));
    }
}

State Keeper::Apply(State base) const {
    if (changes_.sound) {
        base.settings.sound = *changes_.sound;
    }
    if (changes_.motion) {
        base.settings.reducedMotion = *changes_.motion;
    }
    if (changes_.language) {
        base.settings.language = *changes_.language;
    }
    for (const Round& round : changes_.rounds) {
        base.stats[round.kind].Record(round.won, round.misses);
    }
    return base;
}

void Keeper::Save() {
    if (!storage_ || !writable_) {
        return;
    }
    State disk = Defaults(catalogue_);
    std::string base = base_;
    const Storage::Contents contents = storage_->Read();
    if (contents.result == Storage::Contents::Result::Failed) {
        Say(saidWriteTrouble_, save::Notice::Kind::CannotReadAgain, contents.error);
        return;
    }
    if (contents.result == Storage::Contents::Result::Found) {
        Loaded loaded = Parse(contents.text, catalogue_);
        switch (loaded.status) {
        case Loaded::Status::Newer:
            writable_ = false;
            Say(saidNewer_, save::Notice::Kind::NewerMeanwhile);
            return;
        case Loaded::Status::Damaged:
            SetAside();
            if (!writable_) {
                return;
            }
            break;
        case Loaded::Status::Fresh:
        case Loaded::Status::Read:
            disk = std::move(loaded.state);
            base = contents.text;
            break;
        }
    }
    const State merged = Apply(std::move(disk));
    const std::string text = Serialise(merged, base);
    if (const std::optional<std::string> error = storage_->Write(text)) {
        Say(saidWriteTrouble_, save::Notice::Kind::CannotSave, *error);
        return;
    }
    base_ = text;
    state_.stats = merged.stats;
    changes_ = {};
}

void Keeper::SetSound(bool on) {
    if (state_.settings.sound == on) {
        return;
    }
    state_.settings.sound = on;
    changes_.sound = on;
    Save();
}

void Keeper::SetReducedMotion(Motion motion) {
    if (state_.settings.reducedMotion == motion) {
        return;
    }
    state_.settings.reducedMotion = motion;
    changes_.motion = motion;
    Save();
}

void Keeper::SetLanguage(std::optional<std::string> language) {
    if (state_.settings.language == language) {
        return;
    }
    state_.settings.language = language;
    changes_.language = std::move(language);
    Save();
}

void Keeper::RecordRound(const std::string& kind, bool won, int misses) {
    state_.stats[kind].Record(won, misses);
    changes_.rounds.push_back({kind, won, misses});
    Save();
}

} // namespace hangman::save
