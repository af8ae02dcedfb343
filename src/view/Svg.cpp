// SPDX-License-Identifier: MIT
#include "view/Svg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

namespace hangman::view {

namespace {

// A coordinate with at most three decimals, without trailing zeros.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string out = text;
    // The zeros stop at the decimal point, so 1.500 becomes 1.5, while 100.000 becomes "100." and
    // loses its point below without losing the zeros of the hundred.
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') {
        out.pop_back();
    }
    // A tiny negative such as -0.0001 rounds to -0.000 and is stripped down to "-0".
    return out == "-0" ? "0" : out;
}

std::string Hex(Color color) {
    // Seven characters for the hash and six digits, plus the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r, color.g, color.b);
    return text;
}

// Returns the attribute with a leading space, so callers can append it straight to an open tag.
// Opacity is a separate attribute, written only for a colour that is not fully opaque: alpha 128
// gives 0.502.
std::string Paint(const char* what, Color color) {
    std::string out = std::string(" ") + what + "=\"" + Hex(color) + "\"";
    if (color.a < 255) {
        out += std::string(" ") + what + "-opacity=\"" + Number(static_cast<float>(color.a) / 255.0F) + "\"";
    }
    return out;
}

// Quotes are left as they are, because the result is only placed between tags and not inside an
// attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Points(const std::vector<Vec>& points) {
    std::string out;
    for (const Vec& point : points) {
        out += (out.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
    }
    return out;
}

void Add(std::string& out, const BoxCommand& box) {
    const PixelRect& r = box.rect;
    // Leaves the tag open, so that the caller can add its paint and close it. The inset applies to
    // both sides, which is why the size shrinks by twice as much.
    auto rect = [&](float inset, float radius) {
        out += "<rect x=\"" + Number(r.x + inset) + "\" y=\"" + Number(r.y + inset) + "\" width=\"" +
               Number(r.w - 2 * inset) + "\" height=\"" + Number(r.h - 2 * inset) + "\"";
        if (radius > 0) {
            out += " rx=\"" + Number(radius) + "\"";
        }
    };
    if (box.fill.Visible()) {
        rect(0, box.radius);
        out += Paint("fill", box.fill) + "/>\n";
    }
    if (box.border.Visible() && box.borderWidth > 0) {
        // The border lies inside the box.
        const float half = box.borderWidth / 2;
        // SVG centres a stroke on its outline, so the outline moves inwards by half the width.
        // With a border of 4 and a radius of 10 it is inset by 2 with radius 8, and the stroke's
        // outer edge lands back on the box. The radius stops at 0 when the border is thicker than
        // the corner allows.
        rect(half, std::max(0.0F, box.radius - half));
        out += " fill=\"none\"" + Paint("stroke", box.border) + " stroke-width=\"" + Number(box.borderWidth) +
               "\"/>\n";
    }
}

void Add(std::string& out, const StrokeCommand& stroke) {
    // A polygon joins its last point to the first, a polyline does not. Both need fill "none",
    // since SVG fills shapes with black by default.
    out += std::string(stroke.ends == PathEnds::Closed ? "<polygon" : "<polyline") + " points=\"" +
           Points(stroke.points) + "\" fill=\"none\"" + Paint("stroke", stroke.color) + " stroke-width=\"" +
           Number(stroke.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

void Add(std::string& out, const CircleCommand& circle) {
    const std::string line =
        " fill=\"none\"" + Paint("stroke", circle.color) + " stroke-width=\"" + Number(circle.width) + "\"";
    // A full turn needs its own element: an SVG arc whose start and end coincide draws nothing.
    // The small tolerance catches sweeps that rounding left just short of a full turn.
    if (std::abs(circle.sweep) >= 2 * std::numbers::pi_v<float> - 1e-4F) {
        out += "<circle cx=\"" + Number(circle.center.x) + "\" cy=\"" + Number(circle.center.y) + "\" r=\"" +
               Number(circle.radius) + "\"" + line + "/>\n";
        return;
    }
    auto at = [&](float angle) {
        return Number(circle.center.x + circle.radius * std::cos(angle)) + " " +
               Number(circle.center.y + circle.radius * std::sin(angle));
    };
    const float end = circle.startAngle + circle.sweep;
    // Two end points and a radius fit several arcs, and these flags pick the right one. A sweep of
    // 270 degrees is over half a turn, so the large flag is 1; being positive, it also sets the
    // direction flag to 1, which is clockwise on screen because y grows downwards.
    const bool large = std::abs(circle.sweep) > std::numbers::pi_v<float>;
    out += "<path d=\"M" + at(circle.startAngle) + " A" + Number(circle.radius) + " " +
           Number(circle.radius) + " 0 " + (large ? "1" : "0") + " " + (circle.sweep > 0 ? "1" : "0") + " " +
           at(end) + "\"" + line + " stroke-linecap=\"round\"/>\n";
}

void Add(std::string& out, const PolygonCommand& polygon) {
    out += "<polygon points=\"" + Points(polygon.points) + "\"" + Paint("fill", polygon.color) + "/>\n";
}

void Add(std::string& out, const TextCommand& text) {
    // SVG places text by its baseline, so the ascent is added to y: a y of 10 with an ascent of 12
    // gives 22.
    out += "<text x=\"" + Number(text.x) + "\" y=\"" + Number(text.y + text.ascent) +
           "\" font-family=\"DejaVu Sans\" font-size=\"" + std::to_string(text.pixelSize) + "\"" +
           (text.weight == FontWeight::Bold ? " font-weight=\"bold\"" : "") + Paint("fill", text.color) +
           ">" + Escaped(text.utf8) + "</text>\n";
}

} // namespace

// The view box equals the pixel size, so the commands' coordinates are written unchanged. SVG
// paints in document order, so the background goes first and later commands cover earlier ones.
std::string SvgDocument(const DrawList& drawing) {
    const std::string width = std::to_string(drawing.width);
    const std::string height = std::to_string(drawing.height);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                      "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    if (drawing.clear.Visible()) {
        out +=
            "<rect width=\"" + width + "\" height=\"" + height + "\"" + Paint("fill", drawing.clear) + "/>\n";
    }
    for (const DrawCommand& command : drawing.commands) {
        // The overload of Add is chosen by the command's type, so a new kind of command needs an
        // overload of its own.
        std::visit([&out](const auto& shape) { Add(out, shape); }, command);
    }
    return out + "</svg>\n";
}

} // namespace hangman::view
