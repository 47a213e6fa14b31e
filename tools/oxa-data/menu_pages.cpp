#include "menu_pages.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "art_tools.h"
#include "menu_art.h"
#include "menu_pictures.h"
#include "text_art.h"
#include "text_table.h"

namespace {

using menuCanvas::pixelsPerUnit;
const Colour ink = hex(0x3e2723);

float px(float units) {
    return units * pixelsPerUnit;
}

// A page: the garden, softened, and a card for the words; the card leaves the bottom right
// corner to the button.
struct Page {
    Image image{menuCanvas::side};
    Box card{px(3), px(2.5f), px(77), px(50.5f)};  // pixels, y down
};

Page startPage(const std::vector<Colour>& garden, const std::string& title) {
    Page page;
    Image& image = page.image;
    for (int y = 0; y < menuCanvas::side; ++y) {
        const int row = std::min(y, menuCanvas::height - 1);
        for (int x = 0; x < menuCanvas::width; ++x)
            image.at(x, y) =
                softenedGarden(garden[static_cast<size_t>(row * menuCanvas::width + x)]);
    }
    shadow(image, page.card, px(2.5f), px(0.5f), 0.4f);
    plate(image, page.card, px(2.5f), px(0.6f), hex(0xff8f00), hex(0xfffdf2), hex(0xfff3c4));
    // The title on a ribbon across the top of the card.
    const TextRoom room({page.card.x0, px(1.2f), page.card.x1, px(9.8f)});
    const TextMask text = setTextToFit(title, px(4), px(60));
    const float ribbonWidth = static_cast<float>(text.width) + px(10);
    const Box ribbon{px(40) - ribbonWidth / 2, px(1.2f), px(40) + ribbonWidth / 2, px(9.8f)};
    shadow(image, ribbon, px(2), px(0.4f), 0.4f);
    plate(image, ribbon, px(2), px(0.5f), ink, hex(0xffd54f), hex(0xffa000));
    paintTextCentred(image, text, ribbon.cx(), ribbon.cy(), {hex(0xffffff), hex(0xfff9c4), ink, 5});
    return page;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const TextStyle pageText{hex(0x4e342e), hex(0x3e2723), hex(0xffffff), 0};

// Rows of a picture and its words, evenly down the card from `top` (pixels).
void iconRows(Page& page, const std::vector<PageLine>& rows, float top, float iconSize,
              float capHeight) {
    const float bottom = page.card.y1 - px(2);
    const float step = (bottom - top) / static_cast<float>(rows.size());
    const float iconX = page.card.x0 + px(7.5f);
    const float textX = page.card.x0 + px(15);
    const float textWidth = page.card.x1 - px(2) - textX;
    for (size_t k = 0; k < rows.size(); ++k) {
        const float cy = top + step * (static_cast<float>(k) + 0.5f);
        paintPageIcon(page.image, rows[k].icon, iconX, cy, iconSize);
        const auto lines = linesOf(rows[k].text);
        // Each row keeps to its own band of the card, right of its picture.
        const TextRoom room({textX - px(0.5f), top + step * static_cast<float>(k),
                             page.card.x1 - px(1), top + step * static_cast<float>(k + 1)});
        const float lineStep = capHeight * 1.75f;
        float baseline = cy + capHeight / 2 - lineStep * static_cast<float>(lines.size() - 1) / 2;
        for (const std::string& line : lines) {
            const TextMask mask = setTextToFit(line, capHeight, textWidth);
            paintText(page.image, mask, textX, baseline, pageText);
            baseline += lineStep;
        }
    }
}

// A heading of the controls page, left-aligned in its column.
void heading(Page& page, const std::string& text, float left, float right, float cy) {
    const float capHeight = px(1.9f);
    const TextRoom room({left - px(0.5f), cy - px(2), right, cy + px(2.4f)});
    const TextMask mask = setTextToFit(text, capHeight, right - left);
    paintText(page.image, mask, left, cy + capHeight / 2,
              {hex(0xef6c00), hex(0xe65100), hex(0xffffff), px(0.25f)});
}

// A line of the controls page: its picture from `left`, its words from `textLeft` to
// `right`, on the row centred on `cy`, `height` tall.
void controlLine(Page& page, const ControlLine& line, float left, float textLeft, float right,
                 float cy, float height, float keySize, float capHeight) {
    const MenuTexts& texts = menuTexts();
    paintControlPicture(page.image, line.picture, left, cy, keySize, texts.controls,
                        texts.escapeKey);
    const TextRoom room({textLeft - px(0.5f), cy - height / 2, right, cy + height / 2 + px(0.5f)});
    // A line too long for its place is broken in two rather than made small.
    const std::vector<TextMask> lines = setLinesToFit(line.text, capHeight, right - textLeft);
    const float lineStep = capHeight * 1.55f;
    float baseline = cy + capHeight / 2 - lineStep * static_cast<float>(lines.size() - 1) / 2;
    for (const TextMask& mask : lines) {
        paintText(page.image, mask, textLeft, baseline, pageText);
        baseline += lineStep;
    }
}

}  // namespace

Colour softenedGarden(Colour garden) {
    return mix(garden, hex(0xffffff), 0.25f);
}

// Three parts: the keyboard and the mouse on the left, the pad on the right, the menus
// along the bottom.
Image controlsPage(const std::vector<Colour>& garden) {
    const MenuTexts& texts = menuTexts();
    const ControlsTexts& controls = texts.controls;
    Page page = startPage(garden, texts.controlsTitle);
    const float headingY = px(12.6f);

    // The keyboard and the mouse.
    const float keyboardLeft = px(5), keyboardText = px(24), keyboardRight = px(40.5f);
    heading(page, controls.keyboardHeading, keyboardLeft, keyboardRight, headingY);
    const float keyboardTop = px(14.6f), keyboardStep = px(5.3f);
    for (size_t k = 0; k < controls.keyboardLines.size(); ++k) {
        const float cy = keyboardTop + keyboardStep * (static_cast<float>(k) + 0.5f);
        controlLine(page, controls.keyboardLines[k], keyboardLeft, keyboardText, keyboardRight,
                    cy, keyboardStep, px(3.3f), px(1.8f));
    }

    // The pad: its picture, then a line for each thing it does.
    const float padLeft = px(42), padRight = px(76);
    heading(page, controls.padHeading, padLeft, padRight, headingY);
    paintGamePad(page.image, {px(46.5f), px(14.4f), px(71.5f), px(27.4f)});
    const float padTop = px(28), padStep = px(3.4f), padText = px(53.4f);
    for (size_t k = 0; k < controls.padLines.size(); ++k) {
        const float cy = padTop + padStep * (static_cast<float>(k) + 0.5f);
        controlLine(page, controls.padLines[k], padLeft, padText, padRight, cy, padStep,
                    px(2.7f), px(1.6f));
    }

    // The menus: move, press and back, the keys above and the pad's parts below.
    const float menusTop = px(42.2f), menusStep = px(3.9f);
    const float menusHeadingRight = px(15);
    heading(page, controls.menusHeading, keyboardLeft, menusHeadingRight, menusTop + menusStep);
    const float columns[][3] = {
        {px(16), px(25.6f), px(37)}, {px(38), px(49.6f), px(61.5f)}, {px(62.5f), px(67), px(76)}};
    for (size_t k = 0; k < controls.menuLines.size() && k < 3; ++k) {
        const MenuControlLine& line = controls.menuLines[k];
        const float* column = columns[k];
        const float keySize = px(3.1f);
        paintControlPicture(page.image, line.keys, column[0], menusTop + menusStep * 0.5f,
                            keySize, controls, texts.escapeKey);
        paintControlPicture(page.image, line.pad, column[0], menusTop + menusStep * 1.5f, keySize,
                            controls, texts.escapeKey);
        const float capHeight = px(1.8f), cy = menusTop + menusStep;
        const TextRoom room({column[1] - px(0.5f), cy - menusStep, column[2], cy + menusStep});
        const TextMask mask = setTextToFit(line.text, capHeight, column[2] - column[1]);
        paintText(page.image, mask, column[1], cy + capHeight / 2, pageText);
    }
    return flipped(page.image);
}

Image helpPage(const std::vector<Colour>& garden) {
    const MenuTexts& texts = menuTexts();
    Page page = startPage(garden, texts.helpTitle);
    iconRows(page, texts.helpLines, px(10.5f), px(6.6f), px(2.3f));
    return flipped(page.image);
}

Image creditsPage(const std::vector<Colour>& garden) {
    const MenuTexts& texts = menuTexts();
    Page page = startPage(garden, texts.creditsTitle);
    const auto& lines = texts.creditsLines;
    const float capHeight = px(2.3f), step = capHeight * 1.75f;
    float baseline = px(14);
    for (const std::string& line : lines) {
        if (!line.empty()) {
            // A line's band of the card, clear of the bee in its corner.
            const TextRoom room({page.card.x0 + px(1), baseline - step * 0.78f,
                                 page.card.x1 - px(14.4f), baseline + step * 0.22f});
            const TextMask mask = setTextToFit(line, capHeight, page.card.w() - px(22));
            paintTextCentred(page.image, mask, page.card.cx() - px(4), baseline - capHeight / 2,
                             pageText);
        }
        baseline += step;
    }
    paintBee(page.image, page.card.x1 - px(9), page.card.y1 - px(9), px(11));
    return flipped(page.image);
}
