#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "engine/render/text_layout.h"
#include "framework/atlas_mgr.h"
#include "ui/kit/items.h"

namespace tovrick {

struct Framework;
class PopupBackground;
class WindowMgr;

enum class Typeface { Regular, RegularOutline, Italic, ItalicOutline, ItalicWideOutline };
enum class Icon { PlayArrow, Browse, Tutorial, Skip };
enum class Side { Left = -1, Right = 1 };

struct OutlinedTextColors {
    Color textColor = Settings::menu::backgroundColor;
    Color outlineColor = Color::white;
};

struct TextWithIconOptions {
    double textWidth = 0;
    double fontSize = 0;
    double iconSize = 0;
    /// The height of the text's box, if it is not the icon's.
    std::optional<double> textSize;
    Color iconColor = Settings::menu::backgroundColor;
    OutlinedTextColors colors;
    /// Without one, the click area is a little larger than the text and the icon together.
    std::optional<V2> clickSize;
    /// From the middle of the text. Without one, the click area lies evenly around the text and the icon.
    std::optional<V2> clickOffset;
    /// In shares of the click area: (-0.1, 0) moves it right by a tenth of its width.
    V2 clickPivot;
};

struct StripeOptions {
    double width = 0;
    double height = 0;
    double fontSize = 6;
    Color color;
    Color textColor = Color::black;
    /// Square ends in place of round ones.
    bool flat = false;
    bool textOutline = false;
    V2 textOffset;
};

/// Builds the pieces that screens are made of, in reference units and around the origin unless a place
/// is named. The caller hangs them on its nodes and inserts them into its layers.
/// There is one instance, so that an image claims its atlas slot only once.
class ItemFactory {
public:
    /// Of click areas, and of whatever else must be hit before its neighbours.
    static constexpr int BUTTON_PRIORITY = 1000;
    /// The rim around bars and bands.
    static constexpr double BORDER = 0.625;

    explicit ItemFactory(Framework& framework);
    ItemFactory(const ItemFactory&) = delete;
    ItemFactory& operator=(const ItemFactory&) = delete;

    [[nodiscard]] vulo::NodeRef createNode(V2 loc = {}, vulo::NodeRef parent = {}) const;
    /// An item with no parts yet.
    [[nodiscard]] UiItem createGroup(V2 loc = {}) const { return UiItem(createNode(loc)); }

    /// Claims a slot at the first call for this frame with these options.
    [[nodiscard]] vulo::PropRef getAtlasProp(std::string_view frameName, const TileOptions& options = {});
    [[nodiscard]] vulo::PropRef createImage(std::string_view frameName, double scale, const Color& color,
                                            const TileOptions& options = {});
    [[nodiscard]] vulo::PropRef createBasicRect(double width, double height, const Color& color);
    /// Given by its corners.
    [[nodiscard]] vulo::PropRef createBasicRectRaw(const Rect& rect, const Color& color);
    /// Never drawn, but hit by presses.
    [[nodiscard]] vulo::PropRef createInvisibleRect(double width, double height);
    [[nodiscard]] vulo::PropRef getDot();
    [[nodiscard]] vulo::PropRef createLock();
    [[nodiscard]] vulo::PropRef createVuloLogoProp();
    [[nodiscard]] MovieBorder createMovieBorder();

    [[nodiscard]] vulo::TextStyle createStyle(Typeface typeface, double size, const Color& color) const;
    [[nodiscard]] vulo::TextBoxRef createTextProp(const vulo::TextStyle& style, const Rect& rect) const;
    /// A plain text in the regular typeface.
    [[nodiscard]] vulo::TextBoxRef createText(std::string_view text, double size, const Color& color,
                                              const Rect& rect,
                                              vulo::Align align = vulo::Align::Center) const;
    [[nodiscard]] TextItem createHeading(double fontSize, double height) const;
    [[nodiscard]] TextItem createBigHeading() const { return createHeading(15, 25); }
    [[nodiscard]] TextItem createOutlinedText(V2 size, double fontSize, OutlinedTextColors colors = {}) const;
    /// In its place on the title screen.
    [[nodiscard]] UiItem createLogo();

    /// Its location is the middle of its text, and a press shrinks it about there. The icon stands
    /// against the right end of the text's box.
    [[nodiscard]] UiItem createTextWithIcon(std::string_view text, Icon icon,
                                            const TextWithIconOptions& options);
    [[nodiscard]] UiItem createMenuText(double baseWidth, std::string_view text);
    [[nodiscard]] OnOff createOnOff();
    [[nodiscard]] OnOff createMenuOnOff(double baseWidth, std::string_view text);
    // These stand in their places at the edges of the screen.
    [[nodiscard]] UiItem createScrollArrow(Side side);
    [[nodiscard]] UiItem createUpMenuArrow(std::string_view caption);
    [[nodiscard]] UiItem createPlayRestartButton();
    [[nodiscard]] UiItem createPlayPauseButton();
    [[nodiscard]] UiItem createSettingsButton();

    [[nodiscard]] Stripe createStripe(const StripeOptions& options);
    /// Hangs from the top edge of the screen.
    [[nodiscard]] Stripe createTopStripe(double width, const Color& color, const Color& textColor);
    [[nodiscard]] Stripe createTopStripeWithIcon(double width, const Color& color, const Color& textColor,
                                                 Icon icon, double iconX, double iconSize = 10);
    /// In its place on the top edge of the popup. The outline shows only above that edge.
    [[nodiscard]] TextItem createPopupHeading(const PopupBackground& background) const;
    /// In its place below the top centre of a slide-in.
    [[nodiscard]] TextItem createSlideinHeading(double width);
    /// In its place in the upper part of the screen, clear of the top stripe and the corner buttons.
    [[nodiscard]] InfoModal createInfoModal();

    [[nodiscard]] vulo::PropRef createTimeClassIconProp(TimeClass timeClass, const Color& color,
                                                        bool outline = false);
    [[nodiscard]] TimeClassIcon createTimeClassIcon(TimeClass timeClass, const Color& color);
    [[nodiscard]] StatusBar createStatusBar(int itemCount, bool narrow = false);
    [[nodiscard]] TTStripe createTTStripe();
    [[nodiscard]] TTBar createTTBar();
    /// The colour of a cell: that of a time class, or grey for none.
    [[nodiscard]] static Color colorFromStatus(TimeClass timeClass);

private:
    struct ClaimedSlot {
        TileOptions options;
        int slot;
    };

    [[nodiscard]] vulo::PropRef _createIcon(Icon icon, double size, const Color& color);
    /// It reaches out to that side from its origin.
    [[nodiscard]] vulo::PropRef _createStripeEnd(Side side, double height, const Color& color);
    [[nodiscard]] vulo::PropRef _createClickArea(V2 size);
    [[nodiscard]] UiItem _createCornerButton(std::string_view frameName, Side side);
    [[nodiscard]] TextItem _createTextItem() const;
    /// One layer of a text that stays on one line. An outline is moved right by `shift`.
    [[nodiscard]] vulo::TextBoxRef _createTextLayer(Typeface typeface, double fontSize, const Color& color,
                                                    V2 size, double shift = 0) const;
    [[nodiscard]] vulo::TextBoxRef _createOutlineLayer(double fontSize, const Color& color, V2 size) const;

    Framework& _framework;
    const WindowMgr& _window;
    AtlasDeckRef _deck;
    std::multimap<std::string, ClaimedSlot, std::less<>> _slots;
};

}  // namespace tovrick
