/*
 * Translates SDL's events into the host's own and keeps them in a queue, which add fills and take
 * empties in order. One SDL event may give none, one or several host events. Positions are
 * converted from window to picture coordinates on the way in, so setSizes has to supply both sizes
 * before the first pointer or touch event. Between events it remembers the pointer's place, the
 * fingers that are down and the last tap.
 */
#include "engine/host/detail/sdl_events.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vulo::detail {
namespace {

using Phase = TouchEvent::Phase;

constexpr int FIRST_USAGE_CODE = 256;
constexpr Uint32 REPEATED_TAP_MILLISECONDS = 300;
constexpr double REPEATED_TAP_PIXELS = 40;

// Keys with a character below 256 give that character as the layout has it. Others give 256 plus
// their scancode: the up arrow, scancode 82, becomes 338. Right-hand modifiers are reported as the
// left ones, so that either side matches the same code.
int keyCode(const SDL_Keysym& key) {
    if (key.sym > 0 && key.sym < FIRST_USAGE_CODE) return key.sym;
    // The letters of other alphabets stand for the Latin ones in their places.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // On a Russian layout the A key gives the character 1092, outside the range above, and is
        // reported as 'a' from its place.
        return 'a' + (key.scancode - SDL_SCANCODE_A);
    }
    switch (key.scancode) {
        case SDL_SCANCODE_KP_ENTER: return '\r';
        case SDL_SCANCODE_KP_MINUS: return '-';
        case SDL_SCANCODE_KP_PLUS: return '+';
        case SDL_SCANCODE_RCTRL: return FIRST_USAGE_CODE + SDL_SCANCODE_LCTRL;
        case SDL_SCANCODE_RSHIFT: return FIRST_USAGE_CODE + SDL_SCANCODE_LSHIFT;
        case SDL_SCANCODE_RALT: return FIRST_USAGE_CODE + SDL_SCANCODE_LALT;
        case SDL_SCANCODE_RGUI: return FIRST_USAGE_CODE + SDL_SCANCODE_LGUI;
        default: return FIRST_USAGE_CODE + key.scancode;
    }
}

V2 toV2(PixelSize size) {
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

}  // namespace

void SdlEvents::setSizes(PixelSize picture, PixelSize window) {
    _picture = picture;
    _window = window;
}

void SdlEvents::add(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _queue.emplace_back(CloseEvent{}); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: _queue.emplace_back(SuspendEvent{}); break;
        case SDL_APP_DIDENTERFOREGROUND: _queue.emplace_back(ResumeEvent{}); break;
        case SDL_WINDOWEVENT: _addWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: _addKey(event.key); break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from touches are dropped, because _addFinger already
            // reports the touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID) _addPointer(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) _addButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            // Purely horizontal scrolling has no vertical part and is left out.
            if (event.wheel.y != 0) _queue.emplace_back(WheelEvent{static_cast<double>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN: _addFinger(event.tfinger, Phase::Down); break;
        case SDL_FINGERMOTION: _addFinger(event.tfinger, Phase::Move); break;
        case SDL_FINGERUP: _addFinger(event.tfinger, Phase::Up); break;
        default: break;
    }
}

std::optional<HostEvent> SdlEvents::take() {
    if (_queue.empty()) return std::nullopt;
    // The event is copied out before the erase, which would otherwise destroy it.
    const HostEvent event = _queue.front();
    _queue.erase(_queue.begin());
    return event;
}

void SdlEvents::_addWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: _queue.emplace_back(SuspendEvent{}); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this resumes too. A window maximised from
        // its normal size also sends a ResumeEvent, without a SuspendEvent before it.
        case SDL_WINDOWEVENT_MAXIMIZED: _queue.emplace_back(ResumeEvent{}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _queue.emplace_back(FocusLostEvent{}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // _toPicture divides by these sides, so they never drop to 0 here.
            _window = {std::max(event.data1, 1), std::max(event.data2, 1)};
            break;
        default: break;
    }
}

void SdlEvents::_addKey(const SDL_KeyboardEvent& event) {
    // A held key reports one press, whatever the keyboard's repeat rate.
    if (event.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    // The back key goes out as a BackEvent on its press; its release sends nothing.
    if (event.keysym.sym != SDLK_AC_BACK) {
        _queue.emplace_back(KeyEvent{.code = keyCode(event.keysym), .down = down});
    } else if (down) {
        _queue.emplace_back(BackEvent{});
    }
}

void SdlEvents::_addPointer(int x, int y) {
    const V2 loc = _toPicture(toV2({x, y}));
    // Stores the new place and compares it with the old, so a report without movement adds no
    // event.
    if (std::exchange(_pointer, loc) != loc) _queue.emplace_back(PointerEvent{loc});
}

void SdlEvents::_addButton(const SDL_MouseButtonEvent& event) {
    using enum ButtonEvent::Button;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The mouse's back button acts on its press and then leaves at the next line, like other
    // buttons besides left and right.
    if (event.button == SDL_BUTTON_X1 && down) _queue.emplace_back(BackEvent{});
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // A window that opens under the pointer is clicked without any movement before.
    _addPointer(event.x, event.y);
    _queue.emplace_back(ButtonEvent{.button = event.button == SDL_BUTTON_LEFT ? Left : Right, .down = down});
}

void SdlEvents::_addFinger(const SDL_TouchFingerEvent& event, Phase phase) {
    // The fingers on a touchpad only move the pointer.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (event.touchId == SDL_MOUSE_TOUCHID || device > SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 wide is 640.
    const V2 loc = _toPicture(V2{event.x, event.y} * toV2(_window));
    auto slot = std::ranges::find_if(_fingers, [&](const std::optional<Finger>& finger) {
        return finger && finger->device == event.touchId && finger->id == event.fingerId;
    });
    if (slot == _fingers.end()) {
        // A movement or release of a finger whose press was never taken in has no slot, and is
        // ignored.
        if (phase != Phase::Down) return;
        // The lowest free slot is used again. If fingers 0 and 1 are down and 0 lifts, the next
        // finger becomes 0 while 1 keeps its number. Only when all slots are taken does the list
        // grow.
        slot = std::ranges::find(_fingers, false, &std::optional<Finger>::has_value);
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = Finger{event.touchId, event.fingerId, _countTap(event.timestamp, loc)};
    }
    const int id = static_cast<int>(slot - _fingers.begin());
    _queue.emplace_back(TouchEvent{.phase = phase, .id = id, .loc = loc, .tapCount = (*slot)->tapCount});
    // The slot is emptied only after the event has read its tap count. It stays in the list, since
    // removing it would renumber the other fingers.
    if (phase == Phase::Up) slot->reset();
}

// Each press is measured against the one before it, not against the first of the series. Presses
// in one place at 1000, 1250 and 1600 ms count as 1, 2 and 1, as the last gap is 350 ms. The
// distance is in picture pixels.
int SdlEvents::_countTap(Uint32 time, V2 loc) {
    const V2 step = loc - _lastTap.loc;
    const bool repeats = time - _lastTap.time <= REPEATED_TAP_MILLISECONDS &&
                         std::hypot(step.x, step.y) <= REPEATED_TAP_PIXELS;
    _lastTap = {.time = time, .loc = loc, .count = repeats ? _lastTap.count + 1 : 1};
    return _lastTap.count;
}

// Maps centre to centre, with the larger ratio, which is the scale at which the whole picture fits
// in the window. For a 1280x720 picture in a 1280x800 window the ratio is 1, and the window's top
// left corner becomes (0, -40). Points on the bars beside the picture thus fall outside it and are
// not clamped.
V2 SdlEvents::_toPicture(V2 inWindow) const {
    const V2 picture = toV2(_picture);
    const V2 window = toV2(_window);
    return (inWindow - window / 2) * std::max(picture.x / window.x, picture.y / window.y) + picture / 2;
}

}  // namespace vulo::detail
