#pragma once

// Undo and redo of a whole job. The windows hand over the job as it stands after each burst of
// input (a pick, a box entered, a map's OK, a clear, an Open); every change is a step, named for
// what changed ("Soil Factor", "Wall", "Typing in Wind Loads"), and typing on in the same box
// stays one step. Undo gives back the job as it was before the step, to be shown through the same
// path as an Open.

#include "core/state/job_file.h"

#include <deque>
#include <optional>
#include <string>

namespace corvane {

// What changed from one job to the next, as the Edit menu names the step.
std::string StepName(const Job& before, const Job& after);

// The job as the user sees it: without what a window shows only for a while, which is no part
// of the job to undo or to save for: the table a selection list shows, the structure type and
// its kind the wind window is set up for, the roof case the snow window is set up for, the drift
// configuration its panel shows until Run, the floor the floor panel edits. (The job file keeps
// them, so that a job opens as it was left.)
Job SeenOf(Job job);

// The version of a job in its history: each step the user makes gives the job a new one, and
// undo and redo give back the version of the job they bring back. NoVersion is the version of
// no job at all.
using JobVersion = unsigned long long;
inline constexpr JobVersion NoVersion = 0;

// The file a job belongs to: its path (empty before the job was first saved) and the version of
// the job the file holds, which tells whether the job differs from its file.
struct JobFile {
    std::string path;
    JobVersion saved = NoVersion;
};

// A job to show after an undo or a redo, and the file it belongs to where the step changed the
// job's file (an Open).
struct RestoredJob {
    Job job;
    std::optional<JobFile> file;
};

class JobHistory {
public:
    // At least this many steps are kept; the oldest go first.
    static constexpr size_t Limit = 200;

    // A new start: the job as it stands, nothing to undo or redo.
    void Reset(const Job& current);

    // After a burst of input: a job that differs from the last one as the user sees it is a
    // step (named from the difference, or `name` where given), and the redo steps are gone;
    // one that differs in nothing seen (a list shown, the drift panel put away) joins the step
    // before it. Returns whether a step was made.
    // A step that also changed the job's file (an Open) is given the file of the job before it,
    // so that undoing it brings the file back with the job.
    bool Record(const Job& now, const std::string& name = {}, const JobFile* fileBefore = nullptr);

    // Whether Record would make a step of `now` (or carry on the typing of the last one): a
    // change of the job that is not recorded yet.
    bool Differs(const Job& now) const;

    // The version of the job as it stands.
    JobVersion Version() const { return version_; }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::string UndoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
    std::string RedoName() const { return redo_.empty() ? std::string() : redo_.back().name; }
    size_t Steps() const { return undo_.size(); }

    // The job to show instead of the current one, or nothing. `current` is the file of the job
    // as it stands: a step that changed the file gives it back when it is redone or undone.
    std::optional<RestoredJob> Undo(const JobFile& current);
    std::optional<RestoredJob> Redo(const JobFile& current);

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

private:
    struct Step {
        Job job; // before the step (undo) or after it (redo)
        std::string name;
        std::optional<JobFile> file;    // the file that belongs to `job`, where the step changed it
        JobVersion version = NoVersion; // of `job`
    };
    std::optional<RestoredJob> Take(std::deque<Step>& from, std::deque<Step>& to,
                                    const JobFile& current);
    Job current_;
    JobVersion version_ = NoVersion, versions_ = NoVersion; // the current one, the last given
    std::deque<Step> undo_, redo_;
    std::string typing_; // the box of the last step, while it was typing alone
};

} // namespace corvane
