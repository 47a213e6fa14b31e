/*
 * Keeps a count of nested holds and one first-in first-out queue; an event also queues while older
 * ones wait, so order is kept, and draining stops once an event holds input again.
 */
#include "core/held_input.h"

#include <deque>
#include <utility>

namespace {

int holds = 0;
std::deque<std::function<void()>> queued;

}  // namespace

void holdInput() {
    ++holds;
}

void releaseInput() {
    if (holds > 0) --holds;
}

void deliverInput(std::function<void()> event) {
    if (holds > 0 || !queued.empty()) {
        queued.push_back(std::move(event));
        return;
    }
    event();
}

void deliverHeldInput() {
    while (holds == 0 && !queued.empty()) {
        std::function<void()> event = std::move(queued.front());
        queued.pop_front();
        event();
    }
}
