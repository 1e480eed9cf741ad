/*
 * Runs the engine on the real SDL host and checks what its callbacks hear. A test pushes SDL
 * events into the queue, `heardAfter()` runs one frame, and the callbacks turn what arrives into
 * short notes, whose order counts as well. Positions in the notes are pixels of the 200 by 100
 * picture, not of the window.
 */
#include "engine/host/sdl_host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/host/input.h"
#include "engine/tone.h"
#include "support/matchers.h"
#include "support/process.h"
#include "support/wait.h"

namespace vulo {
namespace {

using namespace tovrick::test;
using testing::ElementsAre;
using testing::IsEmpty;

// Any device other than SDL_MOUSE_TOUCHID, which marks touches that SDL makes out of mouse events.
constexpr SDL_TouchID SCREEN = 7;

SDL_Event keyDown(SDL_Scancode scancode, SDL_Keycode symbol, bool repeat = false) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.scancode = scancode, .sym = symbol}}};
}

SDL_Event buttonDown(Uint8 button, int x, int y, Uint32 mouse = 0) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = x, .y = y}};
}

// SDL gives finger positions as shares of the window, from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = SCREEN) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}};
}

SDL_Event window(Uint8 change, int width = 0, int height = 0) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change, .data1 = width, .data2 = height}};
}

/// The shipped host on SDL's offscreen driver, with a picture of 200x100.
class SdlHostTest : public testing::Test {
protected:
    SdlHostTest() {
        engine.openWindow("test", {200, 100});
        // Takes up the events from opening the window before anyone listens, so they do not end up
        // in the first test's notes.
        engine.frame();
        engine.input().setCallbacks({
            .touch =
                [this](const TouchEvent& e) {
                    constexpr const char* PHASES[] = {"down", "move", "up", "cancel"};
                    note("finger {} {} {:.0f},{:.0f}", e.id, PHASES[static_cast<int>(e.phase)], e.loc.x,
                         e.loc.y);
                },
            .pointer = [this](const PointerEvent& e) { note("pointer {:.0f},{:.0f}", e.loc.x, e.loc.y); },
            .button =
                [this](const ButtonEvent& e) {
                    note(e.button == ButtonEvent::Button::Left ? "left" : "right");
                },
            .key = [this](const KeyEvent& e) { note("key {}", e.code); },
            .back =
                [this] {
                    note("back");
                    return true;
                },
        });
        engine.setLifecycleCallbacks({.suspend = [this] { note("suspend"); },
                                      .resume = [this] { note("resume"); },
                                      .closing = [this] { note("closing"); }});
    }

    // Hands over the notes and leaves the list empty, so each call reports only its own frame.
    std::vector<std::string> heardAfter(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        engine.frame();
        return std::exchange(_notes, {});
    }

    void note(std::string_view format, const auto&... values) {
        _notes.push_back(fmt::format(fmt::runtime(format), values...));
    }

    // Members are made in this order: the driver has to be chosen before the host starts SDL, and
    // the folder must exist before its path is passed on. The engine goes before the host it
    // refers to.
    ScopedEnvironment environment{{{"SDL_VIDEODRIVER", "offscreen"}}};
    TempDir documents;
    SdlHost host{{.name = "test"}, {.documents = documents.path()}};
    Engine engine{host};

private:
    std::vector<std::string> _notes;
};

TEST_F(SdlHostTest, KeysGetTheEnginesCodes) {
    constexpr SDL_Keycode CYRILLIC_TSE = 0x446;
    // The symbol wins over the position, so the key at Q that types an a gives 97. The Cyrillic
    // letter is outside the Latin range, and there the position W decides, giving 119. Keypad
    // enter counts as the ordinary one, and the back key goes to its own callback.
    const struct {
        SDL_Event event;
        std::string heard;
    } cases[] = {
        {keyDown(SDL_SCANCODE_Q, SDLK_a), "key 97"},
        {keyDown(SDL_SCANCODE_W, CYRILLIC_TSE), "key 119"},
        {keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "key 27"},
        {keyDown(SDL_SCANCODE_UP, SDLK_UP), "key 338"},
        {keyDown(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), "key 481"},
        {keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), "key 13"},
        {keyDown(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), "back"},
    };
    for (const auto& [event, heard] : cases) EXPECT_THAT(heardAfter({event}), ElementsAre(heard));
    // Holding the back key down must not go back again and again.
    EXPECT_THAT(heardAfter({keyDown(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, true)}), IsEmpty());
}

TEST_F(SdlHostTest, AClickBringsItsLocationAlong) {
    // No motion event is sent, so the location has to come from the click itself, and it must
    // arrive before the button. It is told once, as the later clicks are at the same place. The
    // middle button is ignored and X1 means back.
    EXPECT_THAT(heardAfter({buttonDown(SDL_BUTTON_LEFT, 5, 6), buttonDown(SDL_BUTTON_RIGHT, 5, 6),
                            buttonDown(SDL_BUTTON_MIDDLE, 5, 6), buttonDown(SDL_BUTTON_X1, 5, 6)}),
                ElementsAre("pointer 5,6", "left", "right", "back"));
}

TEST_F(SdlHostTest, FingersGetSmallIdsAndDoNotDoubleAsTheMouse) {
    // SDL's ids may be too large for 32 bits, so fingers are numbered from 0 in the order they
    // come down.
    constexpr SDL_FingerID FIRST = SDL_FingerID{1} << 40, SECOND = SDL_FingerID{2} << 40;
    EXPECT_THAT(heardAfter({finger(SDL_FINGERDOWN, FIRST, 0.25F, 0.5F),
                            buttonDown(SDL_BUTTON_LEFT, 50, 50, SDL_TOUCH_MOUSEID),
                            finger(SDL_FINGERDOWN, SECOND, 1, 1), finger(SDL_FINGERUP, FIRST, 0, 0),
                            finger(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID),
                            window(SDL_WINDOWEVENT_FOCUS_LOST), finger(SDL_FINGERUP, SECOND, 1, 1)}),
                ElementsAre("finger 0 down 50,50", "finger 1 down 200,100", "finger 0 up 0,0",
                            "finger 1 cancel 200,100"));
}

TEST_F(SdlHostTest, LocationsStayInThePicturesPixelsInAWindowOfAnotherSize) {
    // The picture is doubled to 400 by 200 and leaves bars of 100 at the sides. The click gives
    // (120 - 100) / 2 = 10, and the finger (0.75 * 600 - 100) / 2 = 175.
    EXPECT_THAT(heardAfter({window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 200),
                            buttonDown(SDL_BUTTON_LEFT, 120, 200), finger(SDL_FINGERDOWN, 1, 0.75F, 0.25F)}),
                ElementsAre("pointer 10,100", "left", "finger 0 down 175,25"));
}

TEST_F(SdlHostTest, MinimisingSuspendsAndQuittingCloses) {
    // Both events tell of the same change, so the engine must suspend only once; the way back is
    // alike.
    EXPECT_THAT(heardAfter({window(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_APP_DIDENTERBACKGROUND}}),
                ElementsAre("suspend"));
    EXPECT_THAT(heardAfter({window(SDL_WINDOWEVENT_RESTORED), {.type = SDL_APP_DIDENTERFOREGROUND}}),
                ElementsAre("resume"));
    EXPECT_THAT(heardAfter({{.type = SDL_QUIT}}), ElementsAre("closing"));
    // The quit has already been taken in, so `run()` must return instead of waiting for another.
    EXPECT_EQ(engine.run(), 0);
}

TEST_F(SdlHostTest, SoundsRunTheirCourseWithOrWithoutADevice) {
    const CapturedLog log;
    const SoundRef sound = engine.mixer().load(documents.write("blip.ogg", Tone{.seconds = 0.05}.encoded()));
    for (const char* driver : {"dummy", "no-such-driver"}) {
        const ScopedEnvironment device(Environment{{"SDL_AUDIODRIVER", driver}});
        engine.startAudio(44100, 1024);
        sound->play();
        // The condition runs a frame on each try, which keeps the engine going while the sound
        // plays out. Without a device the sound must end too, or code waiting for it would hang.
        EXPECT_TRUE(eventually([&] { return engine.frame() && !sound->isPlaying(); })) << driver;
    }
    // Only the driver that does not exist may log anything.
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("without sound")));
}

}  // namespace
}  // namespace vulo
