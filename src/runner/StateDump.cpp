// SPDX-License-Identifier: MIT
#include "runner/StateDump.hpp"

#include "json/Writer.hpp"

#include <algorithm>
#include <ostream>
#include <vector>

namespace hangman::runner {

namespace {

// Room for a dump of the largest scenes (about 16 KB), so that writing one seldom grows the string.
constexpr std::size_t kDumpCapacity = 16384;

const char* MarkName(platform::Mark mark) {
    switch (mark) {
    case platform::Mark::Hit:
        return "hit";
    case platform::Mark::Miss:
        return "miss";
    case platform::Mark::Capital:
        return "capital";
    case platform::Mark::Revealed:
        return "revealed";
    case platform::Mark::None:
        break;
    }
    return "none";
}

void WriteObject(json::Writer& out, const engine::Engine& engine, const engine::ObjectNode& node) {
    out.BeginObject();
    out.Key("active").Bool(node.IsActive());
    out.Key("visible").Bool(node.IsVisible());
    if (const engine::LabelPart* label = node.LabelPartOrNull()) {
        out.Key("text").String(label->GetText());
        out.Key("enabled").Bool(label->IsEnabled());
    }
    if (node.ButtonPartOrNull() != nullptr) {
        out.Key("pressable").Bool(engine.IsPressable(node));
    }
    const engine::Rect& rect = node.Look().rect;
    out.Key("rect").BeginArray();
    for (const float value : {rect.x, rect.y, rect.w, rect.h}) {
        out.Double(value);
    }
    out.EndArray();
    if (std::optional<bool> pressed = node.Pressed()) {
        out.Key("pressed").Bool(*pressed);
    }
    if (node.GetMark() != platform::Mark::None) {
        out.Key("mark").String(MarkName(node.GetMark()));
    }
    if (std::optional<int> target = node.Target()) {
        out.Key("target").Integer(*target);
    }
    out.EndObject();
}

// An object of the overlay takes the place of the scene's object of the same name.
void WriteObjects(json::Writer& out, const engine::Engine& engine) {
    const engine::Scene& scene = engine.Current();
    const engine::Scene& overlay = engine.Overlay();
    const bool overlaid = !overlay.Objects().empty();
    out.BeginObject();
    for (const engine::ObjectNode* node : scene.Objects()) {
        const engine::ObjectNode* shown = overlaid ? overlay.FindObject(node->Name()) : nullptr;
        out.Key(node->Name());
        WriteObject(out, engine, shown != nullptr ? *shown : *node);
    }
    for (const engine::ObjectNode* node : overlay.Objects()) {
        if (scene.FindObject(node->Name()) == nullptr) {
            out.Key(node->Name());
            WriteObject(out, engine, *node);
        }
    }
    out.EndObject();
}

// Sections of the same name merge, field by field, a later field taking an earlier one's place.
void Merge(std::vector<platform::StateSection>& sections, platform::StateSection&& section) {
    auto named =
        std::find_if(sections.begin(), sections.end(),
                     [&section](const platform::StateSection& known) { return known.name == section.name; });
    if (named == sections.end()) {
        sections.push_back(platform::StateSection{std::move(section.name), {}});
        named = std::prev(sections.end());
    }
    for (platform::StateSection::Field& field : section.fields) {
        auto same = std::find_if(
            named->fields.begin(), named->fields.end(),
            [&field](const platform::StateSection::Field& known) { return known.name == field.name; });
        if (same == named->fields.end()) {
            named->fields.push_back(std::move(field));
        } else {
            same->value = std::move(field.value);
        }
    }
}

void WriteValue(json::Writer& out, const platform::StateSection::Value& value) {
    std::visit(
        [&out](const auto& v) {
            using Type = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<Type, bool>) {
                out.Bool(v);
            } else if constexpr (std::is_same_v<Type, std::int32_t>) {
                out.Integer(v);
            } else if constexpr (std::is_same_v<Type, platform::Text>) {
                out.String(platform::TextView(v));
            } else {
                out.Raw(v.text);
            }
        },
        value);
}

// A section with no fields is null.
void WriteSection(json::Writer& out, const platform::StateSection& section) {
    out.Key(section.name);
    if (section.fields.empty()) {
        out.Null();
        return;
    }
    out.BeginObject();
    for (const platform::StateSection::Field& field : section.fields) {
        out.Key(field.name);
        WriteValue(out, field.value);
    }
    out.EndObject();
}

} // namespace

std::string DumpState(const engine::Engine& engine) {
    const engine::Scene& scene = engine.Current();
    json::Writer out(kDumpCapacity);
    out.BeginObject();
    out.Key("frame").Integer(engine.FrameCount());
    out.Key("time").Double(engine.Time());
    out.Key("scene").Integer(scene.BuildIndex());
    out.Key("canvas").BeginArray().Double(engine.CanvasWidth()).Double(engine.CanvasHeight()).EndArray();
    out.Key("focus");
    if (engine.Focused() != nullptr) {
        out.String(std::string_view(engine.Focused()->Name()));
    } else {
        out.Null();
    }
    out.Key("announcement").BeginObject();
    out.Key("count").Unsigned(engine.AnnouncementCount());
    out.Key("text").String(platform::TextView(engine.Announcement()));
    out.EndObject();
    out.Key("objects");
    WriteObjects(out, engine);

    std::vector<platform::StateSection> sections;
    for (const auto& controller : scene.Controllers()) {
        if (std::optional<platform::StateSection> section = controller->Snapshot()) {
            Merge(sections, std::move(*section));
        }
    }
    engine.ForEachStateSection(
        [&sections](platform::StateSection section) { Merge(sections, std::move(section)); });
    for (const platform::StateSection& section : sections) {
        WriteSection(out, section);
    }
    out.EndObject();
    return out.Take();
}

std::string LogLine(std::string_view utf8) {
    json::Writer out;
    out.BeginObject().Key("log").String(utf8).EndObject();
    return out.Take();
}

engine::LogSink LogPrinter(std::ostream& out, std::ostream& err) {
    return [&out, &err](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Info) {
            out << LogLine(line) << std::endl;
        } else {
            err << "hangman: warning: " << line << std::endl;
        }
    };
}

} // namespace hangman::runner
