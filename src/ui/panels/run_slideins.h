#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "ui/panels/slidein_base.h"

namespace tovrick {

struct LevelInfo;

/// A panel about a run: the level's name, a time, a second line, and the ways to go on.
class RunSlidein : public SlideinBase {
protected:
    struct Entry {
        std::string_view text;
        const std::function<void()>& onClick;
    };

    RunSlidein(Framework& framework, ItemFactory& items, const Color& lineColor, bool outlinedTime = false);

    void showRun(const LevelInfo& level, double time, std::string_view line) const;
    /// One of the quotes, in quotation marks.
    [[nodiscard]] std::string pickQuote(std::span<const std::string_view> quotes) const;
    /// Lists those that have a callback.
    void setEntries(std::initializer_list<Entry> entries);
    [[nodiscard]] const Stripe& timeStripe() const { return _timeStripe; }

private:
    Stripe _timeStripe;
    Stripe _lineStripe;
};

class PauseSlidein : public RunSlidein {
public:
    /// An entry is listed for each that is set, but for `close`: a press beside the panel.
    struct Callbacks {
        std::function<void()> continueRun;
        std::function<void()> restart;
        std::function<void()> skipLevel;
        std::function<void()> nextLevel;
        std::function<void()> returnToLevelMenu;
        std::function<void()> close;
    };

    PauseSlidein(Framework& framework, ItemFactory& items);

    void prime(const Callbacks& callbacks, const LevelInfo& level, double levelTime = 0);
};

class DeathSlidein : public RunSlidein {
public:
    /// An entry is listed for each that is set.
    struct Callbacks {
        std::function<void()> restart;
        std::function<void()> showTutorial;
        std::function<void()> skipLevel;
        std::function<void()> nextLevel;
        std::function<void()> showInstantReplay;
        std::function<void()> returnToLevelMenu;
    };

    DeathSlidein(Framework& framework, ItemFactory& items);

    void prime(const Callbacks& callbacks, const LevelInfo& level, double levelTime = 0);
};

class FinishSlidein : public RunSlidein {
public:
    enum class Mode { Play, Replay };

    /// Its mode decides the entries, whichever of these are set; an entry whose callback is not set does
    /// nothing.
    struct Callbacks {
        std::function<void()> nextLevel;  ///< After play only.
        std::function<void()> restart;
        std::function<void()> showInstantReplay;  ///< After play only.
        std::function<void()> playLevel;          ///< After a replay only.
        std::function<void()> returnToLevelMenu;
        std::function<void()> enter;  ///< The key.
    };

    struct Result {
        double finishTime = 0;
        bool isRecord = false;
        /// The best that a record has beaten, or else the one that still stands.
        std::optional<double> currentOrPreviousBestTime;
        TimeClass timeClass = TimeClass::Class1;
    };

    FinishSlidein(Framework& framework, ItemFactory& items);

    void prime(Mode mode, const Callbacks& callbacks, const LevelInfo& level, const Result& result);

private:
    /// The entries call whatever the last prime gave them, so a prime in the same mode keeps them.
    void _buildEntries(Mode mode);
    void _showClass(const Result& result);

    Callbacks _callbacks;
    std::optional<Mode> _mode;

    std::vector<TimeClassIcon> _classIcons;
    vulo::ActionScope _blinks;
};

}  // namespace tovrick
