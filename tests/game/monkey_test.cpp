// Set TOVRICK_MONKEY_FRAMES for a longer visit, and TOVRICK_MONKEY_SEED for other monkeys.
#include <cstdlib>
#include <set>

#include "game_fixture.h"

namespace tovrick::test {
namespace {

using Phase = vulo::TouchEvent::Phase;

// A value that is not a number reads as 0, as atol does.
long setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

/// Does anything that a player's hands and a phone can do, at any moment.
class Monkey {
public:
    Monkey(TestGame& app, Random& random) : _app(app), _random(random) {}

    /// Bursts of input reach into transitions, and the lulls between them let runs come to an end.
    void act() {
        // A mood lasts about 100 frames on average. The loop below goes on with chance e after
        // each input, which makes e / (1 - e) inputs a frame: 1.5 at 0.6, a quarter at 0.2 and
        // next to none at 0.002.
        if (_chance(0.01)) _eagerness = _random.randomItem(EAGERNESS);
        if (_chance(0.005)) _app.host.setFrameTime(1 / _random.randomItem(FRAME_RATES));
        while (_chance(_eagerness)) _doSomething();
        // It knows where the gap is.
        if (_app.game.play().isPlaying() && _eagerness < 0.1) {
            // Set anew on each quiet frame of a run, so jump is let go again outside these
            // seconds.
            _app.hold({.jumpInput = math::between(_app.game.play().step().getTotalTime(), 2.05, 2.3)});
        }
    }

    // Leaves nothing pressed and an even frame rate for the checks that follow. Only fingers are
    // on record here; for keys and the mouse button there is the loss of focus.
    void letGo() {
        _app.hold({});
        for (const int finger : std::exchange(_fingers, {})) _app.touch(Phase::Cancel, {}, finger);
        _app.host.post(vulo::FocusLostEvent{});
        _app.host.setFrameTime(1.0 / 60);
    }

private:
    static constexpr double EAGERNESS[] = {0.002, 0.01, 0.03, 0.2, 0.6};
    // At 2 frames a second one step is half a second long. The 60 stands twice to come up twice as
    // often.
    static constexpr double FRAME_RATES[] = {2, 4, 30, 60, 60, 144};
    static constexpr Phase LATER_PHASES[] = {Phase::Move, Phase::Move, Phase::Up, Phase::Up, Phase::Cancel};
    static constexpr Key KEYS[] = {Key::Enter,     Key::Esc, Key::Space, Key::LeftArrow, Key::RightArrow,
                                   Key::DownArrow, Key::P,   Key::J,     Key::K};

    bool _chance(double share) { return _random.uniform() < share; }

    void _doSomething() {
        // The limits add up, so each share is the gap to the one before: 40% clicks, 18% fingers,
        // 8% pointer moves, 5% the button alone, 19% keys, 7% Back, 1% lost focus and 2% a
        // suspension.
        const double dice = _random.uniform();
        if (dice < 0.40) return _click(_aim());
        if (dice < 0.58) return _useFinger();
        if (dice < 0.66) return _app.movePointer(_aim());
        if (dice < 0.71) return _app.setLeftButton(_chance(0.5));
        // Press and release are drawn without regard to the key's state, so keys can stay down for
        // long or be released twice.
        if (dice < 0.90) return _app.setKey(_random.randomItem(KEYS), _chance(0.5));
        if (dice < 0.97) return _app.host.post(vulo::BackEvent{});
        if (dice < 0.98) return _app.host.post(vulo::FocusLostEvent{});
        _app.suspendFor(_chance(0.2) ? 2000 : 5);
    }

    /// Mostly at something to press.
    V2 _aim() {
        const V2 corner = _app.framework.window.getRefRect().upR();
        const auto texts = findTexts(_app);
        if (_chance(0.6) && !texts.empty()) {
            const Rect& bounds = _random.randomItem(texts).bounds;
            return (bounds.dnL() + bounds.upR()) / 2;
        }
        // Five units inside the edge, at one of the upper corners or halfway up a side, where
        // buttons without a text can be.
        if (_chance(0.5)) return (corner - 5) * V2{_chance(0.5) ? 1.0 : -1.0, _chance(0.5) ? 1.0 : 0.0};
        // Up to a fifth beyond the edges, so some places are off the screen.
        return corner * V2{_random.randomBetween(-1.2, 1.2), _random.randomBetween(-1.2, 1.2)};
    }

    void _click(V2 place) {
        _app.movePointer(place);
        _app.setLeftButton(true);
        _app.setLeftButton(false);
    }

    void _useFinger() {
        const int finger = int(_random.index(3));
        Phase phase = Phase::Down;
        // A finger that was not down goes down; one that was can only move, lift or be cancelled.
        // So the sequence of each finger stays one that a real screen could send.
        if (!_fingers.insert(finger).second) phase = _random.randomItem(LATER_PHASES);
        if (phase == Phase::Up || phase == Phase::Cancel) _fingers.erase(finger);
        // Half of the later events keep the old place, which makes taps as well as drags.
        if (phase == Phase::Down || _chance(0.5)) _places[finger] = _aim();
        _app.touch(phase, _places[finger], finger);
    }

    TestGame& _app;
    Random& _random;
    double _eagerness = 0.2;
    std::set<int> _fingers;
    // One place for each of the three fingers that _useFinger() picks from.
    std::array<V2, 3> _places;
};

class MonkeyTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    // A desktop with a touch screen, so that mouse, keys and fingers all have something to act on.
    void startAsTablet() {
        vulo::DeviceFacts facts = desktop();
        facts.hasTouch = true;
        start(facts);
    }

    /// Whatever led here, a screen that has come to rest is whole, with nothing left over from another.
    void expectAWholeScreen() {
        // The states that stay until the player does something, each with a text that its screen
        // must show.
        const std::map<State, std::string_view> waitingStates = {
            {State::TouchToStart, "Start Run"},
            {State::TouchToStartPaused, "Continue"},
            {State::PlayingPaused, "Restart"},
            {State::FinishedPlaying, "Play Again"},
            {State::DeadPlaying, "Try Again"},
            {State::SkipLevel, "Get more skips"},
            {State::FinishedReplay, "Play Again"},
            {State::DeadReplay, "Try Again"},
            {State::FinishedMainMenuReplay, "Show Again"},
        };
        app->settle();
        const std::optional<State> state = app->state();
        app->settle();
        // A state that changed between the two rests, or is not in the map, is still on its way
        // somewhere, and there is nothing firm to check.
        if (app->state() != state || (state && !waitingStates.contains(*state))) return;

        SCOPED_TRACE(testing::PrintToString(texts()));
        // One scene on the stack is a menu; a level, or a panel over a menu, makes two.
        const bool isPlainMenu = !state && stackSize() == 1;
        EXPECT_EQ(stackSize(), isPlainMenu ? 1 : 2);
        EXPECT_TRUE(state ? shows(waitingStates.at(*state)) : texts().size() > 1);
        EXPECT_FALSE(shows("Replay") || shows("Loading...") || isHeard("slide 1.ogg"));
        EXPECT_EQ(showsSettingsButton(), !state && !shows("Settings"));
    }

    /// With Back alone, which every screen heeds. False if that never gets there.
    bool reachTheTitle() {
        // Looks before it presses, since Back on the title could quit the game.
        for (int presses = 0; presses < 8; ++presses) {
            app->settle();
            if (shows("Tovrick") && stackSize() == 1) return true;
            app->pressBack();
        }
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 4));

TEST_P(MonkeyTest, NothingBreaksAndTheTitleCanAlwaysBeReached) {
    // The parameter fills the last two digits: seed 2 and parameter 3 give 203, so different seeds
    // share no monkeys.
    Random random(setting("TOVRICK_MONKEY_SEED", 0) * 100 + GetParam());
    std::set<State> visited;
    for (long framesLeft = setting("TOVRICK_MONKEY_FRAMES", 25'000); framesLeft > 0;) {
        // A new game comes first, after one that has quit, and otherwise one time in ten. In the
        // other rounds the monkey goes on where the last one stopped.
        if (!app || random.uniform() < 0.1) {
            app.reset();
            files.setProgress(int(random.index(31)));
            startAsTablet();
        }
        Monkey monkey(*app, random);
        bool isRunning = true;
        for (long stretch = long(random.index(4000)); stretch > 0 && isRunning; --stretch, --framesLeft) {
            monkey.act();
            // False once the game has quit, which is allowed and ends the stretch.
            isRunning = app->engine.frame();
            if (app->state()) visited.insert(*app->state());
        }
        monkey.letGo();
        // Back twice on the title quits, and so may the presses that look for it.
        if (isRunning) {
            expectAWholeScreen();
            ASSERT_TRUE(reachTheTitle()) << framesLeft << " frames left: " << testing::PrintToString(texts());
        }
        ASSERT_THAT(log.lines, testing::Not(HasLine("stack traceback"))) << framesLeft << " frames left";
        // The lines were checked, so an error found later belongs to a later stretch.
        log.lines.clear();
        // Notices a quit during the stretch or the presses after it; the next round then starts a
        // new game.
        if (!app->engine.frame()) app.reset();
    }
    // Counted over all the games of this test. Without it, a monkey stuck in the menus would pass.
    EXPECT_GE(visited.size(), 5) << "the monkey hardly got into a level";
    RecordProperty("playStatesVisited", int(visited.size()));
}

}  // namespace
}  // namespace tovrick::test
