#include <cstring>

#include "core/json.h"
#include "core/random.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tovrick::fuzz {
namespace {

/// At and around the limits of the readers, the grid and the physics.
constexpr double NUMBERS[] = {0, 1e-300, 1e-7, 0.001, 0.15, 0.3,    0.5,  1,
                              9, 1e3,    1e5,  1e8,   1e9,  0x1p31, 1e300};

void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) collectValues(child, values);
}

void mutateValue(Json& document, Random& random) {
    std::vector<Json*> values;
    collectValues(document, values);
    Json& value = *random.randomItem(values);
    const bool heads = random.index(2) == 0;

    if (value.is_number()) {
        const double number = random.randomItem(NUMBERS) * (random.index(2) == 0 ? 1 : -1);
        value = heads ? number : value.get<double>() + number;
    } else if (value.is_array() && !value.empty()) {
        Json element = random.randomItem(value);
        if (!heads) return value.erase(random.index(value.size()));
        // A copy under an id of its own is a new node or way, where a plain one is only refused.
        if (element.contains("id")) element["id"] = values.size();
        value.push_back(std::move(element));
    } else if (value.is_boolean() && heads) {
        value = !value.get<bool>();
    } else {
        value = Json(*random.randomItem(values));
    }
}

}  // namespace
}  // namespace tovrick::fuzz

/// Changing bytes mostly breaks the syntax, so two times in three a JSON file has a value changed instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    using namespace tovrick;
    Random random(seed);
    Json document = Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (!document.is_discarded() && random.index(3) != 0) {
        fuzz::mutateValue(document, random);
        if (const std::string text = jsonText(document); text.size() <= maxSize) {
            std::memcpy(data, text.data(), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
