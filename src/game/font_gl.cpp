/*
 * Loads the font's two textures, compiles one display list per glyph, and draws text by walking
 * gameFont::layOutText and calling each glyph's list. The load and build calls are guarded by
 * loadedFlags.font, so a repeated call does nothing, and both must run before drawText.
 */
#include <GL/gl.h>
#include <GL/glu.h>

#include "assets/layout_projection.h"
#include "assets/texture_loader.h"
#include "core/game_state.h"
#include "game/game_font.h"

namespace glh {

void GameFont::loadTextures(int textureFilterMode) {
    if (loadedFlags.font.textures) return;
    // An older data tree has no accented capitals: they are drawn as their base letters.
    accentsLoaded = loadTextureFile("MOD\\BMP_0\\fontyacc.srm", accents, textureFilterMode) !=
                    TextureKind::None;
    loadTextureFile("MOD\\BMP_0\\fontyabc.srm", texture, textureFilterMode);
    loadedFlags.font.textures = true;
}

void GameFont::freeTextures() {
    if (!loadedFlags.font.textures) return;
    texture.deleteTexture();
    accents.deleteTexture();
    accentsLoaded = false;
    loadedFlags.font.textures = false;
}

void GameFont::buildGlyphs() {
    if (loadedFlags.font.model) return;
    using namespace gameFont;
    // A 3 x 5 quad in menu units, its corners counter-clockwise from the bottom right, textured
    // with one cell's coordinates.
    auto quad = [](float left, float right, float bottom, float top) {
        glBegin(GL_QUADS);
        glTexCoord2f(right, bottom);
        glVertex2f(glyphWidth, 0);
        glTexCoord2f(right, top);
        glVertex2f(glyphWidth, glyphHeight);
        glTexCoord2f(left, top);
        glVertex2f(0, glyphHeight);
        glTexCoord2f(left, bottom);
        glVertex2f(0, 0);
        glEnd();
    };
    auto cellList = [&](int glyph) {
        const GlyphCell cell = glyphCell(glyph);
        glyphs[glyph].newList(GL_COMPILE);
        // Texels with alpha of 0.1 or less are dropped and leave the background showing; the test
        // is switched off again inside the list, so later drawing is unaffected.
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.1f);
        quad(cell.left, cell.right, cell.bottom, cell.top);
        glDisable(GL_ALPHA_TEST);
        glyphs[glyph].endList();
    };
    for (int glyph = 0; glyph < hyphenGlyph; ++glyph) cellList(glyph);
    // The hyphen reaches below the texture, which repeats: the blank's cell, drawn whole
    // without the alpha test, so it shows as a solid block (the name entry's caret).
    glyphs[hyphenGlyph].newList(GL_COMPILE);
    // Glyph 0's cell spans s 0 to 0.1428 and t 0.8572 to 1; with the texture repeating, t -0.1428
    // to 0 samples those same texels.
    quad(0, cellSize, -cellSize, 0);
    glyphs[hyphenGlyph].endList();
    // Glyphs 50 to 81 take cells 0 to 31 of the second texture.
    for (int glyph = firstAccentedGlyph; glyph < allGlyphCount; ++glyph) cellList(glyph);
    loadedFlags.font.model = true;
}

void GameFont::freeGlyphs() {
    if (!loadedFlags.font.model) return;
    for (auto& list : glyphs) list.deleteList();
    loadedFlags.font.model = false;
}

void GameFont::drawText(int x, int y, std::string_view text) {
    drawText(static_cast<float>(x), static_cast<float>(y), 1, text);
}

void GameFont::drawText(float x, float y, float scale, std::string_view text) {
    // Both matrices are pushed here and popped in reverse order, so the caller's projection and
    // modelview come back; depth testing is switched on at the end, whatever it was before.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    loadLayoutProjection();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(x, y, 0);
    if (scale != 1) glScalef(scale, scale, 1);
    texture.bind();
    // Tracks which texture is bound and rebinds only when a glyph crosses textures: in "ČAS" with
    // accents, Č (glyph 55) binds the accents and A (glyph 11) binds the first texture again.
    bool onAccents = false;
    gameFont::layOutText(
        text,
        [this, &onAccents](int glyph, float) {
            if (gameFont::isAccentedGlyph(glyph) != onAccents) {
                onAccents = !onAccents;
                (onAccents ? accents : texture).bind();
            }
            glyphs[glyph].callList();
            // The layout's x offset goes unused: the translations accumulate instead, each moving
            // the next glyph 2.8 to the right.
            glTranslatef(gameFont::advance, 0, 0);
        },
        accentsLoaded);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace glh
