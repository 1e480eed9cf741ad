/*
 * Reads the scene as a player would see it. One walk over the layers and their props finds the
 * text boxes and drops what cannot be seen; the other queries are built on its result. Nothing is
 * kept between calls, so each query walks the scene as it is at that moment.
 */
#include "support/screen_texts.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/layer.h"
#include "engine/scene/text_box.h"
#include "engine/scene/viewport.h"

namespace tovrick::test {
namespace {

V2 middleOf(const Rect& rect) {
    return (rect.dnL() + rect.upR()) / 2;
}

Rect screenBounds(const vulo::Layer& layer, const vulo::TextBox& box) {
    const auto onScreen = [&](V2 corner) {
        // Goes from the box through the world and window pixels to clip space, then scales to
        // reference units.
        const V2 pixel = layer.worldToWindow(box.modelToWorld({corner.x, corner.y, 0}));
        return layer.viewport().pixelToClip(pixel) * layer.viewport().scale / 2;
    };
    const Rect lines = box.textBounds();
    return Rect::fromV2s(onScreen(lines.dnL()), onScreen(lines.upR()));
}

bool isLayerOf(const ShownText& below, const ShownText& above) {
    // Two equal texts far apart stay separate, since the middle of one lies outside the other.
    return below.text == above.text && below.bounds.contains(middleOf(above.bounds));
}

}  // namespace

std::vector<ShownText> findTexts(TestApp& app) {
    std::vector<ShownText> texts;
    for (const vulo::LayerRef& layer : app.engine.renderTable()) {
        if (!layer->isShown()) continue;
        for (const vulo::PropRef& prop : layer->props()) {
            const auto* box = dynamic_cast<const vulo::TextBox*>(prop.get());
            if (!box || box->string().empty() || !box->isShown()) continue;
            if ((layer->worldColor() * box->worldColor()).a == 0) continue;

            ShownText found{box->string(), screenBounds(*layer, *box)};
            if (!app.framework.window.getRefRect().contains(middleOf(found.bounds))) continue;
            // The later copy replaces the one before it, so three stacked copies leave just the
            // topmost. Only the last entry is compared, so another text drawn in between keeps two
            // copies apart.
            if (!texts.empty() && isLayerOf(texts.back(), found)) texts.pop_back();
            texts.push_back(std::move(found));
        }
    }
    return texts;
}

std::vector<std::string> shownTexts(TestApp& app) {
    std::vector<std::string> texts;
    for (ShownText& found : findTexts(app)) texts.push_back(std::move(found.text));
    return texts;
}

bool shows(TestApp& app, std::string_view text) {
    // The whole text must match, not a part of it.
    return std::ranges::count(shownTexts(app), text) > 0;
}

V2 placeOfText(TestApp& app, std::string_view text) {
    const std::vector<ShownText> texts = findTexts(app);
    // Searched backwards, since what is drawn later lies on top.
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [&](const ShownText& t) { return t.text == text; });
    if (found == texts.rend()) {
        throw Error("'{}' is not shown among: {}", text,
                    fmt::format("{}", fmt::join(shownTexts(app), " | ")));
    }
    return middleOf(found->bounds);
}

void tapText(TestApp& app, std::string_view text) {
    app.tap(placeOfText(app, text));
}

}  // namespace tovrick::test
