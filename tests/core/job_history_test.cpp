// The steps of a job: what a change is named, typing in one box as one step, the limit of the
// history, and redo that ends with a new step.

#include "core/state/job_history.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

Job Fresh() {
    Job job;
    InitialiseState(job.state);
    job.windows["WIND"] = {{"Text1", ""}, {"ListMode", "0"}};
    job.windows["seismic"] = {{"Text4", ""}, {"FloorShown", "1"}};
    return job;
}

TEST(StepName, NamesWhatChangedInputsBeforeResults) {
    struct Row {
        const char* name;
        std::function<void(Job&)> change;
    } rows[] = {
        {"Soil Factor",
         [](Job& j) {
             j.state.SoilFactorS = 1.2f;
             j.state.BaseShearWidth = 55; // the loads follow the factor: the factor names it
         }},
        {"Report Title", [](Job& j) { j.state.ReportTitle = "Hall"; }},
        {"Floors", [](Job& j) { j.state.FloorWeights[3] = 1000; }},
        {"Wall", [](Job& j) { j.state.WindwardWallTop = 13.6f; }},
        {"Chimneys & Tanks", [](Job& j) { j.state.ChimneyNormal = 18.2f; }},
        {"Flat Roofs", [](Job& j) { j.state.SnowLoads[1] = 21; }},
        {"Drift", [](Job& j) { j.state.DriftTopLoad = 83.86f; }},
        {"Live Loads", [](Job& j) { j.state.UniformLiveFlags[3] = -1; }},
        {"Report Contents", [](Job& j) { j.state.ReportContents[2] = 1; }},
        {"Typing in Wind Loads", [](Job& j) { j.windows["WIND"]["Text1"] = "12"; }},
        // a pick is one step, whether the factor changes with its row or only the row does
        {"Horiz. Force Factor K",
         [](Job& j) {
             j.state.ForceFactorK = 1;
             j.state.ForceFactorRow = 10;
         }},
        {"Horiz. Force Factor K", [](Job& j) { j.state.ForceFactorRow = 6; }},
        {"Structure Importance",
         [](Job& j) {
             j.state.WindImportance = 1;
             j.state.WindImportanceRow = 8;
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Job after = Fresh();
        r.change(after);
        EXPECT_EQ(StepName(Fresh(), after), r.name);
    }
    // Clears: one type, several.
    Job before = Fresh();
    before.state.WindwardWallTop = 13.6f;
    before.state.WallInputH2 = 30;
    EXPECT_EQ(StepName(before, Fresh()), "Clear Wall");
    before.state.RoofParallel = -11.9f;
    EXPECT_EQ(StepName(before, Fresh()), "Clear Wind Results");
    Job snowy = Fresh();
    snowy.state.SnowLoads[1] = 21;
    snowy.state.SnowLoads[5] = 21;
    EXPECT_EQ(StepName(snowy, Fresh()), "Clear Snow Results");
}

// Looking is no change: the table a list shows, the structure type the wind window is set up for
// with the boxes it fills, the roof case picked, the drift panel put away. Such a change is no
// step and joins the step before it.
TEST(JobHistory, WhatIsOnlyShownIsNoStep) {
    JobHistory h;
    Job j = Fresh();
    h.Reset(j);
    const std::vector<std::function<void(Job&)>> looks = {
        [](Job& x) { x.windows["WIND"]["ListMode"] = "3"; },
        [](Job& x) {
            x.windows["WIND"]["StructureType"] = "5";
            x.windows["WIND"]["SubOption"] = "1";
            x.windows["WIND"]["Text1"] = "0"; // the boxes the type fills
        },
        [](Job& x) { x.windows["seismic"]["FloorShown"] = "3"; },
        [](Job& x) { x.state.SnowRoofCase = 9; },
        [](Job& x) { x.state.DriftCase = 1; }, // a drift configuration looked at, not Run
    };
    for (const auto& look : looks) {
        look(j);
        EXPECT_FALSE(h.Record(j));
    }
    EXPECT_FALSE(h.CanUndo());
    // The panel put away joins the looks; a step after them gives back the job as shown then.
    j.state.DriftCase = 0;
    EXPECT_FALSE(h.Record(j));
    j.state.ReportTitle = "Hall";
    EXPECT_TRUE(h.Record(j));
    EXPECT_EQ(h.Steps(), 1u);
    const auto back = h.Undo({});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->job.state.DriftCase, 0);
    EXPECT_EQ(back->job.windows.at("WIND").at("ListMode"), "3"); // as it was shown then
    // Typing is a step still.
    h.Shown(back->job);
    Job typed = back->job;
    typed.windows["WIND"]["Text2"] = "12";
    EXPECT_TRUE(h.Record(typed));
    EXPECT_EQ(h.UndoName(), "Typing in Wind Loads");
}

// The version of the job: a new one with each step and with typing on, back to the old one with
// an undo and forward with the redo; none for what is only shown.
TEST(JobHistory, VersionsFollowTheSteps) {
    JobHistory h;
    h.Reset(Fresh());
    const JobVersion fresh = h.Version();
    Job j = Fresh();
    j.windows["WIND"]["ListMode"] = "2";
    h.Record(j);
    EXPECT_EQ(h.Version(), fresh);
    j.windows["WIND"]["Text1"] = "1";
    EXPECT_TRUE(h.Differs(j));
    h.Record(j);
    const JobVersion one = h.Version();
    EXPECT_NE(one, fresh);
    j.windows["WIND"]["Text1"] = "12";
    h.Record(j);
    EXPECT_NE(h.Version(), one); // typing on: the same step, another version
    EXPECT_FALSE(h.Differs(j));
    const JobVersion typed = h.Version();
    h.Shown(h.Undo({})->job);
    EXPECT_EQ(h.Version(), fresh);
    h.Shown(h.Redo({})->job);
    EXPECT_EQ(h.Version(), typed);
}

TEST(JobHistory, StepsUndoRedoAndTyping) {
    JobHistory h;
    h.Reset(Fresh());
    EXPECT_FALSE(h.Record(Fresh())); // no change, no step
    EXPECT_FALSE(h.CanUndo());

    // Typing on in one box is one step; another box is another.
    Job typed = Fresh();
    for (const char* text : {"1", "12", "120"}) {
        typed.windows["WIND"]["Text1"] = text;
        EXPECT_TRUE(h.Record(typed));
    }
    EXPECT_EQ(h.Steps(), 1u);
    Job picked = typed;
    picked.state.WindExposure = 2;
    h.Record(picked);
    EXPECT_EQ(h.Steps(), 2u);
    EXPECT_EQ(h.UndoName(), "Exposure Classification");

    // Undo gives back each job before its step, redo the one after.
    EXPECT_EQ(h.Undo({})->job.state.WindExposure, 0);
    h.Shown(typed);
    EXPECT_EQ(h.RedoName(), "Exposure Classification");
    EXPECT_EQ(h.Undo({})->job.windows["WIND"]["Text1"], "");
    h.Shown(Fresh());
    EXPECT_FALSE(h.CanUndo());
    EXPECT_EQ(h.Redo({})->job.windows["WIND"]["Text1"], "120");
    h.Shown(typed);
    // A new step after an undo: nothing left to redo.
    Job other = typed;
    other.state.BaseWindSpeed = 90;
    h.Record(other, "Wind Speed");
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.UndoName(), "Wind Speed");

    // The oldest steps go beyond the limit; the newest stay.
    JobHistory many;
    many.Reset(Fresh());
    Job j = Fresh();
    for (int i = 1; i <= static_cast<int>(JobHistory::Limit) + 50; ++i) {
        j.state.FloorCount = static_cast<int16_t>(i % 100 + 1);
        j.state.ReportTitle = std::to_string(i);
        many.Record(j);
    }
    EXPECT_EQ(many.Steps(), JobHistory::Limit);
    std::string oldest;
    for (size_t i = 0; i < JobHistory::Limit; ++i) {
        const Job back = many.Undo({})->job;
        oldest = back.state.ReportTitle;
        many.Shown(back);
    }
    EXPECT_EQ(oldest, "50"); // the first 50 steps are gone
    EXPECT_FALSE(many.Undo({}));
}

// An Open changes the job's file: its undo gives back the file of the job before it, and its
// redo the file of the opened job as it stands at the undo (saved since under another name).
TEST(JobHistory, AnOpenCarriesTheFile) {
    JobHistory h;
    h.Reset(Fresh());
    Job a = Fresh();
    a.state.ReportTitle = "A";
    h.Record(a);
    const JobFile fileA{"/jobs/a.cdl", 101};
    Job b = Fresh();
    b.state.ReportTitle = "B";
    h.Record(b, "Open", &fileA);
    Job edited = b;
    edited.state.ReportDate = "1/2/90";
    h.Record(edited);

    const JobFile fileB{"/jobs/b.cdl", 102};
    const auto date = h.Undo(fileB); // an edit: the file stays
    ASSERT_TRUE(date);
    EXPECT_FALSE(date->file);
    h.Shown(date->job);
    const JobFile savedAs{"/jobs/c.cdl", 103};
    const auto open = h.Undo(savedAs);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->job.state.ReportTitle, "A");
    ASSERT_TRUE(open->file);
    EXPECT_EQ(open->file->path, "/jobs/a.cdl");
    EXPECT_EQ(open->file->saved, 101u);
    h.Shown(open->job);
    const auto again = h.Redo(fileA);
    ASSERT_TRUE(again && again->file);
    EXPECT_EQ(again->job.state.ReportTitle, "B");
    EXPECT_EQ(again->file->path, "/jobs/c.cdl");
    EXPECT_EQ(again->file->saved, 103u);
}

} // namespace
} // namespace corvane
