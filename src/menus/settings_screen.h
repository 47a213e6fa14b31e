#pragma once
// Screen 2, the settings: screen size, colour depth, how textures are filtered, and soft
// polygon edges. What is in effect shows yellow; a screen size the display cannot give is
// dimmed and takes no click.

#include <array>

#include "assets/display_list.h"
#include "assets/tex_object.h"
#include "menus/button_row.h"
#include "menus/menu_screen.h"
#include "menus/settings_layout.h"

namespace glh {

class SettingsScreen : public MenuScreen {
  public:
    // What the items do to the rest of the game and what they ask of the display. The
    // game's own by default; tests put in their own.
    struct Actions {
        void (*switchMode)();      // applies the display record's mode
        void (*readBackMode)();    // reads the mode really in effect into the display record
        void (*reloadTextures)();  // every loaded texture again, with the filter mode
        void (*setSmoothing)(bool on);
        bool (*sizeAvailable)(int width, int height);  // whether the screen can take a size
        settingsMenu::Resolution (*desktopSize)();     // the size the desktop has
    };
    static const Actions gameActions;

    SettingsScreen();
    void draw() override;
    void onHover(float mx, float my) override;
    void onClick() override;

    // The settings as the yellow marks read them.
    settingsMenu::Current current() const;

    // Asks the display again which sizes it can give and what the desktop's size is. Done
    // as the layout loads (with whether it holds the desktop item) and after every switch
    // of size, which can change both (a compositor that does not show emulated sizes).
    void findOffer(bool layoutHasDesktopItem);
    const settingsMenu::Offer& offer() const { return offer_; }

  private:
    settingsMenu::Offer offer_{{true, true, true}, true};
    settingsMenu::Resolution desktop_{};
    // Before `items`, which tests the pointer against them.
    std::array<MenuRect, settingsMenu::itemCount> rectsOffered_ = settingsMenu::items;

  public:
    ButtonRow items{rectsOffered_, hoverOutside};
    Actions actions = gameActions;

  protected:
    void readTextures(int textureFilterMode) override;
    void deleteTextures() override;
    void readLayout() override;
    void deleteLayout() override;

  private:
    tex_object_2D background_;  // menuustz
    display_list lists_[settingsMenu::listCount];
};

extern SettingsScreen menu_ust;

}  // namespace glh
