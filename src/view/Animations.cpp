// SPDX-License-Identifier: MIT
#include "view/Animations.hpp"

#include "view/Theme.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hangman::view {

namespace {

bool Pops(platform::Mark mark) { return mark == platform::Mark::Hit || mark == platform::Mark::Miss; }

bool DrawsIn(const engine::ObjectNode& node) {
    return node.Look().style == StyleNumber(StyleId::Figure) &&
           node.Look().shape.kind != engine::Shape::Kind::None;
}

bool Celebrates(const engine::ObjectNode& node) {
    return node.Look().modal && node.GetMark() == platform::Mark::Hit;
}

// Repeatable scatter: the same burst every time, so that screenshots are stable.
float Scatter(std::uint32_t index, std::uint32_t salt) {
    std::uint32_t x = index * 2654435761U ^ salt * 40503U;
    x ^= x >> 15;
    x *= 2246822519U;
    x ^= x >> 13;
    return static_cast<float>(x % 10000U) / 10000.0F;
}

constexpr int kConfettiPieces = 56;

} // namespace

void Animations::Observe(const engine::Engine& engine) {
    const double now = engine.Time();
    const bool newScene = engine.Current().Serial() != sceneSerial_;
    if (newScene) {
        sceneSerial_ = engine.Current().Serial();
        seen_.clear();
        pops_.clear();
        drawIns_.clear();
        held_.clear();
        drawInsEnd_ = 0;
        confettiStart_.reset();
        until_ = 0;
    }
    for (const engine::ObjectNode* node : engine.Current().Objects()) {
        const Seen now_seen{node->IsVisible(), node->GetMark()};
        auto [entry, added] = seen_.try_emplace(node, now_seen);
        if (added || newScene) {
            continue;
        }
        const Seen before = entry->second;
        entry->second = now_seen;
        if (now_seen.visible && Pops(now_seen.mark) && now_seen.mark != before.mark) {
            pops_[node->Name()] = now;
            until_ = std::max(until_, now + kPopSeconds);
        }
        if (now_seen.visible && !before.visible && DrawsIn(*node)) {
            drawIns_[node->Name()] = now;
            drawInsEnd_ = std::max(drawInsEnd_, now + kDrawInSeconds);
            until_ = std::max(until_, now + kDrawInSeconds);
        }
        const bool waits = node->Look().modal && drawInsEnd_ > now;
        if (now_seen.visible && !before.visible && waits) {
            held_[node->Name()] = drawInsEnd_;
        }
        if (now_seen.visible && !before.visible && Celebrates(*node)) {
            const double start = waits ? drawInsEnd_ : now;
            confettiStart_ = start;
            until_ = std::max(until_, start + kConfettiSeconds);
            // From the top of the card the panel holds, or the middle of the canvas.
            confettiOrigin_ = {engine.CanvasWidth() / 2, engine.CanvasHeight() / 2};
            for (const engine::ObjectNode* child : engine.Current().Objects()) {
                if (child->Parent() == node) {
                    confettiOrigin_ = {child->Look().rect.x + child->Look().rect.w / 2, child->Look().rect.y};
                    break;
                }
            }
        }
    }
}

bool Animations::Running(double now) const { return now < until_; }

bool Animations::Held(const engine::ObjectNode& node, double now) const {
    for (const engine::ObjectNode* at = &node; at != nullptr; at = at->Parent()) {
        if (auto held = held_.find(at->Name()); held != held_.end() && now < held->second) {
            return true;
        }
    }
    return false;
}

std::optional<double> Animations::Progress(const std::map<std::string, double, std::less<>>& started,
                                           const engine::ObjectNode& node, double now,
                                           double duration) const {
    auto found = started.find(node.Name());
    if (found == started.end() || now >= found->second + duration) {
        return std::nullopt;
    }
    return std::clamp((now - found->second) / duration, 0.0, 1.0);
}

float Animations::PopScale(const engine::ObjectNode& node, double now) const {
    if (std::optional<double> t = Progress(pops_, node, now, kPopSeconds)) {
        return 1.0F + 0.35F * static_cast<float>(std::sin(std::numbers::pi * *t));
    }
    return 1.0F;
}

float Animations::DrawnIn(const engine::ObjectNode& node, double now) const {
    if (std::optional<double> t = Progress(drawIns_, node, now, kDrawInSeconds)) {
        const double eased = 1.0 - (1.0 - *t) * (1.0 - *t);
        return static_cast<float>(eased);
    }
    return 1.0F;
}

void Animations::DrawConfetti(double now, float scale, float offsetX, float offsetY, DrawList& out) const {
    if (!confettiStart_ || now < *confettiStart_ || now >= *confettiStart_ + kConfettiSeconds) {
        return;
    }
    static constexpr std::array<Color, 5> kColors{palette::kTeal, palette::kSand, palette::kRed,
                                                  palette::kGreen, Color{38, 99, 189}};
    const auto t = static_cast<float>(now - *confettiStart_);
    const float fade = std::clamp((static_cast<float>(kConfettiSeconds) - t) / 0.5F, 0.0F, 1.0F);
    constexpr float kGravity = 520.0F;
    for (int i = 0; i < kConfettiPieces; ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        const float angle = -std::numbers::pi_v<float> * (0.1F + 0.8F * Scatter(index, 1));
        const float speed = 160.0F + 260.0F * Scatter(index, 2);
        const float x = confettiOrigin_.x + std::cos(angle) * speed * t;
        const float y = confettiOrigin_.y + std::sin(angle) * speed * t + 0.5F * kGravity * t * t;
        const float spin = 6.0F * t * (Scatter(index, 3) - 0.5F) * 2.0F + Scatter(index, 4) * 3.0F;
        const float w = 3.0F + 3.0F * Scatter(index, 5);
        const float h = 6.0F + 4.0F * Scatter(index, 6);
        const float c = std::cos(spin);
        const float s = std::sin(spin);
        PolygonCommand piece{
            .color = kColors[index % kColors.size()].WithAlpha(static_cast<std::uint8_t>(255 * fade))};
        for (auto [dx, dy] : {std::pair{-w, -h}, std::pair{w, -h}, std::pair{w, h}, std::pair{-w, h}}) {
            const float px = x + (dx * c - dy * s) / 2.0F;
            const float py = y + (dx * s + dy * c) / 2.0F;
            piece.points.push_back({offsetX + px * scale, offsetY + py * scale});
        }
        out.commands.emplace_back(std::move(piece));
    }
}

} // namespace hangman::view
