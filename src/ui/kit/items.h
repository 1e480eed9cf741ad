#pragma once

#include <array>
#include <optional>
#include <string>

#include "level/time_class.h"
#include "ui/kit/ui_item.h"

namespace tovrick {

/// The classes that have an icon and a colour. Lists of icons and cells are in this order.
inline constexpr std::array TIME_CLASSES = {TimeClass::Class1, TimeClass::Class2, TimeClass::Class3};

/// A coloured band with a text.
class Stripe : public TextItem {
public:
    using TextItem::TextItem;

    /// The rectangle, or one of its end caps.
    void addBandPiece(const vulo::PropRef& piece);
    void setStripeColor(const Color& color) const { _band.setColor(color); }

private:
    PropList _band;
};

/// A switch, on its own or at the end of a menu entry. It shows neither face until it is set.
class OnOff : public UiItem {
public:
    struct Faces {
        vulo::PropRef on;
        vulo::PropRef off;
    };

    OnOff(UiItem item, Faces faces) : UiItem(std::move(item)), _faces(std::move(faces)) {}

    void setOn(bool on) const;
    [[nodiscard]] const Faces& faces() const { return _faces; }

private:
    Faces _faces;
};

/// A band across the screen that holds a short text as it is written, wrapped to the band's width.
class InfoModal : public UiItem {
public:
    InfoModal(UiItem item, vulo::TextBoxRef text) : UiItem(std::move(item)), _text(std::move(text)) {}

    /// With no text the whole band is hidden.
    void show(const std::optional<std::string>& text) const;

private:
    vulo::TextBoxRef _text;
};

/// The icon of a time class, one unit large, over a white outline.
struct TimeClassIcon : UiItem {
    vulo::PropRef outline;
};

/// A bar of equal cells that are coloured one by one.
struct StatusBar : UiItem {
    struct Segment {
        /// The cell's slice of the bar.
        vulo::PropRef bg;
        /// The x of its middle, on the bar.
        double center;
    };

    std::vector<Segment> segments;
};

/// A stripe with a rim. Without its content it is all of the rim's colour.
class TTStripe : public UiItem {
public:
    TTStripe(UiItem item, Stripe content) : UiItem(std::move(item)), _content(std::move(content)) {}

    void setContentColor(const Color& color) const { _content.setStripeColor(color); }
    void setContentVisible(bool visible) const { _content.setVisible(visible); }

private:
    Stripe _content;
};

/// Shows a time with the icon and the colour of its class, or stays empty.
class TTBar : public UiItem {
public:
    struct Content {
        vulo::TextBoxRef text;
        std::vector<vulo::PropRef> icons;
    };

    TTBar(UiItem item, TTStripe stripe, Content content)
        : UiItem(std::move(item)), _stripe(std::move(stripe)), _content(std::move(content)) {}

    void setContentVisible(bool visible) const;
    void setContentString(std::string_view text) const;
    /// With no class there is no icon, and the colour stays as it is.
    void setTimeClass(TimeClass timeClass) const;

private:
    TTStripe _stripe;
    Content _content;
};

struct MovieBorder : UiItem {
    double width;
};

}  // namespace tovrick
