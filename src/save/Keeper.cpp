// SPDX-License-Identifier: MIT
#include "save/Keeper.hpp"

#include "save/Messages.hpp"

namespace hangman::save {

Keeper::Keeper(std::unique_ptr<Storage> storage, Catalogue catalogue, Notice notice)
    : storage_(std::move(storage)), catalogue_(std::move(catalogue)), notice_(std::move(notice)),
      state_(Defaults(catalogue_)), written_(state_) {
    if (storage_) {
        storage_->WhenChangedElsewhere([this] { Reread(); });
        Load();
    }
}

Keeper::~Keeper() {
    if (!storage_) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    storage_->Finish();
    SayWaiting();
    std::unique_lock lock(mutex_);
    if (writable_ && !pending_.empty()) {
        save::Notice notice{save::Notice::Kind::LastNotSaved, trouble_,
                            messages::LastChangesNotKept(storage_->Name(), trouble_)};
        lock.unlock();
        bool once = false;
        Say(once, std::move(notice));
    }
}

const State& Keeper::Current() const {
    SayWaiting();
    const std::lock_guard lock(mutex_);
    if (writtenChanged_) {
        writtenChanged_ = false;
        state_.stats = Apply(written_, pending_).stats;
    }
    return state_;
}

void Keeper::Say(bool& said, save::Notice notice) {
    if (said || !notice_) {
        said = true;
        return;
    }
    said = true;
    if (std::this_thread::get_id() != owner_) {
        const std::lock_guard lock(mutex_);
        unsaid_.push_back(std::move(notice));
        return;
    }
    SayWaiting();
    notice_(notice);
}

void Keeper::SayWaiting() const {
    std::vector<save::Notice> notices;
    {
        const std::lock_guard lock(mutex_);
        notices.swap(unsaid_);
    }
    for (const save::Notice& notice : notices) {
        notice_(notice);
    }
}

void Keeper::Load() {
    const Storage::Contents contents = storage_->Read();
    bool once = false;
    switch (contents.result) {
    case Storage::Contents::Result::Missing:
        writable_ = true;
        Save();
        return;
    case Storage::Contents::Result::Failed:
        Say(once, {save::Notice::Kind::CannotRead, contents.error,
                   messages::CannotRead(storage_->Name(), contents.error)});
        return;
    case Storage::Contents::Result::Oversized:
        // Set aside under the lock, as a damaged one is.
        writable_ = true;
        Save();
        return;
    case Storage::Contents::Result::Found:
        break;
    }
    Loaded loaded = Parse(contents.text, catalogue_);
    state_ = loaded.state;
    written_ = std::move(loaded.state);
    writable_ = true;
    switch (loaded.status) {
    case Loaded::Status::Damaged:
        break; // set aside under the lock by the first commit
    case Loaded::Status::Newer:
        writable_ = false;
        Say(saidNewer_, {save::Notice::Kind::Newer, {}, messages::Newer(storage_->Name())});
        return;
    case Loaded::Status::Fresh:
    case Loaded::Status::Read:
        break;
    }
    if (!loaded.problems.empty()) {
        std::string parts;
        for (const std::string& part : loaded.problems) {
            parts += (parts.empty() ? "" : ", ") + part;
        }
        Say(once,
            {save::Notice::Kind::Reset, parts, messages::PartsReset(storage_->Name(), loaded.problems)});
    }
    // Under the lock at once: a damaged document is set aside, and what killed writes left is removed.
    Save();
}

State Keeper::Apply(State base, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (change.sound) {
            base.settings.sound = *change.sound;
        }
        if (change.motion) {
            base.settings.reducedMotion = *change.motion;
        }
        if (change.language) {
            base.settings.language = *change.language;
        }
        if (change.kind) {
            base.stats[*change.kind].Record(change.won, change.misses);
        }
    }
    return base;
}

void Keeper::Add(Change change) {
    SayWaiting();
    bool writable = false;
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(change));
        writtenChanged_ = true;
        writable = writable_;
    }
    // Where nothing is written any more, the changes stay in memory for what is shown.
    if (writable) {
        Save();
    }
}

void Keeper::Save() {
    storage_->Exclusively([this] { Commit(); });
}

void Keeper::SetAside(const std::string& why) {
    const Storage::Aside aside = storage_->SetAside();
    bool once = false;
    if (aside.moved) {
        Say(once, {save::Notice::Kind::KeptAside, aside.where,
                   messages::SetAside(storage_->Name(), aside.where, why)});
    } else if (aside.removed) {
        Say(once, {save::Notice::Kind::DroppedUnreadable, aside.where,
                   messages::DroppedUnreadable(storage_->Name(), why, aside.where)});
    } else {
        {
            const std::lock_guard lock(mutex_);
            writable_ = false;
        }
        Say(once, {save::Notice::Kind::NotSetAside, aside.where,
                   messages::NotSetAside(storage_->Name(), why, aside.where)});
    }
}

std::optional<Keeper::Held> Keeper::ReadHeld() {
    const Storage::Contents contents = storage_->Read();
    switch (contents.result) {
    case Storage::Contents::Result::Missing:
        return Held{Defaults(catalogue_), {}};
    case Storage::Contents::Result::Failed: {
        bool ending = false;
        {
            const std::lock_guard lock(mutex_);
            trouble_ = contents.error;
            ending = ending_;
        }
        if (!ending) {
            Say(saidWriteTrouble_, {save::Notice::Kind::CannotReadAgain, contents.error,
                                    messages::CannotReadAgain(storage_->Name(), contents.error)});
        }
        return std::nullopt;
    }
    case Storage::Contents::Result::Oversized:
        SetAside(contents.error);
        return Held{Defaults(catalogue_), {}};
    case Storage::Contents::Result::Found:
        break;
    }
    Loaded loaded = Parse(contents.text, catalogue_);
    switch (loaded.status) {
    case Loaded::Status::Newer: {
        {
            const std::lock_guard lock(mutex_);
            writable_ = false;
        }
        Say(saidNewer_, {save::Notice::Kind::NewerMeanwhile, {}, messages::NewerMeanwhile(storage_->Name())});
        return std::nullopt;
    }
    case Loaded::Status::Damaged:
        SetAside({});
        return Held{Defaults(catalogue_), {}};
    case Loaded::Status::Fresh:
    case Loaded::Status::Read:
        break;
    }
    return Held{std::move(loaded.state), contents.text};
}

void Keeper::Commit() {
    std::vector<Change> taken;
    {
        const std::lock_guard lock(mutex_);
        if (!writable_) {
            return;
        }
        taken = pending_;
    }
    std::optional<Held> held = ReadHeld();
    bool writable = false;
    {
        const std::lock_guard lock(mutex_);
        writable = writable_;
    }
    if (!held || !writable) {
        return;
    }
    State merged = Apply(std::move(held->state), taken);
    if (!taken.empty()) {
        const Serialised document = Serialise(merged, held->base);
        if (document.foreignDropped) {
            bool once = false;
            Say(once, {save::Notice::Kind::ForeignDropped, {}, messages::ForeignDropped(storage_->Name())});
        }
        if (const std::optional<std::string> error = storage_->Write(document.text)) {
            bool ending = false;
            {
                const std::lock_guard lock(mutex_);
                trouble_ = *error;
                ending = ending_;
            }
            if (!ending) {
                Say(saidWriteTrouble_,
                    {save::Notice::Kind::CannotSave, *error, messages::CannotSave(storage_->Name(), *error)});
            }
            return;
        }
    }
    const std::lock_guard lock(mutex_);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken.size()));
    trouble_.clear();
    written_ = std::move(merged);
    writtenChanged_ = true;
}

void Keeper::SetSound(bool on) {
    if (state_.settings.sound == on) {
        return;
    }
    state_.settings.sound = on;
    Add({.sound = on});
}

void Keeper::SetReducedMotion(Motion motion) {
    if (state_.settings.reducedMotion == motion) {
        return;
    }
    state_.settings.reducedMotion = motion;
    Add({.motion = motion});
}

void Keeper::SetLanguage(std::optional<std::string> language) {
    if (state_.settings.language == language) {
        return;
    }
    state_.settings.language = language;
    Add({.language = std::move(language)});
}

void Keeper::RecordRound(const std::string& kind, bool won, int misses) {
    Add({.kind = kind, .won = won, .misses = misses});
}

} // namespace hangman::save
