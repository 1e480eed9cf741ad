/*
 * Parses an atlas description, a text that returns one nested table, into a texture name and
 * frames kept by name. LiteralReader moves a single cursor through the text and builds a JSON
 * value from it. JsonField then gives access to the fields, from which readFrame makes each frame.
 * Syntax errors throw with the source and line.
 */
#include "framework/atlas_description.h"

#include <algorithm>

#include "core/error.h"
#include "core/json.h"
#include "core/json_field.h"
#include "core/text.h"

namespace tovrick {
namespace {

constexpr int MAX_DEPTH = 8;
constexpr double MAX_PIXELS = 65536;

/// Reads the records, lists, texts, numbers and flags of a description into the JSON value of that shape.
class LiteralReader {
public:
    // Both views are kept without a copy, so the text and the source name must outlive the reader.
    LiteralReader(std::string_view text, std::string_view source) : _text(text), _source(source) {}

    Json document() {
        if (_word() != "return") _fail("'return'");
        Json value = _value(0);
        if (_peek() != '\0') _fail("the end of the file");
        return value;
    }

private:
    Json _value(int depth) {
        const char first = _peek();
        // Bounds the recursion: a ninth nested brace falls through to _word, which stops at it and
        // returns an empty word.
        if (first == '{' && depth < MAX_DEPTH) return _table(depth + 1);
        if (first == '"' || first == '\'') return _quoted(first);
        const std::string_view word = _word();
        if (word == "true" || word == "false") return word == "true";
        const auto number = parseNumber(word);
        if (!number) _fail("a value");
        return *number;
    }

    Json _table(int depth) {
        Json record = Json::object();
        Json list = Json::array();
        _take('{');
        while (!_take('}')) {
            const std::size_t start = _at;
            // A word is a key only if '=' follows. In {x = 1, 5} the 5 is first read as a word,
            // then the cursor goes back and _value reads it again.
            if (const std::string_view key = _word(); !key.empty() && _take('=')) {
                record[key] = _value(depth);
            } else {
                _at = start;
                list.push_back(_value(depth));
            }
            // A comma before the closing brace is fine, as the loop then finds the brace and ends.
            if (!_take(',') && _peek() != '}') _fail("',' or '}'");
        }
        // One keyed entry makes the table a record, and its unkeyed entries are left out. An empty
        // table becomes an empty list.
        return record.empty() ? std::move(list) : std::move(record);
    }

    std::string _quoted(char quote) {
        // The cursor stands on the opening quote. There are no escapes: the text runs to the next
        // quote of the same kind.
        const std::size_t start = _at + 1;
        const std::size_t end = _text.find(quote, start);
        if (end == std::string_view::npos) _fail("a closing quote");
        _at = end + 1;
        return std::string(_text.substr(start, end - start));
    }

    std::string_view _word() {
        _peek();
        const std::size_t start = _at;
        _at = std::min(_text.find_first_of("{},='\" \t\r\n", _at), _text.size());
        return _text.substr(start, _at - start);
    }

    /// The next character beyond blanks and comments, or zero at the end.
    char _peek() {
        for (;;) {
            _at = std::min(_text.find_first_not_of(WHITE_SPACE, _at), _text.size());
            if (!_text.substr(_at).starts_with("--")) return _at < _text.size() ? _text[_at] : '\0';
            // A comment on the last line has no newline, which sets the cursor to npos. The next
            // round brings it back to the text's size.
            _at = _text.find('\n', _at);
        }
    }

    bool _take(char expected) {
        if (_peek() != expected) return false;
        ++_at;
        return true;
    }

    [[noreturn]] void _fail(std::string_view expected) const {
        throw Error("{}:{}: expected {}", _source, 1 + std::ranges::count(_text.substr(0, _at), '\n'),
                    expected);
    }

    std::string_view _text;
    std::string_view _source;
    std::size_t _at = 0;
};

V2 readSize(const JsonField& field) {
    return {field["width"].number(MAX_PIXELS), field["height"].number(MAX_PIXELS)};
}

/// Frames are scaled by their source size, so it cannot be empty.
V2 readSourceSize(const JsonField& field) {
    const V2 size = readSize(field);
    if (size.x < 1 || size.y < 1) field.reject("at least one pixel wide and high");
    return size;
}

AtlasFrame readFrame(const JsonField& frame) {
    const JsonField uv = frame["uvRect"];
    const Rect area{uv["u0"].number(1), uv["v0"].number(1), uv["u1"].number(1), uv["v1"].number(1)};
    AtlasQuad quad({area.dnL(), area.dnR(), area.upR(), area.upL()});
    // The field may be absent, which counts as not rotated.
    if (const auto rotated = frame.find("textureRotated"); rotated && rotated->boolean()) quad.setRotated();

    const JsonField packed = frame["spriteColorRect"];
    const V2 corner = packed.v2(MAX_PIXELS);
    // A corner at (10, 20) with a size of 30 by 40 gives a rectangle that reaches (40, 60).
    return {quad, Rect::fromV2s(corner, corner + readSize(packed)),
            readSourceSize(frame["spriteSourceSize"])};
}

}  // namespace

AtlasDescription AtlasDescription::parse(std::string_view text, const std::string& source) {
    const Json document = LiteralReader(text, source).document();
    const JsonField root(document, source + ": atlas");
    AtlasDescription atlas{.texture = root["texture"].text()};
    for (const JsonField& frame : root["frames"].elements()) {
        // When a name turns up twice, the later frame replaces the earlier.
        atlas.frames.insert_or_assign(frame["name"].text(), readFrame(frame));
    }
    return atlas;
}

}  // namespace tovrick
