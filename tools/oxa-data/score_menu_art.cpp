/*
 * Paints the score summary's pictures onto one transparent square atlas, and builds the layouts of
 * the summary and records screens, which map menu rectangles onto boxes of the atlases. Painting
 * and layout find each picture's box through the same sizedBox arguments (summaryPlateBox,
 * labelBox, continueBox and the tab boxes), so a change on one side must be made on the other or a
 * quad samples the wrong pixels. Every word comes from menuTexts(), so the language must be set
 * before these run.
 */
#include "score_menu_art.h"

#include <optional>
#include <string>

#include "art_tools.h"
#include "menu_art.h"
#include "menu_pictures.h"
#include "srm_writer.h"
#include "text_art.h"
#include "text_table.h"

namespace {

using menuCanvas::pixelsPerUnit;
// Zero alpha, so whatever is left unpainted on the atlas stays see-through.
constexpr Colour clear{0, 0, 0, 0};
const Colour ink = hex(0x3e2723);
// The atlas is side × side pixels.
constexpr int side = 1024;

// The summary's pictures on the screen and on "menupods".
constexpr MenuRect summaryPlate{6, 74, 14, 52};
// The plate's picture sits at pixel (8, 8) of the atlas; summaryLayout's quad uses this same box.
const Box summaryPlateBox = sizedBox(summaryPlate, 8, 8);
// Three label rows, each 7 menu units tall, stacked downwards on the screen.
constexpr MenuRect labelRects[3] = {{8, 44, 34, 41}, {8, 44, 26, 33}, {8, 44, 18, 25}};
// Row k is placed at 8 across and 520 + 100k down, so k = 0 lands at 520 and k = 2 at 720.
Box labelBox(int k) {
    return sizedBox(labelRects[k], 8, 520 + static_cast<float>(k) * 100);
}
// The continue button's face is placed at (520, 520), to the right of the label rows' column.
const Box continueBox = sizedBox(summaryMenu::buttons[0], 520, 520);

Image summaryPictures() {
    const MenuTexts& texts = menuTexts();
    Image image(side, clear);
    const Box p = summaryPlateBox;
    // Shadow and plate are inset 6 pixels inside the box the layout samples.
    shadow(image, p.grown(-6), 40, 8, 0.4f);
    plate(image, p.grown(-6), 40, 8, hex(0xff8f00), hex(0xfffde7), hex(0xffecb3));
    // An optional so that each label row can replace the room with emplace, which ends the old
    // room before the new one begins.
    std::optional<TextRoom> room(std::in_place, Box{p.x0 + 20, p.y0 + 14, p.x1 - 12 * pixelsPerUnit,
                                                    p.y0 + 10 * pixelsPerUnit});
    // The title may use the plate's width less 300 pixels, keeping its right end for the bee
    // painted 7 units in from the edge.
    const TextMask title = setTextToFit(texts.summaryTitle, 4.5f * pixelsPerUnit, p.w() - 300);
    paintTextCentred(image, title, p.cx(), p.y0 + 5 * pixelsPerUnit,
                     {hex(0xffee58), hex(0xff8f00), ink, 6});
    paintBee(image, p.x1 - 7 * pixelsPerUnit, p.y0 + 5 * pixelsPerUnit, 8 * pixelsPerUnit);
    const PageIcon icons[3] = {PageIcon::nectar, PageIcon::clock, PageIcon::jar};
    for (int k = 0; k < 3; ++k) {
        const Box b = labelBox(k);
        // Icon centred 0.6 row heights in and 0.9 high; the room starts at 1.2h and the word at
        // 1.3h. With h = 70: icon at 42, room from 84, word from 91.
        paintPageIcon(image, icons[k], b.x0 + b.h() * 0.6f, b.cy(), b.h() * 0.9f);
        room.emplace(Box{b.x0 + b.h() * 1.2f, b.y0, b.x1, b.y1});
        const TextMask word = setTextToFit(texts.summaryLabels.at(static_cast<size_t>(k)),
                                           b.h() * 0.5f, b.w() - b.h() * 1.4f);
        // The baseline goes half a cap height below the row's middle, so the capitals sit centred
        // on it.
        paintText(image, word, b.x0 + b.h() * 1.3f, b.cy() + word.capHeight / 2,
                  {hex(0x5d4037), ink, hex(0xffffff), 0});
    }
    // The continue button: a green round button with the play sign.
    const Box c = continueBox.grown(-3);
    plate(image, c, c.h() * 0.4f, 5, hex(0x1b5e20), hex(0xa5d6a7), hex(0x43a047));
    paintButtonIcon(image, ButtonIcon::play, c.cx(), c.cy(), c.h() * 0.7f);
    // Painted upright, then flipped the way the atlas is stored.
    bleedColours(image);
    return flipped(image);
}

}  // namespace

// Paints the three difficulty tabs onto the caller's image twice: plain at the box recordsLayout
// also uses (16 across, 420 + 70k down), lit 512 pixels further right.
void paintRecordTabs(Image& poziom) {
    const MenuTexts& texts = menuTexts();
    const Colour colours[3] = {hex(0x66bb6a), hex(0xffa726), hex(0xef5350)};
    for (int k = 0; k < 3; ++k) {
        const Box box = sizedBox(recordsMenu::tabFace(k), 16, 420 + static_cast<float>(k) * 70);
        for (int lit = 0; lit < 2; ++lit) {
            const Box b = lit ? Box{box.x0 + 512, box.y0, box.x1 + 512, box.y1} : box;
            const Box face = b.grown(-2);
            const Colour c = colours[k];
            plate(poziom, face, face.h() * 0.4f, 3, lit ? hex(0xffffff) : mix(c, ink, 0.4f),
                  lit ? mix(c, hex(0xffffff), 0.35f) : hex(0xfffde7),
                  lit ? c : mix(c, hex(0xfffde7), 0.55f));
            // The words' room is the face less 1.5 pixels on each side.
            const TextRoom room(face.grown(-1.5f));
            const TextMask word = setTextToFit(texts.difficultyNames.at(static_cast<size_t>(k)),
                                               face.h() * 0.46f, face.w() - face.h());
            paintTextCentred(poziom, word, face.cx(), face.cy(),
                             lit ? TextStyle{hex(0xffffff), hex(0xfff9c4), ink, 2}
                                 : TextStyle{mix(c, ink, 0.5f), ink, hex(0xffffff), 0});
        }
    }
}

// Slot 1 is the plate, slots 2 to 4 the label rows, buttonList the continue button.
std::vector<LayoutElement> summaryLayout() {
    std::vector<LayoutElement> elements(summaryMenu::listCount);
    elements[summaryMenu::backgroundList] = fullScreenLayout();
    elements[1] = texturedElement({quadOn(summaryPlate, summaryPlateBox)}, LayoutMaterial::blended);
    for (int k = 0; k < 3; ++k)
        elements[static_cast<size_t>(2 + k)] =
            texturedElement({quadOn(labelRects[k], labelBox(k))}, LayoutMaterial::blended);
    elements[summaryMenu::buttonList] =
        texturedElement({quadOn(summaryMenu::buttons[0], continueBox)}, LayoutMaterial::blended);
    return elements;
}

std::vector<LayoutElement> recordsLayout() {
    std::vector<LayoutElement> elements(recordsMenu::listCount);
    elements[recordsMenu::backgroundList] = fullScreenLayout();
    // layoutRect takes the face's left, bottom, right, top, then its texture coordinates.
    const AtlasButton face = backButtonFace();
    elements[recordsMenu::backList] =
        texturedElement({layoutRect(face.rect.left, face.rect.bottom, face.rect.right,
                                    face.rect.top, face.s0, face.t0, face.s1, face.t1)},
                        LayoutMaterial::blended);
    // Each tab's quad points only at its plain face; the box must match paintRecordTabs.
    for (int k = 0; k < 3; ++k)
        elements[static_cast<size_t>(recordsMenu::firstTabList + k)] = texturedElement(
            {quadOn(recordsMenu::tabFace(k),
                    sizedBox(recordsMenu::tabFace(k), 16, 420 + static_cast<float>(k) * 70))},
            LayoutMaterial::blended);
    return elements;
}

void addScoreMenus(DataFiles& files) {
    files["MEN\\DAT\\menupod.mex"] = encodeLayout(summaryLayout());
    files["MEN\\DAT\\menuwyn.mex"] = encodeLayout(recordsLayout());
    files["MEN\\BMP_0\\menupods.srm"] = encodeTexture(summaryPictures(), true);
}
