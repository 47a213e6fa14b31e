/*
 * Paints the menu's pictures into an Image: page icons, button icons, a bee, a striped pointer
 * arrow, rows of keys and pad buttons that show the controls, and a whole game pad. Every shape is
 * either an inside test (a closure that says whether a point lies in the shape), filled over a
 * bounding box by fillShape, or a polygon filled by fillPolygon. Outlines come from painting a
 * larger or thickened copy in the outline colour first and the fill over it. Later paints cover
 * earlier ones, so shadows, outlines and parts meant to sit behind are always painted first. Every
 * measure is a fraction of one size argument, so each picture scales as a whole.
 */
#include "menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art_tools.h"
#include "geometry3.h"
#include "text_art.h"

namespace {

// Default outline colour of outlinedEllipse and outlinedPolygon; keys, lines, feelers and the pad
// body outline use it directly as well.
const Colour ink = hex(0x3e2723);  // the outline of every picture

// Hands the colour back unchanged, so a fixed colour can be given to fillRegion as a per-point
// colour function.
Colour flat(Colour c) {
    return c;
}

// Fixed-colour overload: passes the box corners and the inside test to fillRegion with a colour
// function that ignores the point. The box is the region handed to fillRegion, so it has to
// enclose the whole shape.
void fillShape(Image& image, Box bounds, const InsideTest& inside, Colour colour) {
    fillRegion(image, bounds.x0, bounds.y0, bounds.x1, bounds.y1, inside,
               [&](float, float) { return flat(colour); });
}

// Per-point overload, used for gradients: the colour function gets each point's (x, y).
void fillShape(Image& image, Box bounds, const InsideTest& inside,
               const std::function<Colour(float, float)>& colour) {
    fillRegion(image, bounds.x0, bounds.y0, bounds.x1, bounds.y1, inside, colour);
}

// Scales the offset from the centre by each radius, so the ellipse becomes the unit circle. For
// example, with rx 4, a point 3 to the right of the centre gives dx 0.75 and 0.5625 <= 1, so it is
// inside.
InsideTest ellipseShape(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

// An ellipse with an outline of `edge` pixels.
void outlinedEllipse(Image& image, float cx, float cy, float rx, float ry, float edge, Colour fill,
                     Colour outline = ink) {
    // The box reaches one pixel past the outer ellipse of radius r + edge, so the outline ellipse
    // fits inside the region that is filled.
    const Box box{cx - rx - edge - 1, cy - ry - edge - 1, cx + rx + edge + 1, cy + ry + edge + 1};
    // The outline is a larger ellipse painted first; the fill then covers all of it except a ring
    // edge wide. With edge 0 this step is skipped and a plain ellipse is painted, as for the clock
    // dial and the eye white.
    if (edge > 0) fillShape(image, box, ellipseShape(cx, cy, rx + edge, ry + edge), outline);
    fillShape(image, box, ellipseShape(cx, cy, rx, ry), fill);
}

// A polygon with an outline: the polygon drawn as thick lines in the outline colour first.
void outlinedPolygon(Image& image, const std::vector<Point2>& points, float edge, Colour fill,
                     Colour outline = ink) {
    // One thick line per side, from point i to the next; the modulo joins the last point back to
    // the first, which closes the outline.
    for (size_t i = 0; i < points.size(); ++i) {
        const Point2& a = points[i];
        const Point2& b = points[(i + 1) % points.size()];
        // The line is edge * 2 wide, so after the fill covers the inner part of each line, an
        // outline of about edge stays outside the polygon.
        image.line(a.x, a.y, b.x, b.y, edge * 2, outline);
    }
    // The fill comes after the lines so it paints over their inner halves.
    fillPolygon(image, points, [&](float, float) { return fill; });
}

// A thick arrow from (x0, y0) to (x1, y1).
void arrow(Image& image, float x0, float y0, float x1, float y1, float width, Colour fill) {
    // (ux, uy) is the unit direction of the arrow and (nx, ny) is that direction turned a quarter
    // turn. The head is 2.2 shaft widths wide, and the neck sits 0.9 head widths back from the
    // tip. For example, width 10 and length 100 give a head of 22 and a neck at 80.2.
    const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const float ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const float head = width * 2.2f, neck = len - head * 0.9f;
    // Turns a distance along the arrow and a distance across it into image coordinates.
    auto at = [&](float along, float across) {
        return Point2{x0 + ux * along + nx * across, y0 + uy * along + ny * across};
    };
    // Seven corners: the tail side, the neck, one barb, the tip, the other barb, the neck and the
    // tail side again. The outline is 0.22 of the shaft width.
    outlinedPolygon(image,
                    {at(0, -width / 2), at(neck, -width / 2), at(neck, -head / 2), at(len, 0),
                     at(neck, head / 2), at(neck, width / 2), at(0, width / 2)},
                    width * 0.22f, fill);
}

// A key cap: grey sides and a white top, `key` its outer box.
void keycap(Image& image, Box key) {
    // The shorter side sets all the proportions, so a wide key such as Enter gets the same rims
    // and corners as a square one.
    const float size = std::min(key.w(), key.h());
    shadow(image, key, size * 0.16f, size * 0.05f, 0.35f);
    plate(image, key, size * 0.16f, size * 0.035f, ink, hex(0xb0bec5), hex(0x78909c));
    // The top face is set in 0.09 at the sides, 0.06 at the top and 0.16 at the bottom, which
    // leaves a deeper grey rim at the front. For a 100 by 100 key at the origin the top face runs
    // from (9, 6) to (91, 84), and its centre is 5 above the key's centre.
    const Box top{key.x0 + size * 0.09f, key.y0 + size * 0.06f, key.x1 - size * 0.09f,
                  key.y1 - size * 0.16f};
    plate(image, top, size * 0.1f, 0, ink, hex(0xffffff), hex(0xe3eaee));
}

// A key with an arrow on it pointing along (dx, dy).
void arrowKey(Image& image, float cx, float cy, float size, float dx, float dy) {
    keycap(image, {cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2});
    // The arrow is centred 0.05 size above the key centre, which is the centre of the top face
    // keycap paints. It spans 0.25 size either side of that point along (dx, dy), so (dx, dy) is
    // given as a unit direction such as (0, -1).
    const float top = cy - size * 0.05f, reach = size * 0.25f;
    arrow(image, cx - dx * reach, top - dy * reach, cx + dx * reach, top + dy * reach,
          size * 0.13f, hex(0x1e88e5));
}

// A key with a word or a letter on it.
void labelledKey(Image& image, Box key, const std::string& label) {
    keycap(image, key);
    const float size = std::min(key.w(), key.h());
    // The TextRoom covers the same top face box that keycap uses.
    const TextRoom room({key.x0 + size * 0.09f, key.y0 + size * 0.06f, key.x1 - size * 0.09f,
                         key.y1 - size * 0.16f});
    // The label is set 0.3 size tall and fitted to the key width less 0.3 size. It is centred 0.05
    // size up, on the middle of the top face.
    const TextMask text = setTextToFit(label, size * 0.3f, key.w() - size * 0.3f);
    paintTextCentred(image, text, key.cx(), key.cy() - size * 0.05f,
                     {hex(0xd84315), hex(0xbf360c), hex(0xffffff), 0});
}

void mouse(Image& image, float cx, float cy, float size) {
    // The body is 0.34 by 0.5 of size, and its corner radius is half its width, so its ends are
    // fully round.
    const float w = size * 0.34f, h = size * 0.5f;
    const Box body{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    shadow(image, body, w * 0.5f, size * 0.02f, 0.35f);
    plate(image, body, w * 0.5f, size * 0.025f, ink, hex(0xffffff), hex(0xcfd8dc));
    // The crossing line at 0.42 of the height and the short upright line above it divide the two
    // buttons.
    image.line(body.x0 + w * 0.1f, body.y0 + h * 0.42f, body.x1 - w * 0.1f, body.y0 + h * 0.42f,
               size * 0.02f, ink);
    image.line(cx, body.y0 + h * 0.04f, cx, body.y0 + h * 0.42f, size * 0.02f, ink);
    // Where it can go: left and right turn, up and down climb.
    const Colour green = hex(0x43a047);
    // The side arrows run from 0.25 to 0.46 size out from the centre. The up and down arrows start
    // just beyond the ends of the body so they do not cover it.
    const float reach = size * 0.46f, near = size * 0.25f, width = size * 0.07f;
    arrow(image, cx - near, cy, cx - reach, cy, width, green);
    arrow(image, cx + near, cy, cx + reach, cy, width, green);
    arrow(image, cx, cy - h / 2 - size * 0.05f, cx, cy - reach - size * 0.02f, width, green);
    arrow(image, cx, cy + h / 2 + size * 0.02f, cx, cy + reach + size * 0.02f, width, green);
}

// A flower with its nectar spot glowing in the middle.
void nectarSpot(Image& image, float cx, float cy, float size) {
    const float glowRadius = size * 0.5f;
    // A wide pale, translucent circle painted first, so the petals and centre sit on top of the
    // glow.
    image.ellipse(cx, cy, glowRadius, glowRadius, hex(0xfff59d, 0.35f), glowRadius * 0.6f);
    // Six petals 60 degrees apart, each centred 0.2 size out and turned along its own angle.
    for (int k = 0; k < 6; ++k) {
        const float a = 2 * pi * static_cast<float>(k) / 6;
        const float px = cx + std::cos(a) * size * 0.2f, py = cy + std::sin(a) * size * 0.2f;
        fillTurnedEllipse(image, px, py, size * 0.17f, size * 0.11f, a, [](float along, float) {
            // along * 0.5 + 0.5, clamped, maps along -1 to the pale pink and along +1 to the deep
            // pink.
            return mix(hex(0xf8bbd0), hex(0xec407a), clamp01(along * 0.5f + 0.5f));
        });
    }
    // The yellow centre is painted after the petals so it covers their inner ends.
    outlinedEllipse(image, cx, cy, size * 0.13f, size * 0.13f, size * 0.02f, hex(0xffeb3b),
                    hex(0xff8f00));
    image.ellipse(cx - size * 0.04f, cy - size * 0.04f, size * 0.04f, size * 0.04f, {1, 1, 1, 0.8f},
                  1.5f);
    // Sparkles: it glows.
    for (int k = 0; k < 4; ++k) {
        // The angles work out to 45, 135, 225 and 315 degrees, so the four sparkles sit on the
        // diagonals 0.42 size out, each a plus made of two short lines.
        const float a = pi * (0.25f + 0.5f * static_cast<float>(k));
        const float sx = cx + std::cos(a) * size * 0.42f, sy = cy + std::sin(a) * size * 0.42f;
        const float r = size * 0.06f;
        image.line(sx - r, sy, sx + r, sy, size * 0.02f, hex(0xffd600));
        image.line(sx, sy - r, sx, sy + r, size * 0.02f, hex(0xffd600));
    }
}

// The lower half is a circle of radius 0.3 size. The upper half narrows to a point 0.62 size above
// the centre. u runs from 0 at the centre to 1 at the tip, and the half width radius * (1 -
// u)^0.85 * sqrt(1 + 0.6u) equals the radius at u 0, so the two halves meet without a step.
InsideTest dropShape(float cx, float cy, float size) {
    // Round below, pointed on top; (cx, cy) the middle of the round part.
    const float radius = size * 0.3f;
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        if (dy >= 0) return dx * dx + dy * dy <= radius * radius;
        const float u = -dy / (size * 0.62f);
        // Worked case, size 100: radius 30; at 31 above the centre u is 0.5 and the half width is
        // 30 * 0.555 * 1.14, about 19. At u 1 it is 0, which gives the point.
        return u <= 1 && std::fabs(dx) <= radius * std::pow(1 - u, 0.85f) * std::sqrt(1 + u * 0.6f);
    };
}

void drop(Image& image, float cx, float cy, float size) {
    // The box reaches 0.8 size up, because the larger outline drop's tip sits 0.62 * 1.12, about
    // 0.69 size, above the centre.
    const Box box{cx - size * 0.5f, cy - size * 0.8f, cx + size * 0.5f, cy + size * 0.5f};
    // The outline is the same drop 1.12 times larger painted in ink, so the dark border grows
    // toward the tip.
    fillShape(image, box, dropShape(cx, cy, size * 1.12f), ink);
    fillShape(image, box, dropShape(cx, cy, size), [&](float, float y) {
        // Yellow at the top of the box shading to orange at the bottom.
        return mix(hex(0xffee58), hex(0xff8f00), clamp01((y - box.y0) / box.h()));
    });
    image.ellipse(cx - size * 0.1f, cy - size * 0.02f, size * 0.05f, size * 0.09f, {1, 1, 1, 0.7f},
                  1.5f);
}

// Five drops, three in front and two behind.
void drops(Image& image, float cx, float cy, float size) {
    // Offsets as fractions of size. The two back drops come first, so the three front drops
    // painted after them cover them where they overlap.
    const float places[5][2] = {
        {-0.17f, -0.12f}, {0.17f, -0.12f}, {-0.34f, 0.2f}, {0, 0.2f}, {0.34f, 0.2f}};
    for (const auto& place : places)
        drop(image, cx + place[0] * size, cy + place[1] * size, size * 0.3f);
}

void hive(Image& image, float cx, float cy, float size) {
    // The body runs from 0.12 size above the centre to 0.4 below it.
    const Box body{cx - size * 0.32f, cy - size * 0.12f, cx + size * 0.32f, cy + size * 0.4f};
    shadow(image, body, size * 0.03f, size * 0.03f, 0.35f);
    plate(image, body, size * 0.03f, size * 0.025f, ink, hex(0xffd54f), hex(0xffa000));
    // Lines at one, two and three quarters of the body height mark the hive's layers.
    for (int k = 1; k < 4; ++k) {
        // For k 1 to 3, y is at k quarters of the body height.
        const float y = body.y0 + body.h() * static_cast<float>(k) / 4;
        image.line(body.x0 + size * 0.02f, y, body.x1 - size * 0.02f, y, size * 0.015f,
                   hex(0xbf7a00));
    }
    // The roof.
    outlinedPolygon(image,
                    {{cx - size * 0.44f, body.y0 + size * 0.02f},
                     {cx, cy - size * 0.42f},
                     {cx + size * 0.44f, body.y0 + size * 0.02f}},
                    size * 0.022f, hex(0x1e88e5));
    // The door and its landing board.
    outlinedEllipse(image, cx, cy + size * 0.16f, size * 0.09f, size * 0.09f, size * 0.02f,
                    hex(0x3e2723));
    // The landing board sits just below the door disc.
    plate(image, {cx - size * 0.14f, cy + size * 0.26f, cx + size * 0.14f, cy + size * 0.31f},
          size * 0.02f, size * 0.015f, ink, hex(0x8d6e63), hex(0x6d4c41));
}

void jar(Image& image, float cx, float cy, float size) {
    // Glass first, then the honey plate set inside it, then a highlight on the left, then the lid,
    // which is wider than the glass and overlaps its top.
    const Box glass{cx - size * 0.28f, cy - size * 0.26f, cx + size * 0.28f, cy + size * 0.42f};
    plate(image, glass, size * 0.1f, size * 0.025f, ink, hex(0xfff8e1), hex(0xffecb3));
    const Box honey{glass.x0 + size * 0.03f, glass.y0 + size * 0.06f, glass.x1 - size * 0.03f,
                    glass.y1 - size * 0.03f};
    plate(image, honey, size * 0.08f, 0, ink, hex(0xffca28), hex(0xef6c00));
    image.ellipse(glass.x0 + size * 0.11f, glass.cy(), size * 0.035f, size * 0.2f, {1, 1, 1, 0.6f},
                  2);
    plate(image,
          {cx - size * 0.32f, glass.y0 - size * 0.12f, cx + size * 0.32f, glass.y0 + size * 0.02f},
          size * 0.04f, size * 0.022f, ink, hex(0xef5350), hex(0xc62828));
    // A star: full.
    const float sx = cx + size * 0.3f, sy = cy - size * 0.3f, r = size * 0.13f;
    std::vector<Point2> star;
    for (int k = 0; k < 10; ++k) {
        // Ten points 36 degrees apart, starting straight up at -pi/2. Odd points sit at 0.45 of
        // the radius, so the outer and inner points alternate and make a five-pointed star.
        const float a = -pi / 2 + pi * static_cast<float>(k) / 5;
        const float rr = k % 2 ? r * 0.45f : r;
        star.push_back({sx + std::cos(a) * rr, sy + std::sin(a) * rr});
    }
    outlinedPolygon(image, star, size * 0.015f, hex(0xffeb3b));
}

void butterfly(Image& image, float cx, float cy, float size) {
    // Upper wing, lower wing and spot for the left side (-1), then the right side (+1), as mirror
    // images.
    for (float side : {-1.0f, 1.0f}) {
        outlinedEllipse(image, cx + side * size * 0.2f, cy - size * 0.12f, size * 0.2f,
                        size * 0.17f, size * 0.02f, hex(0xba68c8));
        outlinedEllipse(image, cx + side * size * 0.15f, cy + size * 0.13f, size * 0.13f,
                        size * 0.11f, size * 0.02f, hex(0xf06292));
        image.ellipse(cx + side * size * 0.22f, cy - size * 0.13f, size * 0.06f, size * 0.06f,
                      hex(0xfff59d), 1.5f);
    }
    // The body comes after all the wings so it covers their roots; the feelers come last.
    outlinedEllipse(image, cx, cy, size * 0.04f, size * 0.22f, size * 0.015f, hex(0x5d4037));
    for (float side : {-1.0f, 1.0f}) {
        image.line(cx, cy - size * 0.2f, cx + side * size * 0.1f, cy - size * 0.36f, size * 0.015f,
                   ink);
    }
}

void dragonfly(Image& image, float cx, float cy, float size) {
    for (float side : {-1.0f, 1.0f}) {
        // The tilt k * side * 0.25 turns the upper and lower wings apart and mirrors them from
        // side to side.
        for (float k : {-1.0f, 1.0f}) {
            fillTurnedEllipse(image, cx + side * size * 0.22f, cy + k * size * 0.06f - size * 0.1f,
                              size * 0.22f, size * 0.06f, k * side * 0.25f,
                              [](float, float) { return hex(0xb3e5fc, 0.85f); });
        }
    }
    // The long abdomen and then the head above it, both painted after the translucent wings.
    outlinedEllipse(image, cx, cy + size * 0.08f, size * 0.035f, size * 0.3f, size * 0.014f,
                    hex(0x26a69a));
    outlinedEllipse(image, cx, cy - size * 0.24f, size * 0.07f, size * 0.06f, size * 0.014f,
                    hex(0x00897b));
}

void thieves(Image& image, float cx, float cy, float size) {
    // Each insect is drawn at 0.8 size, the butterfly left of centre and the dragonfly right.
    butterfly(image, cx - size * 0.22f, cy, size * 0.8f);
    dragonfly(image, cx + size * 0.32f, cy + size * 0.02f, size * 0.8f);
}

void alarmClock(Image& image, float cx, float cy, float size) {
    const float radius = size * 0.34f;
    // The bells are painted before the face, so the red rim covers their lower parts.
    for (float side : {-1.0f, 1.0f}) {
        outlinedEllipse(image, cx + side * radius * 0.72f, cy - radius * 0.9f, radius * 0.34f,
                        radius * 0.26f, size * 0.02f, hex(0xffc107));
    }
    for (float side : {-1.0f, 1.0f}) {
        image.line(cx + side * radius * 0.5f, cy + radius * 0.8f, cx + side * radius * 0.75f,
                   cy + radius * 1.15f, size * 0.04f, ink);
    }
    // Red rim, then a cream dial with edge 0, so the dial is painted with no outline of its own.
    outlinedEllipse(image, cx, cy, radius, radius, size * 0.025f, hex(0xe53935));
    outlinedEllipse(image, cx, cy, radius * 0.78f, radius * 0.78f, 0, hex(0xfffde7));
    // Twelve hour dots, 30 degrees apart, at 0.64 of the radius.
    for (int k = 0; k < 12; ++k) {
        const float a = 2 * pi * static_cast<float>(k) / 12;
        image.ellipse(cx + std::cos(a) * radius * 0.64f, cy + std::sin(a) * radius * 0.64f,
                      size * 0.012f, size * 0.012f, ink, 1);
    }
    // The long hand points straight up and the short hand right and a little down; the red dot
    // covers the point where they meet.
    image.line(cx, cy, cx, cy - radius * 0.5f, size * 0.035f, hex(0x1a237e));
    image.line(cx, cy, cx + radius * 0.38f, cy + radius * 0.1f, size * 0.035f, hex(0x1a237e));
    image.ellipse(cx, cy, size * 0.03f, size * 0.03f, hex(0xe53935), 1);
    // A plus: more time.
    const float px = cx + size * 0.38f, py = cy + size * 0.3f, r = size * 0.1f;
    // Two crossing bars make the plus. The square painted over the middle hides the outlines where
    // the bars overlap, so the plus reads as one shape.
    plate(image, {px - r, py - r * 0.35f, px + r, py + r * 0.35f}, r * 0.3f, size * 0.012f, ink,
          hex(0x66bb6a), hex(0x2e7d32));
    plate(image, {px - r * 0.35f, py - r, px + r * 0.35f, py + r}, r * 0.3f, size * 0.012f, ink,
          hex(0x66bb6a), hex(0x2e7d32));
    image.rect(px - r * 0.33f, py - r * 0.33f, px + r * 0.33f, py + r * 0.33f, hex(0x4caf50));
}

}  // namespace

// A point is inside when it lies in the box and within radius of the inner rectangle, which is the
// box shrunk by radius.
InsideTest roundedBox(Box box, float radius) {
    return [=](float x, float y) {
        // dx is how far x lies beyond the inner rectangle's sides, 0 between them; dy is the same
        // for y. For a box from 0 to 100 with radius 10, the point (2, 3) gives dx 8 and dy 7, and
        // 113 > 100, so the corner is cut away; (5, 50) gives dx 5, dy 0 and is inside. With
        // radius 0 the test is a plain rectangle.
        const float dx = std::max({box.x0 + radius - x, 0.0f, x - (box.x1 - radius)});
        const float dy = std::max({box.y0 + radius - y, 0.0f, y - (box.y1 - radius)});
        return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1 &&
               dx * dx + dy * dy <= radius * radius;
    };
}

void plate(Image& image, Box box, float radius, float edge, Colour edgeColour, Colour top,
           Colour bottom) {
    // The whole rounded box is first painted in the outline colour; with edge 0 this is skipped.
    if (edge > 0) fillShape(image, box, roundedBox(box, radius), edgeColour);
    const Box inner = box.grown(-edge);
    // The inner box is box.grown(-edge), and its radius shrinks by edge but not below 0, so the
    // inner corners follow the outer ones. The gradient goes from top to bottom over the inner
    // height.
    fillShape(image, inner, roundedBox(inner, std::max(radius - edge, 0.0f)), [&](float, float y) {
        return mix(top, bottom, clamp01((y - inner.y0) / inner.h()));
    });
}

void shadow(Image& image, Box box, float radius, float offset, float alpha) {
    // The shadow is the same rounded box moved right by offset and down by 1.5 offset. It has to
    // be painted before the shape it sits under.
    const Box moved{box.x0 + offset, box.y0 + offset * 1.5f, box.x1 + offset,
                    box.y1 + offset * 1.5f};
    // The region is grown by 1 around the moved box. The colour is a dark brown with the given
    // alpha.
    fillShape(image, moved.grown(1), roundedBox(moved, radius), Colour{0.1f, 0.05f, 0, alpha});
}

void paintBee(Image& image, float cx, float cy, float size) {
    // The outline is at least 2 pixels, so it stays visible on small bees.
    const float rx = size * 0.36f, ry = size * 0.26f, edge = std::max(2.0f, size * 0.025f);
    const Colour wing = hex(0xe1f5fe, 0.85f);
    // Wings behind the body.
    fillTurnedEllipse(image, cx - size * 0.08f, cy - ry * 1.25f, size * 0.2f + edge,
                      size * 0.12f + edge, -0.5f, [](float, float) { return hex(0x4fc3f7); });
    fillTurnedEllipse(image, cx - size * 0.08f, cy - ry * 1.25f, size * 0.2f, size * 0.12f, -0.5f,
                      [&](float, float) { return wing; });
    fillTurnedEllipse(image, cx + size * 0.1f, cy - ry * 1.3f, size * 0.17f + edge,
                      size * 0.1f + edge, -1.1f, [](float, float) { return hex(0x4fc3f7); });
    fillTurnedEllipse(image, cx + size * 0.1f, cy - ry * 1.3f, size * 0.17f, size * 0.1f, -1.1f,
                      [&](float, float) { return wing; });
    // The sting.
    outlinedPolygon(image,
                    {{cx - rx * 0.9f, cy - ry * 0.18f},
                     {cx - rx * 1.28f, cy + ry * 0.05f},
                     {cx - rx * 0.9f, cy + ry * 0.25f}},
                    edge * 0.6f, hex(0x4e342e));
    // The body, striped.
    const Box body{cx - rx - edge, cy - ry - edge, cx + rx + edge, cy + ry + edge};
    // Outline ellipse first, then the body over it.
    fillShape(image, body, ellipseShape(cx, cy, rx + edge, ry + edge), ink);
    fillShape(image, body, ellipseShape(cx, cy, rx, ry), [&](float x, float y) {
        // u runs from 0 at the left edge of the body to 1 at the right. Points with u in 0.2 to
        // 0.34 or 0.48 to 0.62 are dark stripes; all others get the yellow-to-orange gradient from
        // top to bottom.
        const float u = (x - (cx - rx)) / (2 * rx);
        const bool stripe = (u > 0.2f && u < 0.34f) || (u > 0.48f && u < 0.62f);
        if (stripe) return hex(0x3e2723);
        return mix(hex(0xffee58), hex(0xffa000), clamp01((y - (cy - ry)) / (2 * ry)));
    });
    image.ellipse(cx - rx * 0.1f, cy - ry * 0.55f, rx * 0.35f, ry * 0.16f, {1, 1, 1, 0.45f}, 2);
    // The head: big eye, a smile and two feelers.
    const float hx = cx + rx * 1.05f, hy = cy - ry * 0.25f, hr = ry * 0.72f;
    // The feelers are painted before the head, so the head covers their bases; each ends in a dark
    // dot.
    for (float side : {-0.35f, 0.35f}) {
        const float ax = hx + side * hr + hr * 0.3f, ay = hy - hr * 1.75f;
        image.line(hx + side * hr * 0.5f, hy - hr * 0.7f, ax, ay, edge * 1.1f, ink);
        image.ellipse(ax, ay, edge * 1.8f, edge * 1.8f, ink, 1);
    }
    outlinedEllipse(image, hx, hy, hr, hr, edge, hex(0xffd54f));
    // Eye white, then the pupil, then a small glint, then a pink cheek.
    outlinedEllipse(image, hx + hr * 0.32f, hy - hr * 0.2f, hr * 0.3f, hr * 0.36f, 0,
                    hex(0xffffff));
    image.ellipse(hx + hr * 0.42f, hy - hr * 0.15f, hr * 0.16f, hr * 0.2f, hex(0x1b1b1b), 1);
    image.ellipse(hx + hr * 0.46f, hy - hr * 0.24f, hr * 0.06f, hr * 0.06f, hex(0xffffff), 1);
    image.ellipse(hx + hr * 0.05f, hy + hr * 0.25f, hr * 0.14f, hr * 0.1f, hex(0xff8a80, 0.8f),
                  1.5f);
    // Eight short lines trace an arc from 0.15 pi to 0.65 pi. Image y grows downward, so with
    // positive sines the arc lies below its centre and reads as a smile.
    for (int k = 0; k < 8; ++k) {
        const float a0 = pi * (0.15f + 0.5f * static_cast<float>(k) / 8);
        const float a1 = pi * (0.15f + 0.5f * static_cast<float>(k + 1) / 8);
        const float sx = hx + hr * 0.3f, sy = hy + hr * 0.05f, r = hr * 0.45f;
        image.line(sx + std::cos(a0) * r, sy + std::sin(a0) * r, sx + std::cos(a1) * r,
                   sy + std::sin(a1) * r, edge * 0.9f, ink);
    }
}

// Picks the picture for the icon; none paints nothing.
void paintPageIcon(Image& image, PageIcon icon, float cx, float cy, float size) {
    switch (icon) {
        case PageIcon::none:
            return;
        case PageIcon::nectar:
            nectarSpot(image, cx, cy, size);
            return;
        case PageIcon::drops:
            drops(image, cx, cy, size);
            return;
        case PageIcon::hive:
            hive(image, cx, cy, size);
            return;
        case PageIcon::jar:
            jar(image, cx, cy, size);
            return;
        case PageIcon::thief:
            thieves(image, cx, cy, size);
            return;
        case PageIcon::clock:
            alarmClock(image, cx, cy, size);
            return;
    }
}

void paintButtonIcon(Image& image, ButtonIcon icon, float cx, float cy, float size) {
    // The outline is at least 2 pixels, and 0.06 size on larger icons.
    const float edge = std::max(2.0f, size * 0.06f);
    switch (icon) {
        case ButtonIcon::none:
            return;
        case ButtonIcon::bee:
            // The bee's head lies to the right of its centre and its feelers rise above, so it is
            // moved left and down and drawn at 0.8 size.
            paintBee(image, cx - size * 0.1f, cy + size * 0.08f, size * 0.8f);
            return;
        case ButtonIcon::play:
            outlinedEllipse(image, cx, cy, size * 0.45f, size * 0.45f, edge, hex(0x66bb6a));
            outlinedPolygon(image,
                            {{cx - size * 0.14f, cy - size * 0.22f},
                             {cx + size * 0.24f, cy},
                             {cx - size * 0.14f, cy + size * 0.22f}},
                            edge * 0.5f, hex(0xffffff));
            return;
        case ButtonIcon::gear: {
            std::vector<Point2> teeth;
            // (k / 2) % 2 switches the radius every two points, so 32 points make 8 teeth, each
            // with two points on the outer radius and two on the inner. For example, k 0 and 1 are
            // outer and k 2 and 3 are inner.
            for (int k = 0; k < 32; ++k) {
                const float a = 2 * pi * static_cast<float>(k) / 32;
                const float r = (k / 2) % 2 ? size * 0.36f : size * 0.47f;
                teeth.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
            }
            outlinedPolygon(image, teeth, edge * 0.6f, hex(0x90a4ae));
            // The hub is painted after the teeth and covers the middle.
            outlinedEllipse(image, cx, cy, size * 0.14f, size * 0.14f, edge * 0.6f, hex(0xeceff1));
            return;
        }
        case ButtonIcon::mouse: {
            const Box body{cx - size * 0.24f, cy - size * 0.4f, cx + size * 0.24f,
                           cy + size * 0.4f};
            // A corner radius of half the width gives a body with fully round ends.
            plate(image, body, size * 0.24f, edge, ink, hex(0xffffff), hex(0xcfd8dc));
            image.line(body.x0 + size * 0.04f, cy - size * 0.08f, body.x1 - size * 0.04f,
                       cy - size * 0.08f, edge * 0.7f, ink);
            image.line(cx, body.y0 + size * 0.03f, cx, cy - size * 0.08f, edge * 0.7f, ink);
            return;
        }
        case ButtonIcon::cup:
            // Twelve corners: the rim, the bowl tapering in, the stem and the foot, mirrored about
            // cx.
            outlinedPolygon(image,
                            {{cx - size * 0.38f, cy - size * 0.4f},
                             {cx + size * 0.38f, cy - size * 0.4f},
                             {cx + size * 0.3f, cy - size * 0.05f},
                             {cx + size * 0.08f, cy + size * 0.12f},
                             {cx + size * 0.08f, cy + size * 0.26f},
                             {cx + size * 0.24f, cy + size * 0.3f},
                             {cx + size * 0.24f, cy + size * 0.42f},
                             {cx - size * 0.24f, cy + size * 0.42f},
                             {cx - size * 0.24f, cy + size * 0.3f},
                             {cx - size * 0.08f, cy + size * 0.26f},
                             {cx - size * 0.08f, cy + size * 0.12f},
                             {cx - size * 0.3f, cy - size * 0.05f}},
                            edge * 0.6f, hex(0xffc107));
            image.ellipse(cx - size * 0.16f, cy - size * 0.2f, size * 0.05f, size * 0.12f,
                          {1, 1, 1, 0.7f}, 1.5f);
            return;
        case ButtonIcon::heart: {
            std::vector<Point2> heart;
            for (int k = 0; k < 48; ++k) {
                const float t = 2 * pi * static_cast<float>(k) / 48;
                // The heart curve x = 16 sin^3 t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t, at
                // 48 steps of t. x spans plus and minus 16, which at 0.028 size per unit is about
                // 0.45 size.
                const float x = 16 * std::pow(std::sin(t), 3.0f);
                const float y =
                    13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                // y is negated because image y grows downward. At t 0, y is 13 - 5 - 2 - 1 = 5, so
                // the dip between the lobes lands at cy - 0.14 size + 0.04 size, which is 0.1 size
                // above the centre.
                heart.push_back({cx + x * size * 0.028f, cy - y * size * 0.028f + size * 0.04f});
            }
            outlinedPolygon(image, heart, edge * 0.6f, hex(0xef5350));
            return;
        }
        case ButtonIcon::door: {
            const Box frame{cx - size * 0.28f, cy - size * 0.44f, cx + size * 0.28f,
                            cy + size * 0.44f};
            plate(image, frame, size * 0.06f, edge, ink, hex(0xa1887f), hex(0x6d4c41));
            // The open door leaf runs from the left of the frame to 0.1 size right of centre. Its
            // top and bottom edges lean inward, so it looks turned toward the viewer.
            outlinedPolygon(image,
                            {{frame.x0 + edge, frame.y0 + edge},
                             {cx + size * 0.1f, frame.y0 + size * 0.1f},
                             {cx + size * 0.1f, frame.y1 - size * 0.02f},
                             {frame.x0 + edge, frame.y1 - edge}},
                            edge * 0.5f, hex(0xffcc80));
            image.ellipse(cx - size * 0.02f, cy, size * 0.04f, size * 0.04f, ink, 1);
            return;
        }
        case ButtonIcon::back:
            // A honey-coloured arrow pointing back, to the left.
            arrow(image, cx + size * 0.42f, cy, cx - size * 0.46f, cy, size * 0.3f, hex(0xffca28));
            return;
    }
}

void paintPointerArrow(Image& image, float tipX, float tipY, float size) {
    // Seven corners for the arrow. grow pushes each corner outward by its own multiple, so
    // shape(edge) is a larger copy that frames shape(0).
    auto shape = [&](float grow) {
        const float g = grow;
        return std::vector<Point2>{{tipX - g * 0.5f, tipY - g * 1.4f},
                                   {tipX + size * 0.62f + g * 1.6f, tipY + size * 0.62f + g * 0.3f},
                                   {tipX + size * 0.3f + g * 0.4f, tipY + size * 0.66f + g},
                                   {tipX + size * 0.5f + g, tipY + size * 0.98f + g * 0.6f},
                                   {tipX + size * 0.36f, tipY + size * 1.05f + g * 1.2f},
                                   {tipX + size * 0.19f - g * 0.3f, tipY + size * 0.74f + g * 0.3f},
                                   {tipX - g * 0.9f, tipY + size * 0.9f + g * 1.4f}};
    };
    const float edge = size * 0.07f;
    // The larger copy is painted in ink first, and the inner shape over it leaves the outline.
    fillPolygon(image, shape(edge), [](float, float) { return ink; });
    const auto inner = shape(0);
    fillPolygon(image, inner, [&](float x, float y) {
        // Bee stripes across the arrow.
        const float along = ((x - tipX) + (y - tipY)) / size;
        // Adding 10 keeps the argument of fmod positive for points left of or above the tip. A
        // remainder above 0.3 in each 0.42 step gives a dark band 0.12 wide.
        if (std::fmod(along + 10, 0.42f) > 0.3f) return hex(0x3e2723);
        // along / 1.4 fades from pale yellow at the tip to amber toward the tail.
        return mix(hex(0xfff176), hex(0xffb300), clamp01(along / 1.4f));
    });
}

namespace {

// The same four face-button colours are used by paintControlPicture and paintGamePad, so the small
// pictures match the full pad.
const Colour padButtonA = hex(0x43a047), padButtonB = hex(0xe53935);
const Colour padButtonX = hex(0x1e88e5), padButtonY = hex(0xfdd835);
const Colour padDark = hex(0x455a64);

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        // find gives npos when there is no further space, and min cuts that to the text's end.
        // Pieces of zero length, from leading or repeated spaces, are skipped. For example, "  A
        // D" gives {"A", "D"}, and an empty string gives no words.
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A label in white with a dark outline, centred on (cx, cy), in its own room.
void padLabel(Image& image, const std::string& label, float cx, float cy, float capHeight,
              float maxWidth) {
    // The TextRoom reaches half a cap height past maxWidth at each side, from 1.2 cap heights
    // above the centre to 1.1 below.
    const TextRoom room({cx - maxWidth / 2 - capHeight * 0.5f, cy - capHeight * 1.2f,
                         cx + maxWidth / 2 + capHeight * 0.5f, cy + capHeight * 1.1f});
    const TextMask text = setTextToFit(label, capHeight, maxWidth);
    paintTextCentred(image, text, cx, cy, {hex(0xffffff), hex(0xeceff1), ink, capHeight * 0.18f});
}

// A round face button with its letter.
void faceButton(Image& image, float cx, float cy, float r, Colour colour,
                const std::string& letter) {
    // A copy darkened 45 percent toward ink and set 0.12 r lower is painted first, so it shows
    // below the face as the button's side.
    outlinedEllipse(image, cx, cy + r * 0.12f, r, r, r * 0.12f, mix(colour, ink, 0.45f));
    outlinedEllipse(image, cx, cy, r, r, r * 0.12f, colour);
    image.ellipse(cx - r * 0.3f, cy - r * 0.35f, r * 0.35f, r * 0.22f, hex(0xffffff, 0.45f));
    // The letter is 0.8 r tall and fitted to 1.3 r.
    padLabel(image, letter, cx, cy, r * 0.8f, r * 1.3f);
}

// A shoulder button or trigger: a grey rounded plate with its name.
void shoulderButton(Image& image, Box box, const std::string& name) {
    shadow(image, box, box.h() * 0.4f, box.h() * 0.06f, 0.3f);
    // A corner radius of 0.4 of the height makes the plate almost a pill. The name is 0.42 of the
    // height and fitted to 80 percent of the width.
    plate(image, box, box.h() * 0.4f, box.h() * 0.07f, ink, hex(0x90a4ae), hex(0x607d8b));
    padLabel(image, name, box.cx(), box.cy(), box.h() * 0.42f, box.w() * 0.8f);
}

// The Start button: a small pill with its name.
void startButton(Image& image, Box box) {
    // A radius of half the height gives fully round ends.
    plate(image, box, box.h() / 2, box.h() * 0.1f, ink, hex(0x78909c), hex(0x546e7a));
    padLabel(image, "Start", box.cx(), box.cy(), box.h() * 0.42f, box.w() * 0.8f);
}

// A thumb stick seen from above: its well, its cap and the ring on the cap.
void thumbStick(Image& image, float cx, float cy, float r) {
    // The dark well, then the cap lifted 0.05 r with its own outline, then the lighter ring and a
    // highlight.
    outlinedEllipse(image, cx, cy, r, r, r * 0.08f, hex(0x37474f));
    outlinedEllipse(image, cx, cy - r * 0.05f, r * 0.72f, r * 0.72f, r * 0.06f, hex(0x607d8b));
    image.ellipse(cx, cy - r * 0.05f, r * 0.45f, r * 0.45f, hex(0x78909c));
    image.ellipse(cx - r * 0.2f, cy - r * 0.28f, r * 0.22f, r * 0.14f, hex(0xffffff, 0.4f));
}

// The d-pad: a cross, an arrow head on each arm.
void directionPad(Image& image, float cx, float cy, float size) {
    // Each arm reaches half of size from the centre and is 0.34 size wide. The twelve corners go
    // round the cross clockwise from the top arm.
    const float arm = size / 2, half = size * 0.17f;
    const std::vector<Point2> cross = {
        {cx - half, cy - arm}, {cx + half, cy - arm}, {cx + half, cy - half}, {cx + arm, cy - half},
        {cx + arm, cy + half}, {cx + half, cy + half}, {cx + half, cy + arm}, {cx - half, cy + arm},
        {cx - half, cy + half}, {cx - arm, cy + half}, {cx - arm, cy - half}, {cx - half, cy - half}};
    outlinedPolygon(image, cross, size * 0.04f, padDark);
    // Each triangle points outward, with its tip at 0.82 of the arm and its base at 0.5, and it is
    // 1.2 half-widths wide. They are filled with no outline.
    const float tip = arm * 0.82f, base = arm * 0.5f, wide = half * 0.6f;
    const Colour light = hex(0xcfd8dc);
    fillPolygon(image, {{cx, cy - tip}, {cx + wide, cy - base}, {cx - wide, cy - base}},
                [&](float, float) { return light; });
    fillPolygon(image, {{cx, cy + tip}, {cx + wide, cy + base}, {cx - wide, cy + base}},
                [&](float, float) { return light; });
    fillPolygon(image, {{cx - tip, cy}, {cx - base, cy + wide}, {cx - base, cy - wide}},
                [&](float, float) { return light; });
    fillPolygon(image, {{cx + tip, cy}, {cx + base, cy + wide}, {cx + base, cy - wide}},
                [&](float, float) { return light; });
}

// Lays pictures along a row: each takes its width and a gap.
struct RowPen {
    // x is the left edge of the next free slot, cy the row's centre line, and size the unit all
    // widths and gaps are measured in.
    float x, cy, size;
    // Returns the slot's left edge and moves x past it plus a gap of 0.12 size. With x 0 and size
    // 100, take(100) returns 0 and leaves x at 112; take(135) then returns 112 and leaves 259.
    float take(float width) {
        const float left = x;
        x += width + size * 0.12f;
        return left;
    }
    // A wider break between groups, added on top of the gap take already left.
    void gap() { x += size * 0.35f; }
};

void keysRow(Image& image, RowPen& pen, const std::vector<std::string>& labels, float width) {
    for (const std::string& label : labels) {
        // Each label gets a key width wide and pen.size tall, centred on the row.
        const float left = pen.take(width);
        labelledKey(image, {left, pen.cy - pen.size / 2, left + width, pen.cy + pen.size / 2},
                    label);
    }
}

void arrowKeys(Image& image, RowPen& pen, std::initializer_list<Point2> directions) {
    for (const Point2& d : directions) {
        // Square keys one pen.size wide; each direction is a unit vector such as (-1, 0).
        const float left = pen.take(pen.size);
        arrowKey(image, left + pen.size / 2, pen.cy, pen.size, d.x, d.y);
    }
}

void faceButtons(Image& image, RowPen& pen, Colour colour, const std::string& letter) {
    // Paints a single button, 0.42 size in radius, in a slot one size wide.
    const float left = pen.take(pen.size);
    faceButton(image, left + pen.size / 2, pen.cy, pen.size * 0.42f, colour, letter);
}

void shoulders(Image& image, RowPen& pen, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Each button is 1.3 size wide and 0.6 size tall.
        const float left = pen.take(pen.size * 1.3f);
        shoulderButton(image,
                       {left, pen.cy - pen.size * 0.3f, left + pen.size * 1.3f,
                        pen.cy + pen.size * 0.3f},
                       name);
    }
}

}  // namespace

// Paints one control picture as a row starting at left and returns the right edge of what was
// painted.
float paintControlPicture(Image& image, ControlPicture picture, float left, float cy, float size,
                          const ControlsTexts& texts, const std::string& escapeLabel) {
    RowPen pen{left, cy, size};
    const Point2 leftward{-1, 0}, rightward{1, 0}, upward{0, -1}, downward{0, 1};
    switch (picture) {
        case ControlPicture::mouse:
            // The mouse is drawn at 1.5 size and centred in a slot 1.5 size wide. Its side arrows
            // reach 0.46 * 1.5, about 0.69 size, from its centre, which is inside the 0.75 half
            // slot.
            mouse(image, pen.take(size * 1.5f) + size * 0.75f, cy, size * 1.5f);
            break;
        case ControlPicture::turnKeys:
            arrowKeys(image, pen, {leftward, rightward});
            pen.gap();
            // The letter text is split on spaces, and each word becomes its own key.
            keysRow(image, pen, wordsOf(texts.turnLetters), size);
            break;
        case ControlPicture::climbKeys:
            keysRow(image, pen, {"PgUp", "PgDn"}, size * 1.35f);
            pen.gap();
            keysRow(image, pen, wordsOf(texts.climbLetters), size);
            break;
        case ControlPicture::speedKeys:
            arrowKeys(image, pen, {upward, downward});
            break;
        case ControlPicture::escapeKey:
            keysRow(image, pen, {escapeLabel}, size * 1.2f);
            break;
        case ControlPicture::padSteering:
        // Both pad cases show the same stick and d-pad, each in a slot one size wide.
        case ControlPicture::padMenuMove: {
            const float stick = pen.take(size);
            const float pad = pen.take(size);
            thumbStick(image, stick + size / 2, cy, size * 0.45f);
            directionPad(image, pad + size / 2, cy, size);
            break;
        }
        case ControlPicture::padFaster:
            faceButtons(image, pen, padButtonA, "A");
            // One face button, then the trigger and bumper names.
            shoulders(image, pen, {"RT", "RB"});
            break;
        case ControlPicture::padSlower:
            faceButtons(image, pen, padButtonB, "B");
            shoulders(image, pen, {"LT", "LB"});
            break;
        case ControlPicture::padStart: {
            const float start = pen.take(size * 1.6f);
            startButton(image, {start, cy - size * 0.3f, start + size * 1.6f, cy + size * 0.3f});
            break;
        }
        case ControlPicture::menuMoveKeys: {
            // The four arrows as they sit on a keyboard, smaller, then Tab.
            const float small = size * 0.5f, cluster = pen.take(small * 3.1f);
            const float mid = cluster + small * 1.55f;
            arrowKey(image, mid, cy - small * 0.52f, small, 0, -1);
            arrowKey(image, mid - small * 1.04f, cy + small * 0.52f, small, -1, 0);
            arrowKey(image, mid, cy + small * 0.52f, small, 0, 1);
            arrowKey(image, mid + small * 1.04f, cy + small * 0.52f, small, 1, 0);
            keysRow(image, pen, {"Tab"}, size * 1.2f);
            break;
        }
        case ControlPicture::menuPressKeys:
            keysRow(image, pen, {"Enter"}, size * 1.45f);
            // The space key's word comes from texts, and its key is the widest in the row.
            keysRow(image, pen, {texts.spaceKey}, size * 2.1f);
            break;
        case ControlPicture::padA:
            faceButtons(image, pen, padButtonA, "A");
            break;
        case ControlPicture::padB:
            faceButtons(image, pen, padButtonB, "B");
            break;
    }
    // Takes back the 0.12 size gap that the last take added. For turnKeys with size 100, left 0
    // and letters "A D", the slots start at 0, 112, 259 and 371, and the result is 471, the right
    // edge of the last key.
    return pen.x - size * 0.12f;
}

void paintGamePad(Image& image, Box box) {
    const float w = box.w(), h = box.h();
    // The triggers and shoulder buttons peek out above the body.
    const float shoulderW = w * 0.2f, shoulderH = h * 0.17f;
    // The triggers are set in 0.13 of the width from each side, each 0.2 wide and 0.17 of the
    // height tall.
    const float leftX = box.x0 + w * 0.13f, rightX = box.x1 - w * 0.13f - shoulderW;
    shoulderButton(image, {leftX, box.y0, leftX + shoulderW, box.y0 + shoulderH}, "LT");
    shoulderButton(image, {rightX, box.y0, rightX + shoulderW, box.y0 + shoulderH}, "RT");
    // The bumpers start at 0.95 of the trigger height and are painted after the triggers, so they
    // cover the triggers' bottom edges. Each is widened a little more on its outer side.
    const float bumperY = box.y0 + shoulderH * 0.95f;
    shoulderButton(image, {leftX - w * 0.02f, bumperY, leftX + shoulderW + w * 0.03f,
                           bumperY + shoulderH},
                   "LB");
    shoulderButton(image, {rightX - w * 0.03f, bumperY, rightX + shoulderW + w * 0.02f,
                           bumperY + shoulderH},
                   "RB");

    // The body: a wide rounded top and two round grips.
    const float top = bumperY + shoulderH * 0.92f;
    const Box upper{box.x0 + w * 0.04f, top, box.x1 - w * 0.04f, box.y0 + h * 0.78f};
    const float gripR = h * 0.22f;
    // The grips are circles of radius 0.22 h whose bottoms touch box.y1.
    const float gripLX = box.x0 + w * 0.2f, gripRX = box.x1 - w * 0.2f, gripY = box.y1 - gripR;
    const InsideTest upperShape = roundedBox(upper, h * 0.2f);
    // The body is the union of the rounded upper box and the two grip circles.
    const auto body = [=](float x, float y) {
        const float dl = std::hypot(x - gripLX, y - gripY), dr = std::hypot(x - gripRX, y - gripY);
        return upperShape(x, y) || dl <= gripR || dr <= gripR;
    };
    const float edge = std::max(2.0f, h * 0.025f);
    // A point is in the outline when any of eight points edge away from it, at 45 degree steps (0,
    // 0.785 and so on up to 5.5), lies in the body. That widens the body by about edge all round.
    const auto outline = [=](float x, float y) {
        for (float a = 0; a < 6.28f; a += 0.785f)
            if (body(x + std::cos(a) * edge, y + std::sin(a) * edge)) return true;
        return false;
    };
    // The region is grown so it holds the outline and the shadow, which is 0.04 h lower.
    const Box bounds = box.grown(edge + h * 0.05f);
    const float drop = h * 0.04f;
    // Testing y - drop puts the outline shape drop lower, which makes a shadow. The shadow, the
    // ink outline and the body are painted in that order, each over the last.
    fillShape(image, bounds, [=](float x, float y) { return outline(x, y - drop); },
              hex(0x000000, 0.25f));
    fillShape(image, bounds, outline, ink);
    fillShape(image, bounds, body, [=](float, float y) {
        // The purple gradient runs from the top of the body to the bottom of the box.
        return mix(hex(0xb39ddb), hex(0x7e57c2), clamp01((y - top) / (box.y1 - top)));
    });
    image.ellipse(box.cx(), top + h * 0.1f, w * 0.3f, h * 0.05f, hex(0xffffff, 0.25f));

    // The left stick above the d-pad on the left, the face buttons on the right, Start
    // between them, the right stick below.
    const float unit = h * 0.12f;
    thumbStick(image, box.x0 + w * 0.24f, top + h * 0.17f, unit * 1.05f);
    directionPad(image, box.x0 + w * 0.36f, top + h * 0.42f, unit * 2.1f);
    thumbStick(image, box.x1 - w * 0.36f, top + h * 0.42f, unit * 0.95f);
    // The face buttons form a diamond spread 1.05 unit from its centre: Y on top, X left, B right
    // and A at the bottom.
    const float faceX = box.x1 - w * 0.22f, faceY = top + h * 0.2f, spread = unit * 1.05f;
    faceButton(image, faceX, faceY - spread, unit * 0.62f, padButtonY, "Y");
    faceButton(image, faceX - spread, faceY, unit * 0.62f, padButtonX, "X");
    faceButton(image, faceX + spread, faceY, unit * 0.62f, padButtonB, "B");
    faceButton(image, faceX, faceY + spread, unit * 0.62f, padButtonA, "A");
    // Start is 0.15 of the width across, centred on the pad, 0.1 h below the body top.
    const float startW = w * 0.15f, startH = h * 0.1f;
    startButton(image, {box.cx() - startW / 2, top + h * 0.1f, box.cx() + startW / 2,
                        top + h * 0.1f + startH});
}
