// Undo and redo across the whole job: every step made through the windows goes back to the job
// as it was before it, report line for line, and forward again; the Edit menu names the steps;
// an Open and a Save are part of the history, and the modified mark follows it.

#include "ui_test.h"

#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "core/snow/snow_calc.h"
#include "core/state/job_file.h"
#include "core/wind/wind_calc.h"
#include "ui/occupancy/live_window.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace corvane;

namespace {

struct Fixture {
    TestApp t;
    MainWindow main{t.app};
    Fixture() { main.show(); }

    // What the report shows of the job as it stands, every section.
    std::vector<std::string> Report() {
        CalcState s = t.state;
        s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
        return BuildReport(s).lines;
    }
    // The windows' own lists too, by window: an undone job shows nothing of the step in any of
    // them. (A window made since stays made, showing the job as it is.)
    QMap<QString, QStringList> Lists() {
        QMap<QString, QStringList> out;
        const std::pair<const char*, const char*> lists[] = {
            {"seismic", "List2"}, {"seismic", "List3"}, {"seismic", "List4"},
            {"WIND", "List2"},    {"SNOW", "List2"},    {"LIVE", "List2"}};
        for (const auto& [window, list] : lists)
            if (QWidget* w = Top<QWidget>(window))
                out[QString::fromLatin1(window)]
                    << Rows(w->findChild<QListWidget*>(QString::fromLatin1(list)));
        return out;
    }
    // Those of the windows there were then.
    QMap<QString, QStringList> ListsOf(const QMap<QString, QStringList>& then) {
        QMap<QString, QStringList> now = Lists();
        for (auto it = now.begin(); it != now.end();)
            it = then.contains(it.key()) ? std::next(it) : now.erase(it);
        return now;
    }
    void Settle() { QApplication::processEvents(); } // the burst's step is taken
};

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // Steps in three windows and the main window, each with a real click or key; then every one
    // undone, the report and the lists as before it; then every one redone.
    void everyStepGoesBackAndForth() {
        Fixture f;
        struct Seen {
            size_t steps;
            std::vector<std::string> report;
            QMap<QString, QStringList> lists;
            QString undo;
        };
        std::vector<Seen> seen;
        auto see = [&] {
            f.Settle();
            seen.push_back({f.main.History().Steps(), f.Report(), f.Lists(), f.main.und->text()});
        };
        see();
        const std::vector<std::function<void()>> actions = {
            [&] { Click(f.main.Command3D1); }, // the seismic window checks its section
            [&] {
                auto* s = Top<SeismicWindow>("seismic");
                Click(s->Command3D1);
                Click(s->ZoneMap()->Command3D5);
                Click(s->ZoneMap()->Command3D6);
            },
            [&] {
                auto* s = Top<SeismicWindow>("seismic");
                Click(s->Command3D7);
                ClickRow(s->List1, 2);
            },
            [&] {
                auto* s = Top<SeismicWindow>("seismic");
                Click(s->Command3D6);
                Type(s->Text4, QStringLiteral("2"));
                Key(s->Text4, Qt::Key_Return);
            },
            [&] { Click(f.main.Command3D2); },
            [&] {
                auto* w = Top<WindWindow>("WIND");
                Click(w->Command3D1);
                Click(w->WindMap()->Command3D3);
                Click(w->WindMap()->Command3D6);
                Click(w->Command3D4);
                ClickRow(w->List1, 1);
                Click(w->Command3D2);
                ClickRow(w->List1, 1);
            },
            [&] {
                auto* w = Top<WindWindow>("WIND");
                Click(w->Command3D3);
                ClickRow(w->List1, WallStructure);
                QLineEdit* boxes[] = {w->Text1, w->Text2, w->Text3, w->Text4};
                const char* values[] = {"10", "30", "100", "50"};
                for (int i = 0; i < 4; ++i)
                    Type(boxes[i], QString::fromLatin1(values[i]));
                Click(w->Command3D8);
            },
            [&] { Click(f.main.Command3D3); },
            [&] {
                auto* s = Top<SnowWindow>("SNOW");
                Click(s->Command3D1);
                Type(s->SnowMap()->Text1, QStringLiteral("30"));
                Click(s->SnowMap()->Command3D1);
                Click(s->Command3D4);
                ClickRow(s->List1, 2);
                Click(s->Command3D2);
                ClickRow(s->List1, 0);
                Click(s->Command3D3);
                ClickRow(s->List1, FlatRoof);
            },
            [&] {
                Click(f.main.Command3D5);
                ClickRow(Top<LiveWindow>("LIVE")->List1, 3);
            },
            [&] {
                f.t.dialogs.inputs = {QStringLiteral("Warehouse 9")};
                QTest::mouseClick(f.main.Panel3D1, Qt::LeftButton);
            },
            [&] {
                f.t.dialogs.answers = {true};
                Click(Top<WindWindow>("WIND")->Command3D10); // Clear All
            },
        };
        for (const auto& act : actions) {
            act();
            see();
            QVERIFY2(seen.back().steps > seen[seen.size() - 2].steps,
                     qPrintable(QStringLiteral("action %1 made no step").arg(seen.size() - 1)));
        }
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Clear Wall"));

        // Back, one step at a time, to each report seen; the steps between two actions too.
        for (size_t i = seen.size() - 1; i > 0; --i) {
            while (f.main.History().Steps() > seen[i - 1].steps) {
                Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
                f.Settle();
            }
            QVERIFY2(f.Report() == seen[i - 1].report,
                     qPrintable(QStringLiteral("undo to before action %1").arg(i)));
            QCOMPARE(f.ListsOf(seen[i - 1].lists), seen[i - 1].lists);
            QCOMPARE(f.main.und->text(), seen[i - 1].undo);
        }
        QVERIFY(!f.main.und->isEnabled());
        // And forward again, with Ctrl+Y and Ctrl+Shift+Z.
        for (size_t i = 1; i < seen.size(); ++i) {
            while (f.main.History().Steps() < seen[i].steps) {
                Key(&f.main, i % 2 ? Qt::Key_Y : Qt::Key_Z,
                    i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                f.Settle();
            }
            QVERIFY2(f.Report() == seen[i].report,
                     qPrintable(QStringLiteral("redo of action %1").arg(i)));
            QCOMPARE(f.ListsOf(seen[i].lists), seen[i].lists);
        }
        QVERIFY(!f.main.rdo->isEnabled());
    }

    // The Edit menu names the step; keys in a box and in another window undo the job too.
    void stepsAreNamedAndUndoneFromAnyWindow() {
        Fixture f;
        Click(f.main.Command3D1);
        f.Settle();
        auto* s = Top<SeismicWindow>("seismic");
        Click(s->Command3D7);
        f.Settle();
        ClickRow(s->List1, 2);
        f.Settle();
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Soil Factor"));
        const float soil = f.t.state.SoilFactorS;
        QVERIFY(soil != 0);
        const QString before = s->Text1->text();
        Type(s->Text1, QStringLiteral("120"));
        f.Settle();
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Typing in Seismic Loads"));
        const size_t steps = f.main.History().Steps();
        // With the cursor in the box, Ctrl+Z undoes the job's step (the typing, as one step).
        Key(s->Text1, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.main.History().Steps(), steps - 1);
        QCOMPARE(s->Text1->text(), before);
        Key(s->List1, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.SoilFactorS, 0.0f);
        QCOMPARE(f.main.rdo->text(), QStringLiteral("&Redo Soil Factor"));
        Key(s->List1, Qt::Key_Y, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.SoilFactorS, soil);
        // A new step after an undo leaves nothing to redo.
        Key(s->List1, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        ClickRow(s->List1, 3);
        f.Settle();
        QVERIFY(!f.main.rdo->isEnabled());
    }

    // An Open is a step; a Save keeps the history; the modified mark follows undo and redo.
    void openAndSaveInTheHistory() {
        QTemporaryDir dir;
        Fixture f;
        f.t.dialogs.inputs = {QStringLiteral("First")};
        QTest::mouseClick(f.main.Panel3D1, Qt::LeftButton);
        f.Settle();
        f.t.dialogs.files = {dir.filePath(QStringLiteral("a.cdl"))};
        f.main.sav->trigger();
        QVERIFY(!f.main.JobModified());
        const size_t saved = f.main.History().Steps();
        QVERIFY(saved > 0); // Save keeps the steps
        f.t.dialogs.inputs = {QStringLiteral("Second")};
        QTest::mouseClick(f.main.Panel3D1, Qt::LeftButton);
        f.Settle();
        QVERIFY(f.main.isWindowModified());
        Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.ReportTitle, std::string("First"));
        QVERIFY(!f.main.JobModified()); // back at the saved job: the mark goes
        QVERIFY(!f.main.isWindowModified());
        Key(&f.main, Qt::Key_Y, Qt::ControlModifier);
        f.Settle();
        QVERIFY(f.main.isWindowModified());

        // Another job opened, then undone: the job before the Open is back, title and all.
        CalcState other;
        InitialiseState(other);
        other.ReportTitle = "Other job";
        const QString path = dir.filePath(QStringLiteral("b.cdl"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(WriteJob(other, {})));
        }
        QVERIFY(f.main.OpenJob(path));
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Open"));
        QCOMPARE(f.main.Panel3D1->caption(), QStringLiteral("Other job"));
        Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.ReportTitle, std::string("Second"));
        QCOMPARE(f.main.Panel3D1->caption(), QStringLiteral("Second"));
        // ... and its file with it: Save writes a.cdl, never b.cdl.
        QCOMPARE(f.main.JobPath(), dir.filePath(QStringLiteral("a.cdl")));
        QCOMPARE(f.main.windowTitle(), QStringLiteral("MAIN MENU - a.cdl[*]"));
        QVERIFY(f.main.isWindowModified()); // "Second" was never saved
        const QByteArray b = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const size_t shown = f.t.dialogs.shown.size();
        f.main.sav->trigger();
        QCOMPARE(f.t.dialogs.shown.size(), shown); // no question: the job has its file
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), b);
        QFile a(dir.filePath(QStringLiteral("a.cdl")));
        QVERIFY(a.open(QIODevice::ReadOnly));
        QVERIFY(a.readAll().contains("\"ReportTitle\": \"Second\""));
        QVERIFY(!f.main.JobModified());
        // Redo brings the opened job back with its own file.
        Key(&f.main, Qt::Key_Y, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.ReportTitle, std::string("Other job"));
        QCOMPARE(f.main.JobPath(), path);
        QCOMPARE(f.main.windowTitle(), QStringLiteral("MAIN MENU - b.cdl[*]"));
        QVERIFY(!f.main.JobModified());
    }

    // A job that was never saved, then an Open undone: Save asks for a name.
    void anOpenUndoneOverAJobWithoutAFile() {
        QTemporaryDir dir;
        Fixture f;
        f.t.dialogs.inputs = {QStringLiteral("Unsaved")};
        QTest::mouseClick(f.main.Panel3D1, Qt::LeftButton);
        f.Settle();
        CalcState other;
        InitialiseState(other);
        other.ReportTitle = "Other job";
        const QString path = dir.filePath(QStringLiteral("b.cdl"));
        const QByteArray b = QByteArray::fromStdString(WriteJob(other, {}));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(b);
        }
        QVERIFY(f.main.OpenJob(path));
        Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.ReportTitle, std::string("Unsaved"));
        QVERIFY(f.main.JobPath().isEmpty());
        QCOMPARE(f.main.windowTitle(), QStringLiteral("MAIN MENU - Untitled[*]"));
        const QString chosen = dir.filePath(QStringLiteral("unsaved.cdl"));
        f.t.dialogs.files = {chosen};
        f.main.sav->trigger();
        QCOMPARE(f.t.dialogs.shown.back().kind, QStringLiteral("file"));
        QCOMPARE(f.main.JobPath(), chosen);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), b);
    }

    // Looking is no change: showing a table in a selection list, setting the wind window up for a
    // structure type, picking a roof case to enter its angle, opening and putting away a panel.
    // None is a step, none marks the job modified; a pick is one step, undone with one Ctrl+Z.
    void lookingIsNoChange() {
        QTemporaryDir dir;
        Fixture f;
        for (PictureButton* b : {f.main.Command3D1, f.main.Command3D2, f.main.Command3D3})
            Click(b);
        f.Settle();
        f.t.dialogs.files = {dir.filePath(QStringLiteral("look.cdl"))};
        f.main.sav->trigger();
        QVERIFY(!f.main.JobModified());
        const size_t steps = f.main.History().Steps();
        auto* s = Top<SeismicWindow>("seismic");
        auto* w = Top<WindWindow>("WIND");
        auto* n = Top<SnowWindow>("SNOW");
        for (QPushButton* b : {s->Command3D2, s->Command3D3, s->Command3D4, s->Command3D7,
                               s->Command3D5, w->Command3D2, w->Command3D4, w->Command3D3,
                               n->Command3D5, n->Command3D2, n->Command3D4}) {
            Click(b);
            f.Settle();
        }
        ClickRow(w->List1, ChimneyStructure);
        ClickRow(w->List3, 1);
        Click(s->Command3D6); // the floor panel, and a floor to edit
        ClickRow(s->List3, 0);
        Click(n->Command3D3);
        ClickRow(n->List1, SlopedRoof); // the angle's entry
        f.Settle();
        QCOMPARE(f.main.History().Steps(), steps);
        QVERIFY(!f.main.JobModified());
        QVERIFY(!f.main.isWindowModified());
        Click(s->Command3D3);
        ClickRow(s->List1, 2);
        f.Settle();
        QCOMPARE(f.main.History().Steps(), steps + 1);
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Importance Factor"));
        Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.SeismicImportance, 0.0f);
        QVERIFY(!f.main.JobModified());
    }

    // In a map dialog's box, whose value is not the job's before OK, Ctrl+Z is the box's own.
    void ctrlZInAMapDialogsBoxIsTheBoxs() {
        Fixture f;
        // The seismic and wind windows first: opening each is a step of its own.
        Click(f.main.Command3D1);
        Click(f.main.Command3D2);
        Click(f.main.Command3D6);
        auto* special = Top<QWidget>("SPECIAL");
        QVERIFY(QTest::qWaitForWindowExposed(special));
        ClickRow(special->findChild<QListWidget*>(QStringLiteral("List1")), 3);
        f.Settle();
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Special Loads"));
        const CalcState picked = f.t.state;
        auto* seismic = Top<SeismicWindow>("seismic");
        Click(seismic->Command3D1);
        Click(Top<WindWindow>("WIND")->Command3D1);
        f.main.jst->trigger();
        // The zone map's Av, the wind map's speed, Job Site's site: each box's own typing.
        for (QLineEdit* box : {seismic->ZoneMap()->Text1, Top<WindWindow>("WIND")->WindMap()->Text1,
                               Top<QWidget>("JOBSITE")->findChild<QLineEdit*>("SiteBox")}) {
            QVERIFY(box);
            const QString name = box->window()->objectName();
            box->clear();
            Keys(box, QStringLiteral("0.15"));
            f.Settle();
            Key(box, Qt::Key_Z, Qt::ControlModifier);
            f.Settle();
            QVERIFY2(box->text() != QStringLiteral("0.15"), qPrintable(name)); // the box's undo
            QVERIFY2(f.t.state == picked, qPrintable(name)); // the job's pick stays
            QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Special Loads"));
            QVERIFY(!f.main.rdo->isEnabled());
            for (const auto redo : {Qt::Key_Z, Qt::Key_Y}) {
                Key(box, Qt::Key_Z, Qt::ControlModifier);
                Key(box, redo,
                    redo == Qt::Key_Z ? Qt::ControlModifier | Qt::ShiftModifier
                                      : Qt::ControlModifier);
                f.Settle();
                QCOMPARE(box->text(), QStringLiteral("0.15"));
                QVERIFY(f.t.state == picked);
            }
        }
        // In a load window's box, Ctrl+Z is the job's Undo, as before.
        Click(seismic->Command3D5);
        ClickRow(seismic->List1, 1);
        seismic->Text1->setFocus();
        Key(seismic->Text1, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.SpecialLoadFlags, CalcState{}.SpecialLoadFlags);
    }

    // A drift configuration picked and put away with Done, without a Run, is only a look: no
    // step, no change of the job.
    void theDriftPanelsLooksAreNoSteps() {
        Fixture f;
        Click(f.main.Command3D3);
        auto* n = Top<SnowWindow>("SNOW");
        f.Settle();
        QTemporaryDir dir;
        f.t.dialogs.files = {dir.filePath(QStringLiteral("drift.cdl"))};
        f.main.sav->trigger(); // saved: no mark
        QVERIFY(!f.main.JobModified());
        const size_t steps = f.main.History().Steps();
        const QString undo = f.main.und->text();
        Click(n->Command3D3);
        ClickRow(n->List1, DriftSurcharge);
        f.Settle();
        Click(n->Command3D7);
        f.Settle();
        Click(n->Command3D13);
        f.Settle();
        QCOMPARE(f.main.History().Steps(), steps);
        QCOMPARE(f.main.und->text(), undo);
        QVERIFY(!f.main.JobModified());
    }

    // Undone, the windows show the job as it was: no diagram without a type, no pick highlighted
    // or checked that the job no longer has; an open floor panel stays open, with the job's
    // floors.
    void theWindowsShowTheUndoneJob() {
        Fixture f;
        Click(f.main.Command3D2);
        auto* w = Top<WindWindow>("WIND");
        Click(w->Command3D3);
        ClickRow(w->List1, WallStructure);
        f.Settle();
        const QString walls = w->Picture1->PicturePath();
        QVERIFY(!walls.isEmpty());
        // A type whose diagram waits for its Sub Menu shows none, not the type's looked at before
        // (as the job's own type shows, set up again by an undo).
        for (const int16_t awaiting : {ArchedRoofStructure, TowerStructure}) {
            ClickRow(w->List1, awaiting);
            QVERIFY(w->Picture1->PicturePath().isEmpty());
            ClickRow(w->List1, WallStructure);
            QCOMPARE(w->Picture1->PicturePath(), walls);
        }
        Click(f.main.Command3D5);
        auto* live = Top<LiveWindow>("LIVE");
        ClickRow(live->List1, 10); // Corridors
        Click(f.main.Command3D1);
        auto* s = Top<SeismicWindow>("seismic");
        Click(s->Command3D6);
        Type(s->Text4, QStringLiteral("2"));
        Key(s->Text4, Qt::Key_Return);
        f.Settle();
        QCOMPARE(f.t.state.FloorCount, int16_t(2));
        Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.FloorCount, int16_t(0));
        QVERIFY(!s->Panel3D3->isHidden());
        // As it was before Enter: the count typed, no floors.
        QCOMPARE(s->Text4->text(), QStringLiteral("2"));
        QCOMPARE(s->List3->count(), 1);
        while (f.main.und->isEnabled()) {
            Key(&f.main, Qt::Key_Z, Qt::ControlModifier);
            f.Settle();
        }
        QCOMPARE(f.t.state.UniformLiveFlags[10], int16_t(0));
        QCOMPARE(CheckedRows(live->List1), QList<int>{});
        QVERIFY(!AnyRowHighlighted(live->List1));
        QCOMPARE(w->StructureType(), int16_t(0));
        QVERIFY(w->Picture1->PicturePath().isEmpty());
    }

    // A pasted floor table is one step, undone whole.
    void aPasteIsOneStep() {
        Fixture f;
        Click(f.main.Command3D1);
        f.Settle();
        auto* s = Top<SeismicWindow>("seismic");
        Click(s->Command3D6);
        f.Settle();
        const auto before = f.Report();
        const size_t steps = f.main.History().Steps();
        QGuiApplication::clipboard()->setText(QStringLiteral("1000\t10\n2000\t20\n"));
        s->List3->setFocus();
        Key(s->List3, Qt::Key_V, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.FloorCount, int16_t(2));
        QCOMPARE(f.main.History().Steps(), steps + 1);
        QCOMPARE(f.main.und->text(), QStringLiteral("&Undo Floors"));
        Key(s->List3, Qt::Key_Z, Qt::ControlModifier);
        f.Settle();
        QCOMPARE(f.t.state.FloorCount, int16_t(0));
        QVERIFY(f.Report() == before);
        QCOMPARE(Rows(s->List3), QStringList{QString()});
    }
};

CORVANE_UI_TEST_MAIN(UndoTest)
#include "undo_test.moc"
