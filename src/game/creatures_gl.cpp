/*
 * Binds the creature rules to the game's global objects. readCreatureFiles reads a stage's
 * dragonfly and fish files, and createCreatures installs them alongside freshly drawn butterflies.
 * Each timer tick and each frame builds a CreatureWorld from the bee and her bucket, lets a rule
 * function fill a CreatureEvents, and passes it to answer, which plays the sounds, starts the
 * tumble and counts stolen loads. drawCreatures runs the frame's moves before drawing, and
 * creatureSightings rebuilds one shared list on each call.
 */
#include <vector>

#include "__SNG/sound_table.h"
#include "assets/data_error.h"
#include "core/frame_time.h"
#include "core/game_state.h"
#include "game/bee_model.h"
#include "game/butterflies.h"
#include "game/creatures.h"
#include "game/dragonflies.h"
#include "game/fish_pond.h"
#include "game/kamera.h"
#include "game/kontrol.h"
#include "game/random.h"
#include "game/stage_settings.h"
#include "platform/data_paths.h"

using glh::motyl_tx;
using glh::rybka_tx;
using glh::wazka_tx;

namespace {

// Lifetime: one stage.
int loadsStolen = 0;
// Lifetime: the whole process; refilled on every call.
std::vector<CreatureSighting> sightings;

// The world as a creature sees it, for a step that stands for `seconds` of flight.
CreatureWorld currentWorld(float seconds) {
    const auto& bee = glh::kamera;
    // The step's length comes from the caller: tickSeconds (0.05) for the timers, the mean frame
    // time for the per-frame moves.
    return {bee.x, bee.y, bee.z, glh::kontrol.bucket, model.maxSpeed, seconds, gameRandom};
}

constexpr float tickSeconds = creatureTickMilliseconds * 0.001f;

// The sounds and the tumble the creatures of one kind asked for.
void answer(const CreatureEvents& events, SoundSlot chase, SoundSlot attack) {
    // Each sound and the tumble start at most once per call, however many creatures asked: three
    // chasing dragonflies still give one chase sound. Stolen loads are added in full.
    if (events.chaseSounds > 0) playEffect(chase);
    if (events.attackSounds > 0) playEffect(attack);
    if (events.tumbles > 0) glh::gl_oxa_model.animation.startTumble();
    loadsStolen += events.loadsStolen;
}

std::string readCreatureFile(const std::string& name) {
    auto bytes = readDataFile(name);
    // A file that cannot be read throws, which refuses the whole stage.
    if (!bytes) throw DataError("Cannot open file " + name);
    return *bytes;
}

void releaseFishSounds() {
    for (Fish& f : rybka_tx.fish) {
        freeLevelSound(f.upSplash);
        freeLevelSound(f.downSplash);
        // The old fish own these sounds, so they are freed before the fish list is replaced, and
        // the pointers are cleared so none points at a freed sound.
        f.upSplash = f.downSplash = nullptr;
    }
}

void splash(CSound* sound, long volume) {
    playLevelSound(sound);
    setLevelSoundVolume(sound, volume);
}

}  // namespace

CreatureFiles readCreatureFiles(const StageSettings& stage, const std::string& stageId) {
    CreatureFiles files;
    // Files are numbered from 1, and a count of 0 reads none. Nothing global changes here, so a
    // throw leaves the level in progress untouched.
    for (int i = 1; i <= stage.dragonflyCount; ++i) {
        const std::string name = dragonflyFileName(stageId, i);
        files.dragonflies.push_back(readDragonfly(readCreatureFile(name), displayName(name)));
    }
    for (int i = 1; i <= stage.fishCount; ++i) {
        const std::string name = fishFileName(stageId, i);
        files.fish.push_back(readFish(readCreatureFile(name), displayName(name)));
    }
    return files;
}

void createCreatures(CreatureFiles files) {
    loadsStolen = 0;

    motyl_tx.butterflies.clear();
    // The list is cleared even when the stage has no butterflies; textures and model load only
    // when there is one. Each butterfly takes its draws from gameRandom in turn, so changing this
    // order shifts every later draw of the stage.
    if (model.butterflyCount > 0) {
        motyl_tx.loadTextures(medium.textureFilterMode);
        motyl_tx.loadModel();
        for (int i = 0; i < model.butterflyCount; ++i)
            motyl_tx.butterflies.push_back(createButterfly(
                gameRandom, model.butterflyNoticeDistance, model.butterflyChaseFactor));
    }

    wazka_tx.dragonflies = std::move(files.dragonflies);
    if (!wazka_tx.dragonflies.empty()) {
        wazka_tx.loadTextures(medium.textureFilterMode);
        wazka_tx.loadModel();
    }

    releaseFishSounds();
    rybka_tx.fish = std::move(files.fish);
    if (!rybka_tx.fish.empty()) {
        rybka_tx.loadTextures(medium.textureFilterMode);
        rybka_tx.loadModel();
        for (Fish& f : rybka_tx.fish) {
            f.upSplash = createLevelSound("MOV\\u_bang.wav");
            f.downSplash = createLevelSound("MOV\\d_bang.wav");
        }
    }
}

void butterflyTimerTick() {
    if (medium.screen != ScreenPlaying) return;
    CreatureEvents events;
    // The chase buffer's volume is set only when the rule returns one.
    if (auto volume = butterflyTimer(motyl_tx.butterflies, currentWorld(tickSeconds), events))
        setSlotVolume(SlotButterflyChaseBuffer, *volume);
    answer(events, SlotButterflyChase, SlotButterflyAttack);
}

void dragonflyTimerTick() {
    if (medium.screen != ScreenPlaying) return;
    CreatureEvents events;
    if (auto volume = dragonflyTimer(wazka_tx.dragonflies, wazka_tx.flock, currentWorld(tickSeconds), events))
        setSlotVolume(SlotDragonflyChaseBuffer, *volume);
    answer(events, SlotDragonflyChase, SlotDragonflyAttack);
}

void moveCreaturesThisFrame() {
    CreatureEvents events;
    // Frame steps are measured by the mean frame time, not the timer's 50 ms.
    butterflyFrame(motyl_tx.butterflies, currentWorld(glh::reset.meanFrameSeconds), events);
    answer(events, SlotButterflyChase, SlotButterflyAttack);
    const auto& bee = glh::kamera;
    for (Fish& f : rybka_tx.fish) {
        const FishSounds sounds = fishFrame(f, glh::reset.meanFrameSeconds, bee.x, bee.z);
        if (sounds.up) splash(f.upSplash, sounds.upVolume);
        if (sounds.down) splash(f.downSplash, sounds.downVolume);
    }
}

void drawCreatures() {
    moveCreaturesThisFrame();
    motyl_tx.draw();
    wazka_tx.draw();
    rybka_tx.draw();
}

int loadsStolenThisStage() {
    return loadsStolen;
}

std::span<const CreatureSighting> creatureSightings() {
    // The span points into this vector's storage, which the next call clears and may reallocate.
    sightings.clear();
    for (const Butterfly& b : motyl_tx.butterflies)
        sightings.push_back(
            {b.x, b.y, b.z, b.state == Butterfly::Chase || b.state == Butterfly::Attack});
    for (const Dragonfly& d : wazka_tx.dragonflies)
        sightings.push_back(
            {d.x, d.y, d.z, d.state == Dragonfly::Chase || d.state == Dragonfly::Attack});
    return sightings;
}
