// SPDX-License-Identifier: MIT
#include "view/SceneDrawing.hpp"

#include "view/Signature.hpp"

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

namespace hangman::view {

namespace {

bool CoversOutput(const BoxCommand& box, const DrawList& list) {
    const bool plain = box.radius <= 0 && !(box.border.Visible() && box.borderWidth > 0);
    return plain && box.fill.a == 255 && box.rect.x <= 0 && box.rect.y <= 0 &&
           box.rect.x + box.rect.w >= static_cast<float>(list.width) &&
           box.rect.y + box.rect.h >= static_cast<float>(list.height);
}

// Opaque plain boxes over the whole output at the start of the list only paint over the clear and
// each other: the last of them becomes the clear, which a painter fills in one go.
void FoldCoveringBoxes(DrawList& list) {
    auto covering = list.commands.begin();
    for (; covering != list.commands.end(); ++covering) {
        const auto* box = std::get_if<BoxCommand>(&*covering);
        if (box == nullptr || !CoversOutput(*box, list)) {
            break;
        }
        list.clear = box->fill;
    }
    list.commands.erase(list.commands.begin(), covering);
}

std::uint64_t Bits(float value) {
    std::uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The look of a button in its state: used (found or missed), held down, or under the pointer.
void ApplyButtonState(const SceneDrawing::Frame& frame, const engine::ObjectNode& node, Color& fill,
                      Color& border, Color& text) {
    const engine::ButtonPart* button = node.ButtonPartOrNull();
    if (!button->IsInteractable()) {
        switch (node.GetMark()) {
        case platform::Mark::Hit:
            fill = button_states::kHitFill;
            border = button_states::kHitBorder;
            text = button_states::kHitText;
            break;
        case platform::Mark::Miss:
            fill = button_states::kMissFill;
            border = button_states::kMissBorder;
            text = button_states::kMissText;
            break;
        case platform::Mark::None:
        case platform::Mark::Capital:
        case platform::Mark::Revealed:
            fill = button_states::kUsedFill;
            border = Color{0, 0, 0, 0};
            text = button_states::kUsedText;
            break;
        }
    } else if (frame.pointer.pressed == &node && frame.pointer.hovered == &node) {
        fill = fill.Mix(palette::kInk, button_states::kPressedMix);
    } else if (frame.pointer.hovered == &node && frame.engine.IsPressable(node)) {
        fill = fill.Mix(palette::kTeal, button_states::kHoverMix);
    }
}

// The mark an object shows: its own, or else the nearest one of the objects it is inside.
platform::Mark ShownMark(const engine::ObjectNode& node) {
    for (const engine::ObjectNode* at = &node; at != nullptr; at = at->Parent()) {
        if (at->GetMark() != platform::Mark::None) {
            return at->GetMark();
        }
    }
    return platform::Mark::None;
}

engine::Rect Scaled(const engine::Rect& rect, float by) {
    const float w = rect.w * by;
    const float h = rect.h * by;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

// The first part of a polyline, by this share of its length.
std::vector<engine::Point> FirstPart(const std::vector<engine::Point>& points, float share) {
    std::vector<engine::Point> part;
    if (points.empty()) {
        return part;
    }
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    }
    float left = total * share;
    part.push_back(points.front());
    for (std::size_t i = 1; i < points.size() && left > 0; ++i) {
        const engine::Point a = points[i - 1];
        const engine::Point b = points[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= left) {
            part.push_back(b);
            left -= length;
        } else {
            const float t = length > 0 ? left / length : 0;
            part.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            left = 0;
        }
    }
    return part;
}

// A small upward arrow, the shift key's sign, centred on a point in output pixels.
void DrawCapitalArrow(Vec at, float size, DrawList& out) {
    const float h = size / 2;
    out.commands.emplace_back(PolygonCommand{.points = {{at.x, at.y - h}, {at.x + h, at.y}, {at.x - h, at.y}},
                                             .color = marks::kCapitalArrow});
    out.commands.emplace_back(PolygonCommand{.points = {{at.x - h * 0.45F, at.y - 0.5F},
                                                        {at.x + h * 0.45F, at.y - 0.5F},
                                                        {at.x + h * 0.45F, at.y + h},
                                                        {at.x - h * 0.45F, at.y + h}},
                                             .color = marks::kCapitalArrow});
}

} // namespace

std::uint64_t SceneDrawing::Signature(const Frame& frame) {
    std::uint64_t seed = 0;
    Combine(seed, frame.engine.Current().Serial());
    Combine(seed, Bits(frame.transform.scale));
    Combine(seed, Bits(frame.transform.offsetX));
    Combine(seed, Bits(frame.transform.offsetY));
    Combine(seed, Bits(frame.transform.canvasHeight));
    Combine(seed, Bits(frame.transform.canvasWidth));
    Combine(seed, static_cast<std::uint64_t>(frame.outputWidth) << 32 |
                      static_cast<std::uint32_t>(frame.outputHeight));
    Combine(seed, frame.engine.Revision());
    Combine(seed, reinterpret_cast<std::uintptr_t>(frame.pointer.hovered));
    Combine(seed, reinterpret_cast<std::uintptr_t>(frame.pointer.pressed));
    Combine(seed, frame.muted ? 5 : 6);
    if (frame.focusRing) {
        Combine(seed, reinterpret_cast<std::uintptr_t>(frame.engine.Focused()));
        Combine(seed, frame.engine.FocusVisible() ? 7 : 8);
    }
    if (frame.animations != nullptr && frame.animations->Running(frame.time)) {
        Combine(seed, std::hash<double>{}(frame.time)); // every frame of an animation is a new picture
    }
    return seed;
}

DrawList SceneDrawing::Draw(const Frame& frame) {
    previousLayouts_ = std::exchange(layouts_, {});
    DrawList out{.width = frame.outputWidth, .height = frame.outputHeight, .clear = palette::kLetterbox};
    const CanvasTransform& t = frame.transform;
    out.commands.emplace_back(
        BoxCommand{.rect = t.ToPixels({0, 0, t.canvasWidth, t.canvasHeight}), .fill = palette::kPaper});
    for (const engine::Scene* layer : {&frame.engine.Current(), &frame.engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            if (node->IsVisible() &&
                (frame.animations == nullptr || !frame.animations->Held(*node, frame.time))) {
                DrawObject(frame, *node, out);
            }
        }
        if (layer == &frame.engine.Current() && frame.animations != nullptr) {
            frame.animations->DrawConfetti(frame.time, t.scale, t.offsetX, t.offsetY, out);
        }
    }
    const engine::ObjectNode* speaker = frame.engine.Overlay().FindObject(engine::kSoundButton);
    DrawSpeaker(t, speaker != nullptr ? speaker->Look().rect : kSpeakerButton, frame.muted, out);
    if (const engine::ObjectNode* focused = frame.engine.Focused();
        frame.focusRing && focused != nullptr && frame.engine.FocusVisible() && focused->IsVisible()) {
        DrawFocusRing(t, focused->Look().rect, out);
    }
    previousLayouts_.clear();
    FoldCoveringBoxes(out);
    return out;
}

void SceneDrawing::DrawObject(const Frame& frame, const engine::ObjectNode& node, DrawList& out) {
    const engine::ObjectLook& look = node.Look();
    const Style& style = StyleForNumber(look.style);
    const CanvasTransform& t = frame.transform;
    if (look.shape.kind != engine::Shape::Kind::None) {
        DrawStroke(frame, node, style, out);
        return;
    }

    Color fill = style.fill;
    Color border = style.border;
    Color text = style.text;
    if (node.ButtonPartOrNull() != nullptr && style.pressable) {
        ApplyButtonState(frame, node, fill, border, text);
    }
    const float pop = frame.animations != nullptr ? frame.animations->PopScale(node, frame.time) : 1.0F;
    if (pop > 1.0F && node.GetMark() == platform::Mark::Hit && !fill.Visible()) {
        // A letter just found flashes in the board's accent as it pops.
        text = text.Mix(marks::kFound, std::min(1.0F, (pop - 1.0F) / 0.35F));
    }
    if (node.GetMark() == platform::Mark::Revealed) {
        text = marks::kRevealed;
    }
    const engine::Rect rect = Scaled(look.rect, pop);
    const bool bordered = border.Visible() && style.borderWidth > 0;
    if (fill.Visible() || bordered) {
        out.commands.emplace_back(BoxCommand{.rect = t.ToPixels(rect),
                                             .radius = style.radius * t.scale * pop,
                                             .fill = fill,
                                             .border = bordered ? border : Color{0, 0, 0, 0},
                                             .borderWidth = bordered ? style.borderWidth * t.scale : 0});
    }
    if (look.style == StyleNumber(StyleId::Card) && ShownMark(node) != platform::Mark::None) {
        // The result card, accented in the colour of a win or a loss.
        const Color accent = ShownMark(node) == platform::Mark::Hit ? marks::kWin : marks::kLoss;
        out.commands.emplace_back(BoxCommand{.rect = t.ToPixels(rect),
                                             .radius = style.radius * t.scale,
                                             .border = accent,
                                             .borderWidth = 3 * t.scale});
        out.commands.emplace_back(BoxCommand{.rect = t.ToPixels({rect.x + 24, rect.y + 7, rect.w - 48, 5}),
                                             .radius = 2.5F * t.scale,
                                             .fill = accent});
    }
    if (const engine::LabelPart* label = node.LabelPartOrNull(); label != nullptr && label->IsEnabled()) {
        DrawLabel(frame, rect, *label, style, text, pop, out);
    }
    if (node.GetMark() == platform::Mark::Capital) {
        // Just under the letter, clear of the input below the word.
        DrawCapitalArrow(t.ToPixels(engine::Point{rect.x + rect.w / 2, rect.y + rect.h}),
                         marks::kCapitalArrowSize * t.scale, out);
    }
}

void SceneDrawing::DrawStroke(const Frame& frame, const engine::ObjectNode& node, const Style& style,
                              DrawList& out) {
    const engine::Shape& shape = node.Look().shape;
    const CanvasTransform& t = frame.transform;
    const float drawn = frame.animations != nullptr ? frame.animations->DrawnIn(node, frame.time) : 1.0F;
    const float width = shape.width * t.scale;
    if (shape.kind == engine::Shape::Kind::Circle && !shape.points.empty()) {
        constexpr float kFullTurn = 6.28318530718F;
        out.commands.emplace_back(CircleCommand{.center = t.ToPixels(shape.points.front()),
                                                .radius = shape.radius * t.scale,
                                                .width = width,
                                                .color = style.stroke,
                                                .startAngle = -kFullTurn / 4,
                                                .sweep = kFullTurn * drawn});
        return;
    }
    StrokeCommand stroke{.width = width, .color = style.stroke};
    for (const engine::Point& p : drawn >= 1.0F ? shape.points : FirstPart(shape.points, drawn)) {
        stroke.points.push_back(t.ToPixels(p));
    }
    out.commands.emplace_back(std::move(stroke));
}

const TextBlock& SceneDrawing::Layout(const TextRequest& request) {
    LayoutKey key{std::string(request.utf8),
                  request.color.Packed(),
                  request.pixelSize,
                  request.weight,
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

void SceneDrawing::DrawLabel(const Frame& frame, const engine::Rect& rect, const engine::LabelPart& label,
                             const Style& style, Color color, float scale, DrawList& out) {
    if (label.GetText().empty()) {
        return;
    }
    const CanvasTransform& t = frame.transform;
    const std::string utf8 = platform::ToUtf8(label.GetText());
    const TextBlock& block =
        Layout({.utf8 = utf8,
                .color = color,
                .pixelSize = static_cast<int>(std::lround(style.fontSize * t.scale * scale)),
                .weight = style.weight,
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
                                                  .weight = block.weight,
                                                  .color = piece.color,
                                                  .ascent = block.metrics.ascent});
            if (style.distinctGlyphs) {
                MarkAlikeGlyphs(piece.utf8, {lineX + piece.x, lineY + block.metrics.ascent}, block,
                                piece.color, out);
            }
        }
    }
}

void SceneDrawing::MarkAlikeGlyphs(const std::string& utf8, Vec baselineStart, const TextBlock& block,
                                   Color color, DrawList& out) {
    // DejaVu Sans draws a capital I as a plain bar, as tall as a small l, and a zero close to an O:
    // the I gets a serif at its top and its foot, the zero a dot. Sizes are shares of the font's em.
    constexpr float kCapHeight = 0.729F;
    const bool bold = block.weight == FontWeight::Bold;
    const float em = static_cast<float>(block.pixelSize);
    const float serif = (bold ? 0.13F : 0.085F) * em;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const char glyph = utf8[at];
        if (glyph != 'I' && glyph != '0') {
            continue;
        }
        const float left =
            baselineStart.x +
            (at == 0 ? 0.0F : measure_.Width(utf8.substr(0, at), block.pixelSize, block.weight));
        const float advance = measure_.Width(utf8.substr(at, 1), block.pixelSize, block.weight);
        const float middle = left + advance / 2;
        if (glyph == 'I') {
            const float half = 0.2F * em;
            const float top = baselineStart.y - kCapHeight * em;
            out.commands.emplace_back(
                BoxCommand{.rect = {middle - half, top, 2 * half, serif}, .fill = color});
            out.commands.emplace_back(
                BoxCommand{.rect = {middle - half, baselineStart.y - serif, 2 * half, serif}, .fill = color});
        } else {
            const float radius = (bold ? 0.075F : 0.06F) * em;
            const float height = baselineStart.y - kCapHeight * em / 2;
            out.commands.emplace_back(
                BoxCommand{.rect = {middle - radius, height - radius, 2 * radius, 2 * radius},
                           .radius = radius,
                           .fill = color});
        }
    }
}

void DrawFocusRing(const CanvasTransform& transform, const engine::Rect& rect, DrawList& out) {
    const float s = transform.scale;
    // A dark ring with a light halo inside, so that it shows on the paper and on dark buttons alike.
    constexpr float kGap = 3.5F;
    const engine::Rect outer{rect.x - kGap, rect.y - kGap, rect.w + 2 * kGap, rect.h + 2 * kGap};
    out.commands.emplace_back(BoxCommand{.rect = transform.ToPixels(outer),
                                         .radius = 10 * s,
                                         .border = palette::kFocus,
                                         .borderWidth = 3.5F * s});
    const engine::Rect inner{rect.x - 0.5F, rect.y - 0.5F, rect.w + 1, rect.h + 1};
    out.commands.emplace_back(BoxCommand{.rect = transform.ToPixels(inner),
                                         .radius = 8 * s,
                                         .border = Color{255, 255, 255},
                                         .borderWidth = 1.5F * s});
}

void DrawSpeaker(const CanvasTransform& transform, const engine::Rect& button, bool muted, DrawList& out) {
    const float s = transform.scale;
    const PixelRect box = transform.ToPixels(button);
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
