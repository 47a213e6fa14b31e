#pragma once
// The desktop's screen saver asked over the session bus (org.freedesktop.ScreenSaver,
// which GNOME, KDE Plasma, Xfce, LXQt and xscreensaver offer) to hold off. The bus is
// spoken to from a thread of its own, so a slow or hung desktop never stalls a frame.

#include <memory>
#include <string>

namespace platform {

class ScreenSaverInhibitor {
  public:
    // application and reason are what the desktop shows as the inhibition's owner and why.
    ScreenSaverInhibitor(std::string application, std::string reason);
    // Lets an inhibition still held go, once a call already under way has ended.
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    // Returns at once. Only the latest wish counts: a true and a false given before the
    // thread gets to them ask the desktop nothing. Without a session bus, or with no
    // screen saver on it, nothing happens; the bus is looked for again at the next true.
    void hold(bool on);

  private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace platform
