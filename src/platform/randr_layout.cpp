/*
 * Makes the X requests that read and change the RandR layout, wrapping them in ErrorTrap so a
 * refused request becomes a false return instead of the default handler ending the process.
 * readLayout snapshots the screen size and every CRTC. applyLayout reads the current layout, takes
 * the steps from planLayoutChange and carries them out under a server grab, stopping at the first
 * refusal. The mode queries, emulatesModes and setCrtcMode each fetch the current resources
 * themselves. restoreLayout binds readLayout and applyLayout to the display-independent restore
 * routine.
 */
#include "platform/randr_layout.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// X reports a refused request through the error handler, which by default ends the
// process: while the layout changes, errors are collected instead.
int trappedError = 0;

// This keeps the code of the latest error only; returning 0 lets Xlib carry on.
int collectError(Display*, XErrorEvent* event) {
    trappedError = event->error_code;
    return 0;
}

class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) : display_(display) {
        // Syncing first makes errors from earlier requests arrive under the old handler, so they
        // are not charged to this trap.
        XSync(display_, False);
        trappedError = 0;
        previous_ = XSetErrorHandler(collectError);
    }
    ~ErrorTrap() {
        // Syncing before the old handler returns keeps errors from requests made inside the trap
        // collected here.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    bool failed() {
        // The round trip makes the server report any pending error before the flag is read.
        XSync(display_, False);
        return trappedError != 0;
    }

  private:
    Display* display_;
    XErrorHandler previous_;
};

Window rootOf(Display* display) {
    return DefaultRootWindow(display);
}

}  // namespace

bool randrLayoutsAvailable(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) return false;
    if (!XRRQueryVersion(display, &major, &minor)) return false;
    // 1.3 or later: a major above 1, or 1 with minor at least 3.
    return major > 1 || (major == 1 && minor >= 3);
}

bool readLayout(Display* display, DisplayLayout& layout, RandrId* primaryOutput) {
    ErrorTrap trap(display);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, rootOf(display));
    if (!resources) return false;
    // The reset comes after the resources are read, so on that failure the caller's layout is left
    // as it was.
    layout = DisplayLayout();
    // The root window's size is the screen's, read fresh (the connection's cached size goes
    // stale once the screen changes).
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display, rootOf(display), &root, &x, &y, &width, &height, &border, &depth);
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.widthMm = DisplayWidthMM(display, DefaultScreen(display));
    layout.heightMm = DisplayHeightMM(display, DefaultScreen(display));
    for (int i = 0; i < resources->ncrtc; ++i) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
        // A CRTC whose info cannot be read is left out of the layout rather than failing the read.
        if (!info) continue;
        CrtcLayout crtc;
        crtc.crtc = resources->crtcs[i];
        crtc.mode = info->mode;
        crtc.x = info->x;
        crtc.y = info->y;
        crtc.width = static_cast<int>(info->width);
        crtc.height = static_cast<int>(info->height);
        crtc.rotation = info->rotation;
        crtc.outputs.assign(info->outputs, info->outputs + info->noutput);
        layout.crtcs.push_back(std::move(crtc));
        XRRFreeCrtcInfo(info);
    }
    XRRFreeScreenResources(resources);
    if (primaryOutput) *primaryOutput = XRRGetOutputPrimary(display, rootOf(display));
    // The result covers errors from every request since the trap began, including the
    // primary-output query.
    return !trap.failed();
}

std::vector<OfferedMode> offeredModes(Display* display, const CrtcLayout& crtc) {
    std::vector<OfferedMode> offered;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, rootOf(display));
    if (!resources) return offered;
    // A mode every output of the CRTC offers (outputs showing the same picture).
    std::vector<RandrId> common;
    // A flag is used rather than common.empty(), so an intersection that has become empty stays
    // empty instead of being refilled.
    bool first = true;
    for (RandrId output : crtc.outputs) {
        XRROutputInfo* info = XRRGetOutputInfo(display, resources, output);
        // An output whose info cannot be read does not narrow the common modes.
        if (!info) continue;
        std::vector<RandrId> modes(info->modes, info->modes + info->nmode);
        XRRFreeOutputInfo(info);
        if (first) {
            common = modes;
            first = false;
        } else {
            std::erase_if(common, [&](RandrId m) {
                return std::find(modes.begin(), modes.end(), m) == modes.end();
            });
        }
    }
    for (RandrId id : common) {
        for (int k = 0; k < resources->nmode; ++k) {
            const XRRModeInfo& mode = resources->modes[k];
            if (mode.id != id) continue;
            double refresh = 0;
            // Refresh = dot clock / (hTotal*vTotal): 148500000 / (2200*1125) = 60 Hz. Zero totals
            // leave 0.
            if (mode.hTotal && mode.vTotal)
                refresh = static_cast<double>(mode.dotClock) /
                          (static_cast<double>(mode.hTotal) * static_cast<double>(mode.vTotal));
            offered.push_back({id, static_cast<int>(mode.width), static_cast<int>(mode.height),
                               refresh});
        }
    }
    XRRFreeScreenResources(resources);
    return offered;
}

double modeRefresh(Display* display, RandrId mode) {
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, rootOf(display));
    if (!resources) return 0;
    double refresh = 0;
    for (int k = 0; k < resources->nmode; ++k) {
        const XRRModeInfo& info = resources->modes[k];
        if (info.id == mode && info.hTotal && info.vTotal)
            refresh = static_cast<double>(info.dotClock) /
                      (static_cast<double>(info.hTotal) * static_cast<double>(info.vTotal));
    }
    XRRFreeScreenResources(resources);
    return refresh;
}

void screenSizeRange(Display* display, int& minWidth, int& minHeight, int& maxWidth,
                     int& maxHeight) {
    minWidth = minHeight = 0;
    // These are preset values; the call's status is not checked.
    maxWidth = maxHeight = 32767;
    XRRGetScreenSizeRange(display, rootOf(display), &minWidth, &minHeight, &maxWidth, &maxHeight);
}

bool applyLayout(Display* display, const DisplayLayout& wanted) {
    DisplayLayout current;
    // The current layout is read fresh, so the plan starts from what the server has now.
    if (!readLayout(display, current)) return false;
    const std::vector<LayoutStep> steps = planLayoutChange(current, wanted);
    // With nothing to change, it succeeds without grabbing the server.
    if (steps.empty()) return true;
    ErrorTrap trap(display);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, rootOf(display));
    if (!resources) return false;
    bool refused = false;
    // No other client sees the half-way layouts.
    XGrabServer(display);
    for (const LayoutStep& step : steps) {
        // After the first refusal the remaining steps are skipped, but the loop still reaches the
        // ungrab below.
        if (refused) break;
        switch (step.kind) {
            case LayoutStep::Kind::CrtcOff:
                // Mode None with no outputs turns the CRTC off.
                refused = XRRSetCrtcConfig(display, resources, step.crtc.crtc, CurrentTime, 0, 0,
                                           None, RR_Rotate_0, nullptr, 0) != RRSetConfigSuccess;
                break;
            case LayoutStep::Kind::ScreenSize:
                // This call gives no status; a refusal shows up through the trap check that
                // follows.
                XRRSetScreenSize(display, rootOf(display), step.width, step.height, step.widthMm,
                                 step.heightMm);
                break;
            case LayoutStep::Kind::SetCrtc: {
                std::vector<RROutput> outputs(step.crtc.outputs.begin(), step.crtc.outputs.end());
                refused = XRRSetCrtcConfig(display, resources, step.crtc.crtc, CurrentTime,
                                           step.crtc.x, step.crtc.y, step.crtc.mode,
                                           static_cast<Rotation>(step.crtc.rotation),
                                           outputs.data(),
                                           static_cast<int>(outputs.size())) != RRSetConfigSuccess;
                break;
            }
        }
        // Checking the trap after each step stops the plan at the step the server rejected.
        refused = refused || trap.failed();
    }
    XUngrabServer(display);
    XRRFreeScreenResources(resources);
    return !refused && !trap.failed();
}

bool emulatesModes(Display* display, const CrtcLayout& crtc) {
    // A CRTC with no outputs has nothing to query.
    if (crtc.outputs.empty()) return false;
    // With only-if-exists set, the atom is None when no client has created it, so no output can
    // carry the property.
    const Atom emulation = XInternAtom(display, "RANDR Emulation", True);
    bool emulates = false;
    if (emulation != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XRRGetOutputProperty(display, crtc.outputs[0], emulation, 0, 1, False, False,
                                 AnyPropertyType, &type, &format, &count, &after,
                                 &data) == Success &&
            data && count == 1)
            emulates = format == 32 ? *reinterpret_cast<long*>(data) != 0 : data[0] != 0;
        if (data) XFree(data);
    }
    if (emulates) return true;
    // XWayland before the property: its outputs are named XWAYLAND0, XWAYLAND1...
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, rootOf(display));
    if (!resources) return false;
    if (XRROutputInfo* info = XRRGetOutputInfo(display, resources, crtc.outputs[0])) {
        // Only the first output is checked, as for the property above.
        emulates = std::string_view(info->name, static_cast<size_t>(info->nameLen))
                       .starts_with("XWAYLAND");
        XRRFreeOutputInfo(info);
    }
    XRRFreeScreenResources(resources);
    return emulates;
}

bool setCrtcMode(Display* display, const CrtcLayout& crtc, RandrId mode) {
    // The trap turns an error reply into a false return alongside the request's own status.
    ErrorTrap trap(display);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, rootOf(display));
    if (!resources) return false;
    std::vector<RROutput> outputs(crtc.outputs.begin(), crtc.outputs.end());
    const bool accepted =
        XRRSetCrtcConfig(display, resources, crtc.crtc, CurrentTime, crtc.x, crtc.y, mode,
                         static_cast<Rotation>(crtc.rotation), outputs.data(),
                         static_cast<int>(outputs.size())) == RRSetConfigSuccess;
    XRRFreeScreenResources(resources);
    return accepted && !trap.failed();
}

RestoreResult restoreLayout(Display* display, const DisplayLayout& saved, std::string& failure) {
    // The lambdas give the shared restore routine its read and apply steps on this display.
    return restoreLayout(
        saved, [display](DisplayLayout& now) { return readLayout(display, now); },
        [display](const DisplayLayout& wanted) { return applyLayout(display, wanted); }, failure);
}

}  // namespace platform
