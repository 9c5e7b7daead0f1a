#pragma once

// Undo and redo of a whole job. The windows hand over the job as it stands after each burst of
// input (a pick, a box entered, a map's OK, a clear, an Open); every change is a step, named for
// what changed ("Soil Factor", "Wall", "Typing in Wind Loads"), and typing on in the same box
// stays one step. Undo gives back the job as it was before the step, to be shown through the same
// path as an Open.

#include "state/job_file.h"

#include <deque>
#include <optional>
#include <string>

namespace corvane {

// What changed from one job to the next, as the Edit menu names the step.
std::string StepName(const Job& before, const Job& after);

class JobHistory {
public:
    // At least this many steps are kept; the oldest go first.
    static constexpr size_t Limit = 200;

    // A new start: the job as it stands, nothing to undo or redo.
    void Reset(const Job& current);

    // After a burst of input: a job that differs from the last one is a step (named from the
    // difference, or `name` where given), and the redo steps are gone. Returns whether it was.
    bool Record(const Job& now, const std::string& name = {});

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::string UndoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
    std::string RedoName() const { return redo_.empty() ? std::string() : redo_.back().name; }
    size_t Steps() const { return undo_.size(); }

    // The job to show instead of the current one, or nothing.
    std::optional<Job> Undo();
    std::optional<Job> Redo();

    // A window made for the first time: its fresh values are part of the job as it stands, no
    // change of it.
    void Adopt(const std::string& window, const std::map<std::string, std::string>& values) {
        current_.windows.emplace(window, values);
    }

    // After an undone or redone job was shown: the job as the windows now show it.
    void Shown(const Job& shown) {
        current_ = shown;
        typing_.clear();
    }

    const Job& Current() const { return current_; }

private:
    struct Step {
        Job job; // before the step (undo) or after it (redo)
        std::string name;
    };
    Job current_;
    std::deque<Step> undo_, redo_;
    std::string typing_; // the box of the last step, while it was typing alone
};

} // namespace corvane
