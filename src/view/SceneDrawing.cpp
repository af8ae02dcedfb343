#include "view/SceneDrawing.hpp"

#include <cmath>
#include <cstring>
#include <utility>

namespace hangman::view {

namespace {

void Combine(std::uint64_t& seed, std::uint64_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
}

std::uint64_t Bits(float value) {
    std::uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The look of a button in its state: used, held down, or under the pointer.
void ApplyButtonState(const SceneDrawing::Frame& frame, const engine::ObjectNode& node, Color& fill,
                      Color& border, Color& text) {
    const engine::ButtonPart* button = node.ButtonPartOrNull();
    if (!button->IsInteractable()) {
        fill = button_states::kUsedFill;
        border = Color{0, 0, 0, 0};
        text = button_states::kUsedText;
    } else if (frame.pointer.pressed == &node && frame.pointer.hovered == &node) {
        fill = fill.Mix(palette::kInk, button_states::kPressedMix);
    } else if (frame.pointer.hovered == &node && frame.engine.IsPressable(node)) {
        fill = fill.Mix(palette::kTeal, button_states::kHoverMix);
    }
}

} // namespace

std::uint64_t SceneDrawing::Signature(const Frame& frame) {
    std::uint64_t seed = 0;
    Combine(seed, frame.engine.Current().Serial());
    Combine(seed, Bits(frame.transform.scale));
    Combine(seed, Bits(frame.transform.offsetX));
    Combine(seed, Bits(frame.transform.offsetY));
    Combine(seed, Bits(frame.transform.canvasHeight));
    Combine(seed, static_cast<std::uint64_t>(frame.outputWidth) << 32 |
                      static_cast<std::uint32_t>(frame.outputHeight));
    for (const engine::Scene* layer : {&frame.engine.Current(), &frame.engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            Combine(seed, node->IsActive() ? 1 : 2);
            Combine(seed, static_cast<std::uint64_t>(node->GetMark()));
            if (const engine::LabelPart* label = node->LabelPartOrNull()) {
                Combine(seed, label->Revision());
            }
            if (const engine::ButtonPart* button = node->ButtonPartOrNull()) {
                Combine(seed, button->IsInteractable() ? 3 : 4);
            }
        }
    }
    Combine(seed, reinterpret_cast<std::uintptr_t>(frame.pointer.hovered));
    Combine(seed, reinterpret_cast<std::uintptr_t>(frame.pointer.pressed));
    Combine(seed, frame.muted ? 5 : 6);
    return seed;
}

DrawList SceneDrawing::Draw(const Frame& frame) {
    previousLayouts_ = std::exchange(layouts_, {});
    DrawList out{.width = frame.outputWidth, .height = frame.outputHeight, .clear = palette::kLetterbox};
    const CanvasTransform& t = frame.transform;
    out.commands.emplace_back(BoxCommand{.rect = t.ToPixels({0, 0, engine::kCanvasWidth, t.canvasHeight}),
                                         .fill = palette::kPaper});
    for (const engine::Scene* layer : {&frame.engine.Current(), &frame.engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            if (node->IsVisible()) {
                DrawObject(frame, *node, out);
            }
        }
    }
    DrawSpeaker(t, frame.muted, out);
    previousLayouts_.clear();
    return out;
}

void SceneDrawing::DrawObject(const Frame& frame, const engine::ObjectNode& node, DrawList& out) {
    const engine::ObjectLook& look = node.Look();
    const Style& style = StyleForNumber(look.style);
    const CanvasTransform& t = frame.transform;
    if (look.shape.kind != engine::Shape::Kind::None) {
        const float width = look.shape.width * t.scale;
        if (look.shape.kind == engine::Shape::Kind::Circle && !look.shape.points.empty()) {
            out.commands.emplace_back(CircleCommand{.center = t.ToPixels(look.shape.points.front()),
                                                    .radius = look.shape.radius * t.scale,
                                                    .width = width,
                                                    .color = style.stroke});
        } else {
            StrokeCommand stroke{.width = width, .color = style.stroke};
            for (const engine::Point& p : look.shape.points) {
                stroke.points.push_back(t.ToPixels(p));
            }
            out.commands.emplace_back(std::move(stroke));
        }
        return;
    }

    Color fill = style.fill;
    Color border = style.border;
    Color text = style.text;
    if (node.ButtonPartOrNull() != nullptr && style.pressable) {
        ApplyButtonState(frame, node, fill, border, text);
    }
    const bool bordered = border.Visible() && style.borderWidth > 0;
    if (fill.Visible() || bordered) {
        out.commands.emplace_back(BoxCommand{.rect = t.ToPixels(look.rect),
                                             .radius = style.radius * t.scale,
                                             .fill = fill,
                                             .border = bordered ? border : Color{0, 0, 0, 0},
                                             .borderWidth = bordered ? style.borderWidth * t.scale : 0});
    }
    if (const engine::LabelPart* label = node.LabelPartOrNull(); label != nullptr && label->IsEnabled()) {
        DrawLabel(frame, node, *label, style, text, out);
    }
}

const TextBlock& SceneDrawing::Layout(const TextRequest& request) {
    LayoutKey key{std::string(request.utf8),
                  request.color.Packed(),
                  request.pixelSize,
                  request.bold,
                  static_cast<int>(request.maxWidth),
                  static_cast<int>(request.maxHeight)};
    if (auto found = layouts_.find(key); found != layouts_.end()) {
        return found->second;
    }
    if (auto kept = previousLayouts_.find(key); kept != previousLayouts_.end()) {
        return layouts_.emplace(std::move(key), std::move(kept->second)).first->second;
    }
    return layouts_.emplace(std::move(key), LayOutText(measure_, request)).first->second;
}

void SceneDrawing::DrawLabel(const Frame& frame, const engine::ObjectNode& node,
                             const engine::LabelPart& label, const Style& style, Color color, DrawList& out) {
    if (label.GetText().empty()) {
        return;
    }
    const CanvasTransform& t = frame.transform;
    const engine::Rect& rect = node.Look().rect;
    const std::string utf8 = platform::ToUtf8(label.GetText());
    const TextBlock& block =
        Layout({.utf8 = utf8,
                .color = color,
                .pixelSize = static_cast<int>(std::lround(style.fontSize * t.scale)),
                .bold = style.bold,
                .maxWidth = std::floor((rect.w - 2 * style.padding - style.rightInset) * t.scale),
                .maxHeight = std::floor((rect.h - 2 * style.padding) * t.scale)});
    if (block.lines.empty()) {
        return;
    }
    const PixelRect box = t.ToPixels(rect);
    const float pad = style.padding * t.scale;
    const bool left = style.align == Style::Align::Left;
    const float x = std::round(left ? box.x + pad : box.x + (box.w - block.width) / 2);
    const float y = std::round(left ? box.y + pad : box.y + (box.h - block.height) / 2);
    for (std::size_t row = 0; row < block.lines.size(); ++row) {
        const TextLine& line = block.lines[row];
        const float lineX = left ? x : x + std::floor((block.width - line.width) / 2);
        const float lineY = y + block.metrics.lineHeight * static_cast<float>(row);
        for (const TextPiece& piece : line.pieces) {
            if (piece.utf8.empty()) {
                continue;
            }
            out.commands.emplace_back(TextCommand{.utf8 = piece.utf8,
                                                  .x = lineX + piece.x,
                                                  .y = lineY,
                                                  .pixelSize = block.pixelSize,
                                                  .bold = block.bold,
                                                  .color = piece.color,
                                                  .ascent = block.metrics.ascent});
        }
    }
}

void DrawSpeaker(const CanvasTransform& transform, bool muted, DrawList& out) {
    const float s = transform.scale;
    const PixelRect box = transform.ToPixels(kSpeakerButton);
    out.commands.emplace_back(BoxCommand{.rect = box,
                                         .radius = 10 * s,
                                         .fill = Color{255, 255, 255, 230},
                                         .border = palette::kLine,
                                         .borderWidth = 1.5F * s});
    const float cx = box.x + box.w / 2 - 4 * s;
    const float cy = box.y + box.h / 2;
    const Color ink = muted ? palette::kMuted : palette::kNavy;
    out.commands.emplace_back(PolygonCommand{.points = {{cx - 8 * s, cy - 4 * s},
                                                        {cx - 3 * s, cy - 4 * s},
                                                        {cx + 3 * s, cy - 9 * s},
                                                        {cx + 3 * s, cy + 9 * s},
                                                        {cx - 3 * s, cy + 4 * s},
                                                        {cx - 8 * s, cy + 4 * s}},
                                             .color = ink});
    if (muted) {
        out.commands.emplace_back(
            StrokeCommand{.points = {{cx + 7 * s, cy - 5 * s}, {cx + 15 * s, cy + 5 * s}},
                          .width = 2 * s,
                          .color = palette::kRed});
        out.commands.emplace_back(
            StrokeCommand{.points = {{cx + 15 * s, cy - 5 * s}, {cx + 7 * s, cy + 5 * s}},
                          .width = 2 * s,
                          .color = palette::kRed});
        return;
    }
    for (float r : {7.0F, 12.0F}) {
        StrokeCommand arc{.width = 1.8F * s, .color = ink};
        for (int i = -3; i <= 3; ++i) {
            const float angle = static_cast<float>(i) * 0.28F;
            arc.points.push_back({cx + 3 * s + r * s * std::cos(angle), cy + r * s * std::sin(angle)});
        }
        out.commands.emplace_back(std::move(arc));
    }
}

} // namespace hangman::view
