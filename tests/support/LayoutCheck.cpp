// SPDX-License-Identifier: MIT
#include "support/LayoutCheck.hpp"

#include "view/TextLayout.hpp"
#include "view/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hangman::testing {

namespace {

std::string Describe(const engine::ObjectNode& node) {
    const engine::Rect& r = node.Look().rect;
    return node.Name() + " [" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
           std::to_string(r.w) + ", " + std::to_string(r.h) + "]";
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

ShownLayout Shown(const engine::Engine& engine) {
    ShownLayout shown;
    const engine::ObjectNode* dialog = nullptr;
    for (const engine::Scene* layer : {&engine.Current(), &engine.Overlay()}) {
        for (const engine::ObjectNode* node : layer->Objects()) {
            if (node->IsVisible()) {
                shown.objects.push_back(node);
                if (node->Look().modal) {
                    dialog = node;
                }
            }
        }
    }
    for (const engine::ObjectNode* node : shown.objects) {
        if (node->ButtonPartOrNull() != nullptr && (dialog == nullptr || node->IsInside(*dialog))) {
            shown.controls.push_back(node);
        }
    }
    return shown;
}

std::vector<std::string> OverlappingControls(const ShownLayout& shown) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < shown.controls.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.controls.size(); ++j) {
            if (Overlap(shown.controls[i]->Look().rect, shown.controls[j]->Look().rect)) {
                faults.push_back(Describe(*shown.controls[i]) + " overlaps " + Describe(*shown.controls[j]));
            }
        }
    }
    return faults;
}

std::vector<std::string> OutsideTheCanvas(const ShownLayout& shown, engine::Rect canvas) {
    constexpr float kSlack = 0.01F;
    std::vector<std::string> faults;
    for (const engine::ObjectNode* node : shown.objects) {
        const engine::Rect& r = node->Look().rect;
        if (r.x < canvas.x - kSlack || r.y < canvas.y - kSlack || r.x + r.w > canvas.x + canvas.w + kSlack ||
            r.y + r.h > canvas.y + canvas.h + kSlack) {
            faults.push_back(Describe(*node) + " leaves the canvas");
        }
    }
    return faults;
}

std::vector<std::string> ControlsShorterThan(const ShownLayout& shown, float height) {
    std::vector<std::string> faults;
    for (const engine::ObjectNode* node : shown.controls) {
        if (node->Look().rect.h < height) {
            faults.push_back(Describe(*node) + " is shorter than " + std::to_string(height));
        }
    }
    return faults;
}

float LargestEmptyBand(const ShownLayout& shown, engine::Rect canvas) {
    std::vector<std::pair<float, float>> spans;
    for (const engine::ObjectNode* node : shown.objects) {
        const engine::Rect& r = node->Look().rect;
        if (r.h < canvas.h) {
            spans.emplace_back(r.y, r.y + r.h);
        }
    }
    std::sort(spans.begin(), spans.end());
    float largest = 0;
    float reached = canvas.y;
    for (const auto& [top, bottom] : spans) {
        largest = std::max(largest, top - reached);
        reached = std::max(reached, bottom);
    }
    return std::max(largest, canvas.y + canvas.h - reached);
}

std::map<std::string, SetText> SetTexts(const ShownLayout& shown, view::TextMeasure& measure) {
    std::map<std::string, SetText> texts;
    for (const engine::ObjectNode* node : shown.objects) {
        const engine::LabelPart* label = node->LabelPartOrNull();
        if (label == nullptr || label->GetText().empty()) {
            continue;
        }
        const view::Style& style = view::StyleForNumber(node->Look().style);
        const engine::Rect& r = node->Look().rect;
        const std::string utf8 = platform::ToUtf8(label->GetText());
        const int size = static_cast<int>(std::lround(style.fontSize));
        const view::TextBlock block =
            view::LayOutText(measure, {.utf8 = utf8,
                                       .pixelSize = size,
                                       .weight = style.weight,
                                       .maxWidth = std::floor(r.w - 2 * style.padding - style.rightInset),
                                       .maxHeight = std::floor(r.h - 2 * style.padding)});
        texts[node->Name()] = {
            .lines = block.lines.size(), .pixelSize = block.pixelSize, .shrunk = block.pixelSize < size};
    }
    return texts;
}

} // namespace hangman::testing
