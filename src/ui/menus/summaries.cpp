/*
 * Builds the progress panels of the menus: a row of coloured cells above a bar that holds a time
 * or, while there is none, tells how far the player has got. Constructors create the widgets once,
 * and each show() reads the progress again and overwrites colours, texts and visibility, so it can
 * be repeated whenever progress changes. The show() methods can be const because they change only
 * what the stored handles refer to. The game and chapter panels share TotalBar; the level panel
 * fills its bar itself.
 */
#include "ui/menus/summaries.h"

#include <fmt/core.h>

#include "engine/scene/text_box.h"
#include "level/level_mgr.h"
#include "progress/progress_mgr.h"
#include "ui/kit/item_factory.h"
#include "ui/menu_common.h"
#include "ui/menus/menu_context.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

constexpr double CELLS_Y = 12;
constexpr double CELL_FONT_SIZE = 6;
constexpr double CELL_ICON_SIZE = 6.2;
/// From the middle of a cell to its count on the left, and to its icon on the right.
constexpr double COUNT_SPREAD = 3.4;

/// The two lines in an empty time bar.
constexpr double LINE_FONT_SIZE = 5.6;
// The lines lie this far above and below the middle, so they are 5.8 apart for a font size of 5.6.
constexpr double LINE_Y = 2.9;
constexpr Color LINE_COLOR = Color::white;

StatusBar createCells(ItemFactory& items, std::size_t count, bool narrow = false) {
    StatusBar cells = items.createStatusBar(int(count), narrow);
    cells.setLoc(0, CELLS_Y);
    return cells;
}

vulo::TextBoxRef addCellText(ItemFactory& items, StatusBar& cells, std::string_view text, double x) {
    vulo::TextBoxRef box =
        items.createText(text, CELL_FONT_SIZE, Color::black, Rect::fromCenterAndSize({x, 0}, 10, 8));
    cells.add(box);
    return box;
}

// Icons are made in the order of TIME_CLASSES, so index i means the same class in the segments,
// the icons and the counts. The bar needs at least that many segments.
std::vector<vulo::PropRef> addClassIcons(ItemFactory& items, StatusBar& cells) {
    std::vector<vulo::PropRef> icons;
    for (std::size_t i = 0; i < TIME_CLASSES.size(); ++i) {
        // The reference points into the vector and lasts only until the next emplace_back, which
        // is why it is taken anew each round.
        const vulo::PropRef& icon =
            icons.emplace_back(items.createTimeClassIconProp(TIME_CLASSES[i], Color::black));
        icon->setScl(CELL_ICON_SIZE, CELL_ICON_SIZE);
        icon->setLoc(cells.segments[i].center, 0);
        cells.add(icon);
    }
    return icons;
}

void lightClassCell(const StatusBar& cells, std::size_t i, vulo::Prop& icon, bool lit) {
    cells.segments[i].bg->setColor(ItemFactory::colorFromStatus(lit ? TIME_CLASSES[i] : TimeClass::None));
    icon.setColor(lit ? Color::black : menu::greyedOutColorPremulti);
}

vulo::TextBoxRef createCentredLine(const ItemFactory& items, std::string_view text, double fontSize,
                                   double y) {
    return items.createText(text, fontSize, LINE_COLOR, Rect::fromCenterAndSize({0, y}, 60, fontSize));
}

// Without a time the old text is hidden, not cleared, so visibility has to be set on each call. A
// time of 0 still counts as a time, as the test is for presence and not for value.
void showTime(const TTBar& bar, std::optional<double> seconds, TimeClass timeClass) {
    bar.setContentVisible(seconds.has_value());
    bar.setTimeClass(timeClass);
    if (seconds) bar.setContentString(MenuCommon::formatTime(*seconds));
}

// Hidden levels are left out, so that the total shown does not give them away: 12 levels with 2
// hidden count as 10.
int countUnhidden(const ProgressMgr& progress, std::span<const LevelInfo> levels) {
    return int(
        std::ranges::count_if(levels, [&](const LevelInfo& level) { return !progress.isHidden(level); }));
}

}  // namespace

TotalBar::TotalBar(ItemFactory& items)
    : UiItem(items.createNode()), _bar(items.createTTBar()), _counts(items.createGroup()) {
    // The number is right-aligned and ends at -6.5, and the word starts at -4.5. The gap of 2 thus
    // stays in place however many digits there are.
    const auto addLine = [&](std::string_view word, double y) {
        vulo::TextBoxRef number =
            items.createText("", LINE_FONT_SIZE, LINE_COLOR, {-30, y - 3, -6.5, y + 3}, vulo::Align::Right);
        _counts.add(number);
        _counts.add(
            items.createText(word, LINE_FONT_SIZE, LINE_COLOR, {-4.5, y - 3, 30, y + 3}, vulo::Align::Left));
        return number;
    };
    _completed = addLine("completed", LINE_Y);
    _skipped = addLine("skipped", -LINE_Y);
    add(_bar);
    add(_counts);
}

void TotalBar::setComplete(double totalTime, TimeClass timeClass) const {
    // The counts and the time lie over each other in the bar, so each of the two setters hides
    // what the other shows.
    _counts.setVisible(false);
    showTime(_bar, totalTime, timeClass);
}

// The numbers are printed as given: a total of 10 with 3 completed and 1 skipped reads "3/10" and
// "1".
void TotalBar::setIncomplete(int total, int completed, int skipped) const {
    showTime(_bar, std::nullopt, TimeClass::None);
    _counts.setVisible(true);
    _completed->setString(fmt::format("{}/{}", completed, total));
    _skipped->setString(std::to_string(skipped));
}

GameSummary::GameSummary(ItemFactory& items)
    : UiItem(items.createNode()), _cells(createCells(items, Settings::chapters.size())), _total(items) {
    for (const Chapter& chapter : Settings::chapters) {
        // Numerals are stored in list order but looked up by chapter index less 1, so the chapters
        // must be listed by index, from 1 and without gaps.
        _numerals.push_back(
            addCellText(items, _cells, chapter.romanNumber, _cells.segments[chapter.index - 1].center));
    }
    add(_cells);
    add(_total);
}

void GameSummary::show(const MenuContext& context) const {
    const ProgressMgr& progress = context.progress;
    // Starts at the highest class, and each chapter can only lower it. It reaches the screen only
    // when there is a total time.
    TimeClass leastClass = TimeClass::Class3;
    int levelCount = 0;
    for (const Chapter& chapter : Settings::chapters) {
        const auto levels = context.levels.getLevelInfoListForChapter(chapter.index);
        const bool locked = progress.chapterIsLocked(chapter.index);
        const TimeClass timeClass = locked ? TimeClass::None : progress.getTTClassForLevels(levels);
        // A locked chapter and an open one without a class both have None as their class. This
        // flag tells them apart, and gives the open one a colour of its own.
        const bool isUnderWay = !locked && timeClass == TimeClass::None;
        _cells.segments[chapter.index - 1].bg->setColor(isUnderWay ? menu::chapterUnlockedColor
                                                                   : ItemFactory::colorFromStatus(timeClass));
        _numerals[chapter.index - 1]->setTextColor(locked ? menu::greyedOutColor : Color::black);
        leastClass = std::min(leastClass, timeClass);
        // Locked chapters add their levels too, unless those are hidden.
        levelCount += countUnhidden(progress, levels);
    }

    if (const auto total = progress.getTotalTime()) {
        _total.setComplete(*total, leastClass);
    } else {
        _total.setIncomplete(levelCount, progress.getFinishedCount(), progress.getSkipUsedCount());
    }
}

ChapterSummary::ChapterSummary(ItemFactory& items)
    : UiItem(items.createNode()),
      _cells(createCells(items, TIME_CLASSES.size())),
      _icons(addClassIcons(items, _cells)),
      _total(items) {
    for (const StatusBar::Segment& cell : _cells.segments) {
        _counts.push_back(addCellText(items, _cells, "", cell.center - COUNT_SPREAD));
    }
    add(_cells);
    add(_total);
}

// A class with levels shows its count at 3.4 left of the cell's middle and its icon at 3.4 right.
// With none, the count is blank and the greyed icon moves back to the middle, so both places are
// set each time.
void ChapterSummary::_setTimeClassSummary(const std::array<int, TIME_CLASSES.size()>& counts) const {
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const bool lit = counts[i] > 0;
        lightClassCell(_cells, i, *_icons[i], lit);
        _icons[i]->setLoc(_cells.segments[i].center + (lit ? COUNT_SPREAD : 0), 0);
        _counts[i]->setString(lit ? std::to_string(counts[i]) : "");
    }
}

void ChapterSummary::show(const ProgressMgr& progress, std::span<const LevelInfo> levels) const {
    const auto [class1, class2, class3] = progress.getClassSummaryForLevels(levels);
    // Rebuilt as an array so that it can be walked by index; the order has to match TIME_CLASSES.
    _setTimeClassSummary({class1, class2, class3});
    if (const auto total = progress.getTotalTimeForLevels(levels)) {
        _total.setComplete(*total, progress.getTTClassForLevels(levels));
    } else {
        _total.setIncomplete(countUnhidden(progress, levels), progress.getFinishedCount(levels),
                             progress.getSkipUsedCount(levels));
    }
}

// The time, the plain line and the two skipped lines all lie in the middle of the bar, and overlap
// until show() has picked one.
LevelSummary::LevelSummary(ItemFactory& items)
    : UiItem(items.createNode()),
      _cells(createCells(items, TIME_CLASSES.size(), /*narrow=*/true)),
      _icons(addClassIcons(items, _cells)),
      _bar(items.createTTBar()),
      _notCompleted(createCentredLine(items, "Not completed", 7, 0)),
      _skipped(items.createGroup()) {
    _skipped.add(createCentredLine(items, "Not completed", 6.5, 2.5));
    _skipped.add(createCentredLine(items, "(Skipped)", 4.8, -3.3));
    add(_cells);
    add(_bar);
    add(_notCompleted);
    add(_skipped);
}

void LevelSummary::show(const ProgressMgr& progress, const LevelInfo& level) const {
    const TimeClass timeClass = progress.getClass(level);
    for (std::size_t i = 0; i < TIME_CLASSES.size(); ++i) {
        // A class lights its own cell and those of the classes below it, so Class3 lights the
        // whole row. In the chapter panel a cell is lit only by levels of exactly its class.
        lightClassCell(_cells, i, *_icons[i], timeClass >= TIME_CLASSES[i]);
    }

    const std::optional<double> best = progress.getBestTime(level);
    showTime(_bar, best, timeClass);
    // A best time outranks a skip: a level that was skipped and later finished shows its time. Of
    // the time and the two notices, exactly one is visible.
    _notCompleted->setVisible(!best && !progress.isSkipped(level));
    _skipped.setVisible(!best && progress.isSkipped(level));
}

// The notice is centred about its own origin, with the lock above and the stripe below. It is not
// yet in a layer; the caller has to place it and insert its props.
UiItem createLockNotice(ItemFactory& items) {
    const vulo::PropRef lock = items.createLock();
    lock->setLoc(0, 8);
    const Stripe stripe = items.createStripe({.width = 38.8,
                                              .height = 9,
                                              .fontSize = 6.5,
                                              .color = menu::backgroundColor,
                                              .textColor = LINE_COLOR});
    stripe.setString("Locked");
    stripe.setLoc(0, -7);

    UiItem notice = items.createGroup();
    notice.add(lock);
    notice.add(stripe);
    return notice;
}

}  // namespace tovrick
