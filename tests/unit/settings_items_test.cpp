// The settings screen's items under the pointer (a table of points on and around their
// exclusive bounds, the overlap of the first two), the rule that paints them yellow, and
// the items a display that cannot give every size offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "menus/button_row.h"
#include "menus/settings_layout.h"

namespace {

using namespace settingsMenu;

TEST(SettingsItems, PointsPickTheFirstItemWhoseBoundsHoldThemStrictly) {
    struct Case {
        float x, y;
        int item;  // -1: none
    };
    const Case cases[] = {
        {35, 38.8f, res640},
        {51, 38.8f, res800},
        {70, 38.8f, res1024},
        {42, 32.9f, depth16},
        {62, 32.9f, depth32},
        {42, 27.3f, filter0},
        {50.4f, 27.3f, filter2},
        {56, 27.3f, filter1},
        {62, 27.3f, filter3},
        {43, 22.1f, smoothingOn},
        {60, 22.1f, smoothingOff},
        {60, 4, back},
        {70, 44.5f, desktopSize},
        // On the overlap of 640 x 480 and 800 x 600: the first in the table.
        {43.8f, 38, res640},
        {43.85f, 40.89f, res640},
        // Edges are outside.
        {27.32f, 38.8f, -1},
        {60, 36.82f, -1},
        {70, 40.8f, -1},
        {43.88f, 38, res800},
        {43.78f, 38, res640},
        {59.75f, 38, -1},
        {50.55f, 4, -1},
        {68.99f, 4, -1},
        {60, 1.67f, -1},
        {60, 6.18f, -1},
        {52.7f, 27.3f, -1},
        {53.71f, 27.3f, -1},
        {70, 40.85f, -1},
        {40, 34.9f, depth16},
        {60, 34.9f, -1},
        {60.32f, 44.5f, -1},
        {77.6f, 44.5f, -1},
        {70, 42.1f, -1},
        {70, 46.1f, -1},
        // Between the rows and the items: nothing.
        {70, 41.7f, -1},
        {50, 44.5f, -1},
        {30, 32.9f, -1},
        {20, 38.8f, -1},
        {40, 10, -1},
    };
    for (const Case& c : cases) {
        ButtonRow row{items, hoverOutside};
        row.hover(c.x, c.y);
        EXPECT_EQ(row.clicked(), c.item) << "at " << c.x << ", " << c.y;
    }
}

TEST(SettingsItems, YellowShowsWhatIsInEffectAndNeverTheBackItem) {
    struct Case {
        Current now;
        // One resolution, the desktop item, one depth, filter and smoothing item, or -1.
        std::array<int, 5> yellow;
    };
    const Case cases[] = {
        {{640, 480, 16, 0, 1, {1024, 768}}, {res640, -1, depth16, filter0, smoothingOn}},
        {{800, 600, 32, 2, 0, {1024, 768}}, {res800, -1, depth32, filter2, smoothingOff}},
        {{1024, 768, 32, 1, 0, {1024, 768}},
         {res1024, desktopSize, depth32, filter1, smoothingOff}},
        {{1024, 768, 24, 3, 0, {1920, 1080}}, {res1024, -1, -1, filter3, smoothingOff}},
        {{1920, 1080, 32, 1, 0, {1920, 1080}}, {-1, desktopSize, depth32, filter1, smoothingOff}},
        {{800, 600, 32, 2, 0, {800, 600}}, {res800, desktopSize, depth32, filter2, smoothingOff}},
        // A size of the wrong pair of numbers, a depth X reports, a mode out of range.
        {{1024, 600, 24, 4, 1, {1024, 768}}, {-1, -1, -1, -1, smoothingOn}},
        {{1280, 1024, 8, -1, 2, {1280, 768}}, {-1, -1, -1, -1, -1}},
        // No desktop found (no display): no size is the desktop's.
        {{0, 0, 32, 0, 0, {0, 0}}, {-1, -1, depth32, filter0, smoothingOff}},
    };
    for (const Case& c : cases) {
        for (int item = 0; item < itemCount; ++item) {
            const bool expected =
                std::find(c.yellow.begin(), c.yellow.end(), item) != c.yellow.end();
            EXPECT_EQ(shownYellow(item, c.now), expected)
                << "item " << item << " at " << c.now.width << "x" << c.now.height << ", "
                << c.now.bitsPerPixel << " bits, mode " << c.now.textureFilterMode << ", smoothing "
                << c.now.smoothing << ", desktop " << c.now.desktop.width << "x"
                << c.now.desktop.height;
        }
    }
}

TEST(SettingsItems, ItemsNotOfferedTakeNoPointerAndTheOthersKeepTheirRectangles) {
    struct Case {
        Offer offer;
        std::vector<int> notOffered;
        int onOverlap;  // the item at x 43.84, where 640 x 480 and 800 x 600 overlap
    };
    const Case cases[] = {
        {{{true, true, true}, true}, {}, res640},
        {{{false, false, true}, true}, {res640, res800}, -1},
        {{{false, false, false}, true}, {res640, res800, res1024}, -1},
        {{{true, true, true}, false}, {desktopSize}, res640},
        {{{false, true, true}, true}, {res640}, res800},
    };
    for (const Case& c : cases) {
        const auto rects = rectsOffered(c.offer);
        for (int item = 0; item < itemCount; ++item) {
            SCOPED_TRACE(item);
            const bool expected =
                std::find(c.notOffered.begin(), c.notOffered.end(), item) == c.notOffered.end();
            EXPECT_EQ(offered(item, c.offer), expected);
            const MenuRect r = items[static_cast<size_t>(item)];
            ButtonRow row{rects, hoverOutside};
            row.hover((r.left + r.right) / 2, (r.bottom + r.top) / 2);
            EXPECT_EQ(row.clicked(), expected ? item : -1);
        }
        ButtonRow row{rects, hoverOutside};
        row.hover(43.84f, 38);
        EXPECT_EQ(row.clicked(), c.onOverlap);
    }
}

}  // namespace
