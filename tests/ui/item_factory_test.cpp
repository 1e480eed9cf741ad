#include "engine/scene/layer.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

/// A scene of one item, which takes clicks.
class Stage : public Scene {
public:
    Stage(Framework& framework, const UiItem& item) : Scene({}), _input(framework.input) {
        item.insertProps(*addLayer(framework.window.create2dLayer("stage")));
    }

    void handleTouchOrMouseLeft(InputEvent& event) override { _input.invokePropClickScene(*this, event); }

private:
    InputMgr& _input;
};

// The text and the icon are 40 by 10 together. The taps land above them.
TEST(TextWithIcon, TakesTapsAllOverItsClickArea) {
    const struct {
        std::optional<V2> size;
        std::optional<V2> offset;
        V2 pivot;
        double left;
        double right;
    } cases[] = {
        {.left = -22, .right = 22},
        {.size = V2{60, 24}, .left = -30, .right = 30},
        {.size = V2{60, 24}, .offset = V2{}, .left = -35, .right = 25},
        {.size = V2{60, 24}, .pivot = {-0.1, 0}, .left = -24, .right = 36},
    };
    UiRig rig;
    for (const auto& [size, offset, pivot, left, right] : cases) {
        SCOPED_TRACE(left);
        const UiItem button = rig.items.createTextWithIcon("Go", Icon::PlayArrow,
                                                           {.textWidth = 30,
                                                            .fontSize = 9,
                                                            .iconSize = 10,
                                                            .clickSize = size,
                                                            .clickOffset = offset,
                                                            .clickPivot = pivot});
        Stage stage(rig.framework, button);
        rig.director.pushScene(stage);
        for (const double x : {left - 1, left + 1, right - 1, right + 1}) {
            button.setClick(rig.note("click"));
            rig.app.tap({x, 6.5});
            EXPECT_EQ(rig.takeCalls(), x > left && x < right ? "click" : "") << x;
        }
        rig.director.popScene(stage);
    }
}

}  // namespace
}  // namespace tovrick::test
