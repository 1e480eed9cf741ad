#pragma once

#include <span>
#include <vector>

#include "ui/kit/items.h"

// The blocks that sum up progress: a row of cells over a time bar, whose middle is their origin.
namespace tovrick {

class ItemFactory;
struct LevelInfo;
class ProgressMgr;
struct MenuContext;

/// The total time of some levels, or how many of them are completed and skipped while there is none.
class TotalBar : public UiItem {
public:
    explicit TotalBar(ItemFactory& items);

    void setComplete(double totalTime, TimeClass timeClass) const;
    void setIncomplete(int total, int completed, int skipped) const;

private:
    TTBar _bar;
    UiItem _counts;
    vulo::TextBoxRef _completed;
    vulo::TextBoxRef _skipped;
};

/// A cell for each chapter.
class GameSummary : public UiItem {
public:
    explicit GameSummary(ItemFactory& items);
    void show(const MenuContext& context) const;

private:
    StatusBar _cells;
    std::vector<vulo::TextBoxRef> _numerals;
    TotalBar _total;
};

/// A cell for each time class, with the number of levels that have reached it.
class ChapterSummary : public UiItem {
public:
    explicit ChapterSummary(ItemFactory& items);
    void show(const ProgressMgr& progress, std::span<const LevelInfo> levels) const;

private:
    void _setTimeClassSummary(const std::array<int, TIME_CLASSES.size()>& counts) const;

    StatusBar _cells;
    std::vector<vulo::PropRef> _icons;
    std::vector<vulo::TextBoxRef> _counts;
    TotalBar _total;
};

/// A cell for each time class, lit when the level has reached it.
class LevelSummary : public UiItem {
public:
    explicit LevelSummary(ItemFactory& items);
    void show(const ProgressMgr& progress, const LevelInfo& level) const;

private:
    StatusBar _cells;
    std::vector<vulo::PropRef> _icons;
    TTBar _bar;
    vulo::TextBoxRef _notCompleted;
    UiItem _skipped;
};

/// Stands where the summary would, on a page that is locked.
[[nodiscard]] UiItem createLockNotice(ItemFactory& items);

}  // namespace tovrick
