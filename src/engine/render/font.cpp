/*
 * Parses a text font description into glyphs and kernings measured in line heights, and loads the
 * single page image they are cut from. The constructor reads the file and hands it to `_read`,
 * which builds a Description, picks records by tag and converts their fields. Records and lines
 * are views into the description string, so that string has to outlive them. After construction
 * the maps are just looked up, with `_fallback` or zero for whatever is missing.
 */
#include "engine/render/font.h"

#include <charconv>
#include <vector>

#include "core/error.h"
#include "core/files.h"
#include "core/text.h"
#include "engine/render/texture.h"

namespace vulo {
namespace {

using tovrick::Error;

// Page sides and offsets share the limit that Image::load puts on a side.
constexpr int MAX_LENGTH = Image::MAX_SIDE;
// The highest Unicode code point, which also caps the counts that a description may announce.
constexpr int LAST_CHARACTER = 0x10FFFF;

/// One line of a description: a tag, then `key=value` pairs whose values may be quoted.
class Record {
public:
    explicit Record(std::string_view line) : _line(line) {}

    // A line without a space is all tag, because `find` then gives npos and `substr` takes
    // everything.
    [[nodiscard]] std::string_view tag() const { return _line.substr(0, _line.find(' ')); }

    [[nodiscard]] std::string_view text(std::string_view key) const {
        // The space in front keeps a key from matching the tail of a longer one, and the '=' keeps
        // it from matching the start: " x=" does not find "xoffset=2".
        const std::string label = fmt::format(" {}=", key);
        const std::size_t start = _line.find(label);
        if (start == std::string_view::npos) throw Error("'{}' has no {}", tag(), key);

        const std::string_view rest = _line.substr(start + label.size());
        if (!rest.starts_with('"')) return rest.substr(0, rest.find(' '));
        // The value ends before the closing quote, so a quoted value may contain spaces.
        return rest.substr(1, rest.find('"', 1) - 1);
    }

    [[nodiscard]] int number(std::string_view key, int min, int max) const {
        const std::string_view digits = text(key);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // Digits have to fill the whole value, so "12px" and an empty value throw, as does a
        // number too large for an int.
        if (error != std::errc() || end != digits.end() || value < min || value > max) {
            throw Error("'{}' has {}={}, which is not in {}..{}", tag(), key, digits, min, max);
        }
        return value;
    }

    // Offsets may be negative. The result is a double so that dividing it by the line height keeps
    // the fraction.
    [[nodiscard]] double length(std::string_view key) const { return number(key, -MAX_LENGTH, MAX_LENGTH); }
    [[nodiscard]] char32_t character(std::string_view key) const {
        return char32_t(number(key, 0, LAST_CHARACTER));
    }

private:
    std::string_view _line;
};

/// A description's records, found by their tags.
class Description {
public:
    explicit Description(std::string_view text) : _lines(tovrick::split(text, "\r\n")) {}

    [[nodiscard]] std::vector<Record> all(std::string_view tag) const {
        std::vector<Record> records;
        for (const std::string_view line : _lines) {
            // Whole tags are compared, so asking for "char" does not also collect the "chars"
            // line.
            if (Record(line).tag() == tag) records.emplace_back(line);
        }
        return records;
    }

    [[nodiscard]] Record only(std::string_view tag) const {
        const std::vector<Record> records = all(tag);
        if (records.size() != 1) throw Error("it has {} '{}' lines instead of one", records.size(), tag);
        return records.front();
    }

    /// Checked against the number that `countTag` announces, which exposes a file that was cut short.
    [[nodiscard]] std::vector<Record> counted(std::string_view tag, std::string_view countTag) const {
        std::vector<Record> records = all(tag);
        for (const Record& announcement : all(countTag)) {
            const int count = announcement.number("count", 0, LAST_CHARACTER);
            // With "chars count=95" and 90 'char' lines this throws. Extra lines pass, and so does
            // a description without any announcement.
            if (count > std::ssize(records))
                throw Error("it has {} of {} {}", records.size(), count, countTag);
        }
        return records;
    }

private:
    std::vector<std::string_view> _lines;
};

Image loadPage(const Record& page, const Record& common, const std::string& folder) {
    const std::string_view name = page.text("file");
    if (name.find_first_of("/\\") != std::string_view::npos) {
        throw Error("its page '{}' does not lie beside it", name);
    }
    Image image = Image::load(folder + std::string(name));
    // Glyph positions are pixels on a page of this size; on an image of another size they would
    // cut out the wrong parts.
    const PixelSize described{common.number("scaleW", 1, MAX_LENGTH), common.number("scaleH", 1, MAX_LENGTH)};
    if (image.size != described) throw Error("its page is not {}x{}", described.width, described.height);
    return image;
}

// Turns pixels into line heights for the quad and into 0..1 for the texture. With a line height of
// 32, an offset of (2, 8) and a size of 16x16, the rect is {2, -24, 18, -8} / 32, or {0.0625,
// -0.75, 0.5625, -0.25}.
Glyph readGlyph(const Record& record, PixelSize page, double lineHeight) {
    const V2 corner{record.length("x"), record.length("y")};
    const V2 size{double(record.number("width", 0, MAX_LENGTH)),
                  double(record.number("height", 0, MAX_LENGTH))};
    const V2 pageSize{double(page.width), double(page.height)};
    const Rect wholePage = Rect::fromV2s({}, pageSize);
    // `length` lets negative positions through, so both corners are tested here.
    if (!wholePage.contains(corner) || !wholePage.contains(corner + size)) {
        throw Error("character {} lies outside the page", record.text("id"));
    }

    // `yoffset` counts down from the top of the line while y points up, hence the sign.
    const V2 topLeft{record.length("xoffset"), -record.length("yoffset")};
    const Rect rect{topLeft.x, topLeft.y - size.y, topLeft.x + size.x, topLeft.y};
    // Texture rows count from the top, so the smaller y is the top edge here, unlike in `rect`.
    const auto [left, top, right, bottom] = Rect::fromV2s(corner, corner + size) / pageSize;
    return {.quad = {rect / lineHeight, {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}},
            .advance = record.length("xadvance") / lineHeight};
}

}  // namespace

Font::Font(const std::string& path) {
    const std::string description = tovrick::readFile(path);
    try {
        // Keeps the trailing slash. Without any slash `rfind` gives npos, which wraps to 0 when 1
        // is added, and the folder is empty.
        _read(description, path.substr(0, path.rfind('/') + 1));
    } catch (const Error& error) {
        throw Error("Font {}: {}", path, error.what());
    }
}

void Font::_read(std::string_view description, const std::string& folder) {
    const Description records(description);
    const Record common = records.only("common");
    const double lineHeight = common.number("lineHeight", 1, MAX_LENGTH);
    // The texture comes before the glyphs, since readGlyph needs its size.
    _texture = std::make_shared<Texture>(loadPage(records.only("page"), common, folder));

    for (const Record& record : records.counted("char", "chars")) {
        // A repeated id overwrites the earlier glyph.
        _glyphs[record.character("id")] = readGlyph(record, _texture->size(), lineHeight);
    }
    if (_glyphs.empty()) throw Error("it has no characters");
    // Has to follow the loop above. If '?' is missing too, the lookup returns `_fallback` itself,
    // which stays a blank with no advance.
    _fallback = glyph('?');

    for (const Record& record : records.counted("kerning", "kernings")) {
        // The order of the pair matters: "AV" and "VA" are separate entries.
        _kernings[{record.character("first"), record.character("second")}] =
            record.length("amount") / lineHeight;
    }
}

const Glyph& Font::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? _fallback : found->second;
}

double Font::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace vulo
