/*
 * Tests the small value types and helpers: rounding, selection, random numbers, running means,
 * vectors, text, colours and grid geometry. Most cases sit on a border, such as a tie, an empty
 * input, a zero vector or a malformed text. Together they fix which inputs yield a neutral value,
 * an empty optional, NaN or an error, which callers have to tell apart.
 */
#include "core/geometry.h"
#include "core/mean.h"
#include "core/random.h"
#include "core/sorted_first.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

using enum Direction;
using testing::ElementsAre;

TEST(Math, HalvesRoundUpAndZeroIsPositive) {
    EXPECT_EQ(math::round(2.5), 3);
    // Halves go towards positive infinity, not away from zero, so -2.5 becomes -2 where std::round
    // would give -3.
    EXPECT_EQ(math::round(-2.5), -2);
    EXPECT_EQ(math::round(0.125, 2), 0.13);
    EXPECT_EQ(math::sign(0), 1);
    // Grid planes lie half a unit apart, so -0.25 is midway between the indices -1 and 0 and goes
    // up to 0.
    EXPECT_EQ(Geometry::worldToGridIndex(-0.25), 0);
    EXPECT_EQ(Geometry::worldToGridIndex(-0.3), -1);
}

TEST(SortedFirst, TheLastOfATieWins) {
    const std::vector<int> values = {3, 1, 2, 1, 5};
    // The smallest value, 1, stands at positions 1 and 3, and the later one is returned.
    EXPECT_EQ(sortedFirst(values, std::less{}) - values.begin(), 3);
    const std::vector<int> none;
    EXPECT_EQ(sortedFirst(none, std::less{}), none.end());
}

TEST(Random, GaussHasTheAskedMeanAndDeviation) {
    constexpr int draws = 20000;
    Random random(1);
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < draws; ++i) {
        const double value = random.gauss(10, 2);
        sum += value;
        // Squares are taken about the requested mean, not the measured one, so a shifted mean
        // would also show here.
        squares += (value - 10) * (value - 10);
    }
    // With 20000 draws the mean's standard error is 2 / sqrt(20000), about 0.014, so 0.05 leaves
    // some three and a half of them. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(sum / draws, 10, 0.05);
    EXPECT_NEAR(std::sqrt(squares / draws), 2, 0.05);
}

TEST(Mean, ForgetsOldValues) {
    Mean mean(3);
    EXPECT_EQ(mean.getMean(), std::nullopt);
    // Only the last three values count: 100 is dropped and (1 + 2 + 6) / 3 = 3.
    for (const double value : {100, 1, 2, 6}) mean.add(value);
    EXPECT_DOUBLE_EQ(*mean.getMean(), 3);
}

TEST(Vector, OnlyTheSafeOperationsSurviveZero) {
    EXPECT_TRUE(std::isnan(V2{}.normalized().x));
    EXPECT_TRUE(std::isnan(angleBetween({}, {1, 0})));
    EXPECT_EQ(V2{}.safeNormalized(), V2{});
    EXPECT_EQ((V2{3, 4}.projectOn({})), V2{});
    // The dot product is -20 and the squared length 50, so the factor is -0.4 and the result (2,
    // 2). The sign of the target vector does not matter.
    EXPECT_THAT((V2{3, 1}.projectOn({-5, -5})), Near(V2{2, 2}));
}

TEST(Text, NumbersAreShortAndPiecesNeverEmpty) {
    EXPECT_EQ(numberText(3), "3");
    EXPECT_EQ(numberText(0.1 + 0.25), "0.35");
    EXPECT_EQ(parseNumber(" -3.5 "), -3.5);
    // The whole text has to be one finite number: trailing characters, a second number, "nan" and
    // a value beyond the range of double are all refused.
    for (const char* text : {"", "x", "3x", "1 2", "nan", "1e999"})
        EXPECT_EQ(parseNumber(text), std::nullopt);
    EXPECT_THAT(split("#left##3", "#"), ElementsAre("left", "3"));
    // padRight only ever lengthens; cutting is left to padOrCutRight.
    EXPECT_EQ(padRight("abc", 2), "abc");
    EXPECT_EQ(padOrCutRight("abc", 2), "ab");
}

TEST(Color, TextFormsAndPalettesAgree) {
    EXPECT_EQ(Color::toColorNumber(Color::fromRGBA("rgba(250, 90,  234,1)")), 6);
    EXPECT_EQ(Color::toColorNumber(Color::white), std::nullopt);
    EXPECT_EQ(Color::fromColorNumber(10), std::nullopt);
    EXPECT_EQ(Color::green.withA(0.35).toRGBA(), "rgba(75,204,33,0.35)");
    // The last hex pair is alpha: 0x33 is 51, and 51 / 255 = 0.2. The other text shows that an
    // unusable "rgba(" is passed over and the search goes on behind it.
    EXPECT_EQ(Color::fromHex("a67D3d33"), Color::fromRGBA("rgba(x) rgba(166,125,61,0.2)"));
    EXPECT_EQ(Color::colorNumberFromOldColorSystem("rgba(255,87,74,1)"), 2);
    // These are the channels of today's green, which the old numbering does not know.
    EXPECT_EQ(Color::colorNumberFromOldColorSystem("rgba(75,204,33,1)"), std::nullopt);
}

TEST(Color, RefusesOtherTexts) {
    for (const std::string text :
         {"#2F94BF", "rgba( 1,2,3,1)", "rgba(1,2,3)", "rgba(1,2,3,1", "rgba(1..,2,3,1)"}) {
        EXPECT_THAT([&] { return Color::fromRGBA(text); }, Fails("Could not parse rgba string: " + text));
    }
}

TEST(Geometry, TurnsAndFacings) {
    const struct {
        Direction dir, left, right;
        double degrees;
    } cases[] = {{NE, NW, SE, 90}, {NW, SW, NE, 180}, {SW, SE, NW, 270}, {SE, NE, SW, 0}};
    for (const auto& [dir, left, right, degrees] : cases) {
        SCOPED_TRACE(toText(dir));
        EXPECT_EQ(Geometry::turnLeft(dir), left);
        EXPECT_EQ(Geometry::turnRight(dir), right);
        EXPECT_EQ(Geometry::directionToRotation(dir).z, degrees);
    }
}

TEST(Geometry, KeysHaveOneSpelling) {
    EXPECT_EQ(GridLocation::fromKey("right#-2"), (GridLocation{Hand::Right, -2}));
    // "left#03" is refused because it would be a second spelling of "left#3", and keys are to
    // identify a location uniquely.
    for (const char* key : {"", "left", "left#", "left#03", "up#1", "left#1.5", "left#99999999999"}) {
        EXPECT_EQ(GridLocation::fromKey(key), std::nullopt) << key;
    }
}

TEST(Geometry, OnlyPlanesOfDifferentHandsCross) {
    const GridLocation left{Hand::Left, 2};
    // A left plane fixes x and a right plane fixes y, each at half its index: 2 gives 1 and -4
    // gives -2. The height is passed through.
    EXPECT_EQ(Geometry::getGridLocationIntersectionLoc(left, {Hand::Right, -4}, 1.5), (V3{1, -2, 1.5}));
    EXPECT_THAT([&] { return Geometry::getGridLocationIntersectionLoc(left, left); }, Fails("the same hand"));
}

TEST(Geometry, ATurnIsDrawnRoundItsCorner) {
    // The corner is at x = 3, y = 1. The way there from x = 2 is 1 long and the way on to y = -2
    // is 3, so the corner comes at a share of 1 / 4, with a quarter of the climb of 4 done. At 0.5
    // one more unit is covered, giving y = 0 at height 2.
    const Geometry::Placement before{{2, 0}, {Hand::Right, 2}, NE};
    const Geometry::Placement after{{-2, 4}, {Hand::Left, 6}, SE};

    const auto corner = Geometry::turnInterpolate(before, after, 0.25);
    EXPECT_EQ(corner.loc, (V2{3, 1}));
    EXPECT_EQ(corner.dir, NE);
    const auto beyond = Geometry::turnInterpolate(before, after, 0.5);
    EXPECT_EQ(beyond.loc, (V2{0, 2}));
    EXPECT_EQ(beyond.gridLocation, after.gridLocation);
}

TEST(Geometry, AfterTwoTurnsTheNearerPlaceIsDrawn) {
    const Geometry::Placement before{{2, 0}, {Hand::Right, 2}, NE};
    // Planes of the same hand are parallel and have no corner to go round, so the placement
    // switches between the two ends instead of sliding, whether the direction was reversed or
    // kept.
    for (const Direction dir : {SW, NE}) {
        const Geometry::Placement after{{2.5, 0}, {Hand::Right, 3}, dir};
        EXPECT_EQ(Geometry::turnInterpolate(before, after, 0.4).loc, before.loc);
        EXPECT_EQ(Geometry::turnInterpolate(before, after, 0.6).gridLocation, after.gridLocation);
    }
}

}  // namespace
}  // namespace tovrick::test
