/*
 * Chooses where the keys' highlight goes among a screen's button rectangles, from their geometry
 * alone. readingOrder groups the selectable buttons into rows by height and sorts each row left to
 * right. nextButton walks that order for Tab, and nearestButton scores the buttons lying in an
 * arrow's direction. movedHighlight is the entry point: with nothing selectable lit it falls back
 * to the screen's first button or the head of reading order, otherwise it hands off to the other
 * two. Indices are positions in the span, with -1 for none.
 */
#include "menus/menu_highlight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float centreX(const MenuRect& r) {
    return (r.left + r.right) / 2;
}
float centreY(const MenuRect& r) {
    return (r.bottom + r.top) / 2;
}

// The gap between two spans on one axis, 0 when they overlap.
float gapBetween(float low1, float high1, float low2, float high2) {
    // For spans 0 to 10 and 12 to 20 the gap is 2. Overlapping spans make both differences
    // negative, so 0 wins.
    return std::max({0.0f, low2 - high1, low1 - high2});
}

// The bounds test comes first, so -1 or an index past the end counts as not selectable instead of
// reading outside the span.
bool isSelectable(std::span<const MenuRect> buttons, int k) {
    return k >= 0 && k < static_cast<int>(buttons.size()) &&
           selectable(buttons[static_cast<size_t>(k)]);
}

}  // namespace

std::vector<int> readingOrder(std::span<const MenuRect> buttons) {
    std::vector<int> byHeight;
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k)
        if (selectable(buttons[static_cast<size_t>(k)])) byHeight.push_back(k);
    const auto at = [&](int k) -> const MenuRect& { return buttons[static_cast<size_t>(k)]; };
    // Highest centre first, since y grows upward. The stable sort keeps the given order among
    // buttons of equal height.
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](int a, int b) { return centreY(at(a)) > centreY(at(b)); });
    std::vector<int> order;
    size_t rowStart = 0;
    while (rowStart < byHeight.size()) {
        const MenuRect& head = at(byHeight[rowStart]);
        size_t rowEnd = rowStart + 1;
        while (rowEnd < byHeight.size() && centreY(at(byHeight[rowEnd])) >= head.bottom) ++rowEnd;
        std::vector<int> row(byHeight.begin() + static_cast<long>(rowStart),
                             byHeight.begin() + static_cast<long>(rowEnd));
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return centreX(at(a)) < centreX(at(b)); });
        order.insert(order.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return order;
}

int nearestButton(std::span<const MenuRect> buttons, int from, MenuAction arrow) {
    if (!isSelectable(buttons, from)) return from;
    const MenuRect& a = buttons[static_cast<size_t>(from)];
    int best = from;
    bool bestInLine = false;
    float bestScore = std::numeric_limits<float>::max();
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        const MenuRect& b = buttons[static_cast<size_t>(k)];
        if (k == from || !selectable(b)) continue;
        float along = 0, reach = 0, beside = 0, across = 0;
        switch (arrow) {
            case MenuAction::Up:
            case MenuAction::Down:
                along = arrow == MenuAction::Up ? centreY(b) - centreY(a) : centreY(a) - centreY(b);
                reach = (a.top - a.bottom) / 4;
                beside = gapBetween(a.left, a.right, b.left, b.right);
                across = std::fabs(centreX(b) - centreX(a));
                break;
            case MenuAction::Left:
            case MenuAction::Right:
                along = arrow == MenuAction::Right ? centreX(b) - centreX(a) : centreX(a) - centreX(b);
                reach = (a.right - a.left) / 4;
                beside = gapBetween(a.bottom, a.top, b.bottom, b.top);
                across = std::fabs(centreY(b) - centreY(a));
                break;
            default:
                return from;
        }
        // On the main menu a button is 6 high, so reach is 1.5. Going Down from continue (centre
        // 44) to settings (centre 37) gives along 7, which passes.
        if (along <= reach) continue;
        const bool inLine = beside == 0;
        if (bestInLine && !inLine) continue;
        // In-line candidates barely weight the offset across. An in-line candidate displaces an
        // out-of-line best whatever its score, and the test above keeps out-of-line ones from
        // taking its place.
        const float score = inLine ? along + across / 10 : along + 2 * across;
        if ((inLine && !bestInLine) || score < bestScore) {
            bestScore = score;
            best = k;
            bestInLine = inLine;
        }
    }
    return best;
}

int nextButton(std::span<const MenuRect> buttons, int from) {
    const std::vector<int> order = readingOrder(buttons);
    if (order.empty()) return -1;
    const auto at = std::find(order.begin(), order.end(), from);
    // A `from` not in the order, or the last button, wraps to the first.
    if (at == order.end() || at + 1 == order.end()) return order.front();
    return *(at + 1);
}

int movedHighlight(std::span<const MenuRect> buttons, int first, int from, MenuAction action) {
    if (!isSelectable(buttons, from)) {
        // Back with nothing lit lights nothing.
        if (action == MenuAction::Back) return -1;
        if (isSelectable(buttons, first)) return first;
        const std::vector<int> order = readingOrder(buttons);
        return order.empty() ? -1 : order.front();
    }
    switch (action) {
        case MenuAction::Next:
            return nextButton(buttons, from);
        case MenuAction::Press:
        case MenuAction::Back:
            return from;
        default:
            return nearestButton(buttons, from, action);
    }
}
