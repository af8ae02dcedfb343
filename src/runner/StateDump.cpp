#include "runner/StateDump.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

namespace hangman::runner {

namespace {

using Json = nlohmann::ordered_json;

std::string Serialise(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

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

Json ObjectState(const engine::Engine& engine, const engine::ObjectNode& node) {
    Json state{{"active", node.IsActive()}, {"visible", node.IsVisible()}};
    if (const engine::LabelPart* label = node.LabelPartOrNull()) {
        state["text"] = platform::ToUtf8(label->GetText());
        state["enabled"] = label->IsEnabled();
    }
    if (node.ButtonPartOrNull() != nullptr) {
        state["pressable"] = engine.IsPressable(node);
    }
    const engine::Rect& rect = node.Look().rect;
    state["rect"] = {rect.x, rect.y, rect.w, rect.h};
    if (std::optional<bool> pressed = node.Pressed()) {
        state["pressed"] = *pressed;
    }
    if (node.GetMark() != platform::Mark::None) {
        state["mark"] = MarkName(node.GetMark());
    }
    if (std::optional<int> target = node.Target()) {
        state["target"] = *target;
    }
    return state;
}

Json FieldValue(const platform::StateSection::Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using Type = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<Type, platform::Text>) {
                return platform::ToUtf8(v);
            } else if constexpr (std::is_same_v<Type, platform::StateSection::Json>) {
                // As a view, so that the module holds one parser: the save file's.
                return Json::parse(std::string_view(v.text), nullptr, false);
            } else {
                return v;
            }
        },
        value);
}

// Sections of the same name merge, field by field.
void AddSection(Json& dump, const platform::StateSection& section) {
    Json& out = dump[section.name];
    for (const auto& field : section.fields) {
        out[field.name] = FieldValue(field.value);
    }
}

} // namespace

std::string DumpState(const engine::Engine& engine) {
    const engine::Scene& scene = engine.Current();
    Json objects = Json::object();
    for (const engine::Scene* layer : {&scene, &engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            objects[node->Name()] = ObjectState(engine, *node);
        }
    }
    Json dump{{"frame", engine.FrameCount()},
              {"time", engine.Time()},
              {"scene", scene.BuildIndex()},
              {"canvas", {engine.CanvasWidth(), engine.CanvasHeight()}},
              {"focus", engine.Focused() != nullptr ? Json(engine.Focused()->Name()) : Json(nullptr)},
              {"announcement",
               {{"count", engine.AnnouncementCount()}, {"text", platform::ToUtf8(engine.Announcement())}}},
              {"objects", std::move(objects)}};
    for (const auto& controller : scene.Controllers()) {
        if (std::optional<platform::StateSection> section = controller->Snapshot()) {
            AddSection(dump, *section);
        }
    }
    engine.ForEachStateSection([&dump](const platform::StateSection& section) { AddSection(dump, section); });
    return Serialise(dump);
}

std::string LogLine(std::string_view utf8) { return Serialise(Json{{"log", std::string(utf8)}}); }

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
