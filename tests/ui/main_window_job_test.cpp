// Jobs through the main window: Save, Save As and Open with the windows' own values, the
// modified mark, the question on closing, refused files and failed writes, and the refresh of
// every window after an Open.

#include "ui_test.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/snow/snow_calc.h"
#include "core/state/job_file.h"
#include "core/state/numbers.h"
#include "core/wind/wind_calc.h"
#include "print/report_printer.h"
#include "ui/occupancy/live_window.h"
#include "ui/platform/list_box.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace corvane;

namespace {

// A file that is missing or cannot be opened reads as no bytes, just as an empty file does. Where
// a test leans on the bytes being real, as modifiedMarkAndTheBackup does, it checks first that
// they are not empty.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly empties a file that already exists, so the bytes replace the old content. A failed
// QVERIFY leaves this function only; the calling test runs on with the failure recorded. The QFile
// closes as it goes out of scope, so the content is in place when Write returns.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A job made through the windows: a seismic calculation, a wall, a flat roof, live loads and
// the header.
struct WindowJob {
    // Declared before main, which is built from t.app. Members are destroyed in reverse order, so
    // the window goes while the state and the scripted dialogs it uses still exist.
    TestApp t;
    MainWindow main{t.app};
    WindowJob() {
        main.show();
        // The scripted answers are taken in order, one for each prompt: the first goes to the
        // Report Title item, the second to the Engineer item. Swapping the two triggers below
        // would swap the header texts.
        t.dialogs.inputs = {QStringLiteral("Warehouse 3"), QStringLiteral("J. Smith")};
        main.tit->trigger();
        main.eng->trigger();

        // A load window is looked up after the click that opens it, because Top finds only windows
        // that exist.
        Click(main.Command3D1);
        auto* seismic = Top<SeismicWindow>("seismic");
        Click(seismic->Command3D1);
        Click(seismic->ZoneMap()->Command3D5);
        Click(seismic->ZoneMap()->Command3D6);
        // The first entry spells out std::pair so that the list has an element type; the braced
        // entries after it take the same type. List1 serves several buttons in turn, so the button
        // has to be clicked before the row is picked.
        for (auto [button, row] : {std::pair{seismic->Command3D3, 1},
                                   {seismic->Command3D4, 10},
                                   {seismic->Command3D7, 1}}) {
            Click(button);
            ClickRow(seismic->List1, row);
        }
        Click(seismic->Command3D5);
        ClickRow(seismic->List1, 1);
        Type(seismic->Text1, QStringLiteral("100"));
        Type(seismic->Text2, QStringLiteral("100"));
        Type(seismic->Text3, QStringLiteral("100"));
        Click(seismic->Command3D9);
        Type(seismic->Text4, QStringLiteral("2"));
        Click(seismic->Command3D14);
        // The rows of List3 are entered one at a time: pick the row, fill the boxes, then
        // Command3D12. Row 1 fills Text5 and Text6, row 2 fills Text5 alone.
        ClickRow(seismic->List3, 1);
        Type(seismic->Text5, QStringLiteral("1000"));
        Type(seismic->Text6, QStringLiteral("10"));
        Click(seismic->Command3D12);
        ClickRow(seismic->List3, 2);
        Type(seismic->Text5, QStringLiteral("1000"));
        Click(seismic->Command3D12);
        Click(seismic->Command3D10);

        Click(main.Command3D2);
        auto* wind = Top<WindWindow>("WIND");
        Click(wind->Command3D1);
        Click(wind->WindMap()->Command3D3);
        Click(wind->WindMap()->Command3D6);
        for (auto [button, row] : {std::pair{wind->Command3D4, 1}, {wind->Command3D2, 1}}) {
            Click(button);
            ClickRow(wind->List1, row);
        }
        Click(wind->Command3D3);
        // The structure constant doubles as the row number in List1, and row 2 of List3 becomes
        // the sub-option. saveAndOpenShowTheJobInEveryWindow expects StructureType() and
        // SubOption() to give the same two numbers back after an Open.
        ClickRow(wind->List1, TowerStructure);
        ClickRow(wind->List3, 2);
        Click(wind->Command3D6); // round members
        Type(wind->Text1, QStringLiteral("40"));
        Type(wind->Text2, QStringLiteral("100"));
        Type(wind->Text3, QStringLiteral("30"));
        Click(wind->Command3D8);

        Click(main.Command3D3);
        auto* snow = Top<SnowWindow>("SNOW");
        Click(snow->Command3D1);
        Type(snow->SnowMap()->Text1, QStringLiteral("30"));
        Click(snow->SnowMap()->Command3D1);
        for (auto [button, row] :
             {std::pair{snow->Command3D4, 2}, {snow->Command3D2, 0}, {snow->Command3D3, 1}}) {
            Click(button);
            ClickRow(snow->List1, row);
        }
        snow->Check3D1->setChecked(true);

        Click(main.Command3D5);
        auto* live = Top<LiveWindow>("LIVE");
        ClickRow(live->List1, 3);
        // The Special section stays out of this job, so that saveAndOpenShowTheJobInEveryWindow
        // can check the item beforehand and see Open uncheck it.
        main.speci->setChecked(false);
        // Messages() leaves out the two header prompts answered above, so an empty list here means
        // that no entry raised a message box. Tests that compare Messages() later start from this
        // empty list.
        QVERIFY(t.dialogs.Messages().isEmpty());
    }
};

// What the main window and every load window show of the job, and the Edit menu's steps: the
// lists, the boxes, the choices, the check items, the header, the modified mark.
QStringList Seen(const MainWindow& main) {
    // An entry reads window.object=value, so a failed comparison names the widget that differs. A
    // window that does not exist gives the single entry "not made", which
    // aJobOpenedAtStartIsTheJobTheMenuOpens filters for.
    QStringList seen;
    for (const char* name : {"seismic", "WIND", "SNOW", "impact", "LIVE", "SPECIAL"}) {
        const QString window = QString::fromLatin1(name) + QLatin1Char('.');
        const QWidget* w = Top<QWidget>(name);
        if (!w) {
            seen << window + QStringLiteral("not made");
            continue;
        }
        // findChildren searches the whole tree below the window and returns the widgets in the
        // order of that tree. Two windows built the same way therefore give lists that can be
        // compared entry by entry.
        for (const QListWidget* list : w->findChildren<QListWidget*>())
            seen << window + list->objectName() + QLatin1Char('=') + Rows(list).join('|');
        for (const QLineEdit* box : w->findChildren<QLineEdit*>())
            seen << window + box->objectName() + QLatin1Char('=') + box->text();
        // Plain push buttons have no lasting state to compare, so buttons that are not checkable
        // are left out.
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isCheckable())
                seen << window + b->objectName() + (b->isChecked() ? "=on" : "=off");
        // isHidden tells whether the panel itself was hidden. isVisible would be false for every
        // panel of a window that is loaded but not shown, which is how Open leaves the load
        // windows.
        for (const Panel3D* p : w->findChildren<Panel3D*>())
            seen << window + p->objectName() + (p->isHidden() ? " hidden" : " shown");
    }
    for (const QAction* item : main.rc->actions())
        seen << item->objectName() + (item->isChecked() ? "=on" : "=off");
    for (const Panel3D* p : {main.Panel3D1, main.Panel3D2, main.Panel3D3})
        seen << p->caption();
    // The text and the enabled state of Undo and Redo are part of the comparison, so two runs
    // match only if their undo steps stand at the same place too.
    for (const QAction* a : {main.und, main.rdo})
        seen << a->text() + (a->isEnabled() ? "" : " (disabled)");
    seen << (main.JobModified() ? "modified" : "as saved");
    return seen;
}

// The rows of the named lists are joined into one flat list, in the order the names are given,
// with no mark between the lists. The size of the result is therefore a count of rows, not of
// lists. The window has to exist and hold each name.
QStringList Lists(const char* window, std::initializer_list<const char*> lists) {
    QStringList out;
    QWidget* w = Top<QWidget>(window);
    for (const char* name : lists)
        out << Rows(w->findChild<QListWidget*>(QString::fromLatin1(name)));
    return out;
}

} // namespace

class MainWindowJobTest : public QObject {
    Q_OBJECT

private slots:
    void saveAndOpenShowTheJobInEveryWindow() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("warehouse.cdl"));
        CalcState saved;
        QStringList seismicLists, windLists, snowLists, liveLists, windBoxes;
        {
            // The job lives in this block alone. What the second main window is compared with, the
            // state and the rows and boxes on show, is copied out before the block ends and the
            // windows are gone.
            WindowJob job;
            job.t.dialogs.files = {dir.filePath(QStringLiteral("warehouse"))}; // .cdl added
            job.main.sav->trigger(); // no file yet: Save asks where
            QVERIFY(job.t.dialogs.Messages().isEmpty());
            QCOMPARE(job.main.JobPath(), path);
            QCOMPARE(job.main.windowTitle(), QStringLiteral("MAIN MENU - warehouse.cdl[*]"));
            QVERIFY(!job.main.isWindowModified());
            saved = job.t.state;
            seismicLists = Lists("seismic", {"List2", "List3", "List4"});
            windLists = Lists("WIND", {"List2"});
            snowLists = Lists("SNOW", {"List2"});
            liveLists = Lists("LIVE", {"List2"});
            auto* wind = Top<WindWindow>("WIND");
            windBoxes = QStringList{wind->Text1->text(), wind->Text2->text(), wind->Text3->text(),
                                    wind->Panel3D3->caption(), wind->Panel3D8->caption()};
            // Guards the comparisons further down: two empty lists would be equal too, and the
            // test would then pass without showing that Open fills the windows.
            QVERIFY(!seismicLists.isEmpty() && windLists.size() > 3);
        }

        TestApp t;
        MainWindow main(t.app);
        main.show();
        main.speci->setChecked(true); // checked before: the job unchecks it
        QVERIFY(main.OpenJob(path));
        QVERIFY(t.dialogs.Messages().isEmpty());
        // Compares the whole state, results as well as inputs, so a field that the file does not
        // carry across shows up here even if no window displays it.
        QVERIFY(t.state == saved);
        QVERIFY(main.sei->isChecked() && main.wnd->isChecked() && main.sno->isChecked() &&
                main.liv->isChecked());
        QVERIFY(!main.speci->isChecked() && !main.impu->isChecked());
        QCOMPARE(main.Panel3D1->caption(), QStringLiteral("Warehouse 3"));
        QCOMPARE(main.Panel3D2->caption(), QStringLiteral("J. Smith"));
        QCOMPARE(main.windowTitle(), QStringLiteral("MAIN MENU - warehouse.cdl[*]"));
        QVERIFY(!main.JobModified());
        // Every load window is loaded, not shown, with its lists and boxes as they were left.
        for (const char* name : {"seismic", "WIND", "SNOW", "impact", "LIVE", "SPECIAL"}) {
            QWidget* w = Top<QWidget>(name);
            QVERIFY2(w && !w->isVisible(), name);
        }
        QCOMPARE(Lists("seismic", {"List2", "List3", "List4"}), seismicLists);
        QCOMPARE(Lists("WIND", {"List2"}), windLists);
        QCOMPARE(Lists("SNOW", {"List2"}), snowLists);
        QCOMPARE(Lists("LIVE", {"List2"}), liveLists);
        auto* wind = Top<WindWindow>("WIND");
        // The outer parentheses keep the commas of the braced list from being read as separators
        // between the macro's arguments.
        QCOMPARE((QStringList{wind->Text1->text(), wind->Text2->text(), wind->Text3->text(),
                              wind->Panel3D3->caption(), wind->Panel3D8->caption()}),
                 windBoxes);
        QCOMPARE(wind->StructureType(), int16_t(TowerStructure));
        QCOMPARE(wind->SubOption(), int16_t(2));
        QVERIFY(wind->Command3D6->isChecked()); // round members, as the job left them
        QVERIFY(Top<SnowWindow>("SNOW")->Check3D1->isChecked());
    }

    // A job edited by hand: Open works its loads out again, says so once, and the job counts as
    // modified; the job as the program wrote it opens without a word and saves byte for byte.
    void storedLoadsFollowTheInputsAtOpen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.cdl"));
        QString v;
        {
            WindowJob job;
            job.t.dialogs.files = {path};
            job.main.sas->trigger();
            // The shear is taken with two decimals, the form in which both the message and the
            // List4 row print it, and while the job that holds it still exists.
            v = QString::fromStdString(Format(job.t.state.BaseShearWidth, "0.00"));
        }
        const QByteArray written = Read(path);
        {
            TestApp t;
            MainWindow main(t.app);
            main.show();
            QVERIFY(main.OpenJob(path));
            QVERIFY(t.dialogs.Messages().isEmpty());
            QVERIFY(!main.JobModified());
            // Save writes to the path OpenJob remembered, so no file answer is queued. Equal bytes
            // mean that reading a job and writing it again loses and reorders nothing.
            main.sav->trigger();
            QCOMPARE(Read(path), written);
        }
        QByteArray edited = written;
        // Matches from the key to the next comma, which holds for a plain number followed by
        // another key. The replacement brings its own comma, so the text stays valid JSON with a
        // single value changed.
        const QRegularExpression shear(QStringLiteral("\"BaseShearWidth\": [^,]*,"));
        edited.replace(shear.match(QString::fromUtf8(written)).captured().toUtf8(),
                       "\"BaseShearWidth\": 1.0,");
        // Without this, an edit that found nothing to replace would leave the file as it was, and
        // the message expected below would have no cause.
        QVERIFY(edited != written);
        Write(path, edited);
        TestApp t;
        MainWindow main(t.app);
        main.show();
        QVERIFY(main.OpenJob(path));
        // One stored load was altered, so the message names one: the 1.00 put in by hand against
        // the value v that the first calculation gave.
        QCOMPARE(t.dialogs.Messages(),
                 QStringList{QStringLiteral("The loads stored with the job are not what its inputs "
                                            "give; they were worked out again:\nTotal base shear, "
                                            "width: 1.00 lbs stored, %1 lbs from the inputs")
                                 .arg(v)});
        QVERIFY(main.JobModified());
        QVERIFY(main.isWindowModified());
        QVERIFY(
            Lists("seismic", {"List4"})
                .contains(
                    QStringLiteral("Total Base Shear Force, in the width dir. = %1 lbs").arg(v)));
        QCOMPARE(QString::fromStdString(Format(t.state.BaseShearWidth, "0.00")), v);
        main.sav->trigger(); // the loads as the inputs give them
        // The inputs were not touched, so the loads worked out at Open equal those first saved and
        // the file returns to its first bytes. The 1.0 leaves no trace.
        QCOMPARE(Read(path), written);
        QVERIFY(!main.JobModified());
    }

    // A load whose inputs the job holds but that they cannot give is said once on Open, with the
    // reason its window gives; the job is as its file holds it, not modified.
    void aLoadTheInputsCannotGiveIsSaidOnOpen() {
        QTemporaryDir dir;
        CalcState s;
        InitialiseState(s);
        s.GroundSnowLoad = 30;
        s.SnowExposure = 0.7f;
        s.SnowImportance = 1;
        s.DriftCase = 1;
        QVERIFY(!RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);
        s.GroundSnowLoad = 1e-40f;
        SnowInputsChanged(s); // as the snow window leaves it: the drift cleared
        const QString path = dir.filePath(QStringLiteral("drift.cdl"));
        Write(path, QByteArray::fromStdString(WriteJob(s, {})));
        TestApp t;
        MainWindow main(t.app);
        QVERIFY(main.OpenJob(path));
        QCOMPARE(t.dialogs.Messages(),
                 QStringList{QStringLiteral(
                     "Surcharge due to Drifts & Sliding snow could not be worked out from the "
                     "job's inputs: The ground snow load is so small that the balanced snow depth "
                     "hb is 0 ft: there is no snow to drift. Check the ground snow load.")});
        QVERIFY(!main.JobModified());
    }

    // A job its owner made read-only: Save asks first; No keeps the file as it is.
    void aReadOnlyJobIsNotReplacedWithoutAsking() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hall.cdl"));
        WindowJob job;
        job.t.dialogs.files = {path};
        job.main.sas->trigger();
        const QByteArray first = Read(path);
        // 0444 takes write permission from the owner too, which is what makes Save ask. encodeName
        // gives the path in the bytes the file system uses, as the system call needs.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        job.t.dialogs.inputs = {QStringLiteral("Hall B")};
        job.main.tit->trigger();
        QVERIFY(job.main.JobModified());
        // The answer is queued before the Save that asks. After No the file keeps its bytes and
        // the job stays modified, so the same Save can be tried again below with Yes.
        job.t.dialogs.answers = {false};
        job.main.sav->trigger();
        QCOMPARE(job.t.dialogs.shown.back().kind, QStringLiteral("question"));
        QCOMPARE(job.t.dialogs.shown.back().text,
                 QStringLiteral("hall.cdl is read-only. Save over it anyway?"));
        QCOMPARE(Read(path), first);
        QVERIFY(job.main.JobModified());
        job.t.dialogs.answers = {true};
        job.main.sav->trigger();
        QVERIFY(Read(path).contains("\"ReportTitle\": \"Hall B\""));
        QVERIFY(!job.main.JobModified());
        // The word struct is needed because stat is also the name of the function called on the
        // next line.
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        // The mask drops the file type bits of st_mode and leaves the nine permission bits. 0444
        // after a successful save means that the rewritten file got the old permissions back.
        QCOMPARE(st.st_mode & 0777, 0444u); // still the owner's choice
    }

    // The first save replaces nothing and so leaves no backup. The second puts the earlier bytes
    // in job.cdl~ and the new ones in job.cdl, which is why the first bytes are kept for
    // comparison.
    void modifiedMarkAndTheBackup() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.cdl"));
        WindowJob job;
        job.t.dialogs.files = {path};
        job.main.sas->trigger();
        const QByteArray first = Read(path);
        QVERIFY(!first.isEmpty());
        QVERIFY(!QFile::exists(path + QLatin1Char('~')));

        // A change through a window marks the job modified in the caption.
        auto* seismic = Top<SeismicWindow>("seismic");
        Click(seismic->Command3D4);
        ClickRow(seismic->List1, 16);
        // QTRY_VERIFY runs the event loop until the mark appears, so the caption may follow the
        // click a little later rather than within it.
        QTRY_VERIFY(job.main.isWindowModified());
        job.main.sav->trigger(); // saved to the same file, without asking
        // The last dialog on record is still the one from Save As, so the second save asked for
        // neither a name nor a confirmation.
        QCOMPARE(job.t.dialogs.shown.back().kind, QStringLiteral("file")); // only the first
        QVERIFY(!job.main.isWindowModified());
        QCOMPARE(Read(path + QLatin1Char('~')), first);
        QVERIFY(Read(path) != first);
        // Picking the same value again changes nothing.
        ClickRow(seismic->List1, 16);
        // Gives the event loop a turn, so that a mark set after the click would have arrived
        // before it is checked.
        QTest::qWait(1);
        QVERIFY(!job.main.JobModified());
    }

    void closingAsksForUnsavedChanges() {
        WindowJob job;
        QVERIFY(job.main.JobModified());
        job.t.dialogs.saveChoices = {Dialogs::SaveChoice::Cancel};
        QVERIFY(!job.main.close());
        QVERIFY(job.main.isVisible());
        QCOMPARE(job.t.dialogs.shown.back().text,
                 QStringLiteral("The changes to this job have not been saved. Save them?"));
        // Save, then the save dialog cancelled: still open.
        job.t.dialogs.saveChoices = {Dialogs::SaveChoice::Save};
        QVERIFY(!job.main.close());
        job.t.dialogs.saveChoices = {Dialogs::SaveChoice::Discard};
        QVERIFY(job.main.close());

        // A fresh job closes without a question. Opening a load window checks its section, a
        // change; the window itself, fresh, is none; a typed box is one.
        TestApp t;
        MainWindow fresh(t.app);
        fresh.show();
        Click(fresh.Command3D1);
        Click(fresh.Command3D2);
        QVERIFY(fresh.JobModified());
        fresh.sei->setChecked(false);
        fresh.wnd->setChecked(false);
        QVERIFY(!fresh.JobModified());
        Type(Top<WindWindow>("WIND")->Text1, QStringLiteral("12"));
        QVERIFY(fresh.JobModified());
        // Undone back to the fresh job, it is as it was.
        while (fresh.und->isEnabled())
            fresh.und->trigger();
        QVERIFY(!fresh.JobModified());
        QVERIFY(fresh.close());
        QVERIFY(t.dialogs.shown.empty());
    }

    void brokenFilesAreRefusedAndTheJobStays() {
        QTemporaryDir dir;
        WindowJob job;
        const CalcState before = job.t.state;
        const QStringList lists = Lists("seismic", {"List2", "List4"});
        struct Row {
            const char* name;
            QByteArray bytes; // empty name: no file at all
            QString reason;
            const char* shown = nullptr; // the name as the message shows it, where it differs
        } rows[] = {
            {"notes.cdl", "MAIN MENU\n",
             "it is not a job file: the text is not valid JSON (at byte 1)"},
            // A name's controls are escaped: it can neither reorder the message nor break it.
            {"evil\u202Eldc.txt", "MAIN MENU\n",
             "it is not a job file: the text is not valid JSON (at byte 1)", "evil\\u202Eldc.txt"},
            {"two\nlines.cdl", {}, SystemReason(ENOENT), "two\\u000Alines.cdl"},
            {"newer.cdl", R"({"format": "corvane-loads-job", "version": 7})",
             "it was written by a newer version of the program (job version 7; this program "
             "reads version 1)"},
            {"missing.cdl", {}, SystemReason(ENOENT)},
            {"beyond.cdl", "[1E5555", "a number in it is too large for the program (at byte 7)"},
            {"huge.cdl", QByteArray(17 * 1024 * 1024, ' '),
             "it is larger than 16 MB, far more than a job holds"},
            {"title.cdl",
             QString::fromStdString(WriteJob(job.t.state, {}))
                 .replace(QRegularExpression(QStringLiteral("\"ReportTitle\": \"[^\"]*\"")),
                          QStringLiteral("\"ReportTitle\": \"") + QString(40000, QLatin1Char('T')) +
                              QStringLiteral("\""))
                 .toUtf8(),
             "ReportTitle is longer than the 32767 characters the program keeps of a text"},
            {"markup.cdl",
             QString::fromStdString(WriteJob(job.t.state, {}))
                 .replace(QRegularExpression(QStringLiteral("\"UseGroup\": \"[^\"]*\"")),
                          QStringLiteral("\"UseGroup\": \"<h1>Big</h1><a href='http://x'>go</a>") +
                              QString(100, QLatin1Char('A')) + QStringLiteral("\""))
                 .toUtf8(),
             "UseGroup \"<h1>Big</h1><a href='http://x'>go</a>" + QString(43, QLatin1Char('A')) +
                 "...\" is not a use group of the code"},
            {"fifo.cdl", {}, "it is not a regular file but a FIFO"},
        };
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.cdl"))).constData(),
                         0600) == 0);
        for (const Row& r : rows) {
            const QString path = dir.filePath(QString::fromUtf8(r.name));
            if (!r.bytes.isEmpty()) Write(path, r.bytes);
            job.t.dialogs.shown.clear();
            QVERIFY(!job.main.OpenJob(path));
            QCOMPARE(
                job.t.dialogs.Messages(),
                QStringList{QStringLiteral("The job %1 could not be opened: %2.")
                                .arg(dir.filePath(QString::fromUtf8(r.shown ? r.shown : r.name)),
                                     r.reason)});
            QVERIFY(job.t.state == before);
            QCOMPARE(Lists("seismic", {"List2", "List4"}), lists);
            QVERIFY(job.main.JobPath().isEmpty());
        }
        // A job that opens under such a name shows it escaped in the caption and on the page.
        const QString evil = dir.filePath(QStringLiteral("evil\u202Eldc.cdl"));
        Write(evil, QByteArray::fromStdString(WriteJob(job.t.state, {})));
        QVERIFY(job.main.OpenJob(evil));
        QCOMPARE(job.main.windowTitle(), QStringLiteral("MAIN MENU - evil\\u202Eldc.cdl[*]"));
        QVERIFY(
            PageFooter(evil, QDate(2027, 1, 4)).contains(QStringLiteral(" evil\\u202Eldc.cdl ")));
    }

    void aFailedWriteLeavesTheFilesAndTheMark() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hall.cdl"));
        WindowJob job;
        job.t.dialogs.files = {path};
        job.main.sas->trigger();
        QVERIFY(job.t.dialogs.Messages().isEmpty());
        // Puts known bytes where the backup goes. A save that replaced the backup before the new
        // file was written whole would lose them, and the comparison below would fail.
        Write(path + QLatin1Char('~'), "the backup");
        const QByteArray saved = Read(path);
        job.t.dialogs.inputs = {QStringLiteral("Warehouse 4")};
        job.main.tit->trigger();
        {
            // A disk that takes no more than 100 bytes of a file, as a full one would.
            const FileSizeLimit full(100);
            // The limit ends with this block, so it covers the save alone. EFBIG, expected in the
            // message, is the error a write past a file size limit gives.
            job.main.sav->trigger();
        }
        QCOMPARE(job.t.dialogs.Messages(),
                 QStringList{QStringLiteral("The job could not be saved to %1: %2")
                                 .arg(QDir::toNativeSeparators(path), SystemReason(EFBIG))});
        QCOMPARE(Read(path), saved);
        QCOMPARE(Read(path + QLatin1Char('~')), QByteArray("the backup"));
        QVERIFY(job.main.JobModified());
        QVERIFY(job.main.isWindowModified());
        // The two files are the job and its backup. Hidden files are counted as well, so a
        // temporary file with a leading dot would be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no litter
    }

    // The drift configuration picked when the job was saved comes back with it: its panel,
    // its boxes, and its values where its drift was run.
    void theDriftConfigurationComesBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drift.cdl"));
        {
            WindowJob job;
            auto* snow = Top<SnowWindow>("SNOW");
            Click(snow->Command3D3);
            // The constant serves as the row in List1. The adjacent roof button then selects the
            // configuration that the state keeps as DriftCase 2.
            ClickRow(snow->List1, DriftSurcharge);
            Click(snow->Command3D8); // adjacent roof
            Type(snow->Text6, QStringLiteral("100"));
            Type(snow->Text4, QStringLiteral("6"));
            Type(snow->Text5, QStringLiteral("10"));
            Click(snow->Command3D11);
            QCOMPARE(job.t.state.DriftCase, int16_t(2));
            job.t.dialogs.files = {path};
            job.main.sas->trigger();
            QVERIFY(job.t.dialogs.Messages().isEmpty());
        }
        TestApp t;
        MainWindow main(t.app);
        QVERIFY(main.OpenJob(path));
        QCOMPARE(t.state.DriftCase, int16_t(2));
        auto* snow = Top<SnowWindow>("SNOW");
        // The main window is not shown in the second half and Open leaves the load windows
        // unshown, so the test asks isHidden; isVisible would be false whatever the panel's own
        // setting.
        QVERIFY(!snow->Panel3D3->isHidden());
        QVERIFY(!snow->Text5->isHidden()); // S: the adjacent roof's own box
        QCOMPARE(snow->Label18->text(),
                 QString::fromStdString(Format(t.state.DriftHeight, "0.00")));
        QVERIFY(!snow->Label18->text().isEmpty());
    }

    void aJobWithNoSectionsUnchecksEveryItem() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.cdl"));
        CalcState s;
        // WriteJob writes the state it is given, so the starting values are set first. No section
        // is switched on, which is the case this test is for.
        InitialiseState(s);
        Write(path, QByteArray::fromStdString(WriteJob(s, {})));
        TestApp t;
        MainWindow main(t.app);
        // A title is typed and every section checked before the Open. On a fresh window the checks
        // below would pass even if Open left the items and captions alone.
        t.dialogs.inputs = {QStringLiteral("Old title")};
        main.tit->trigger();
        for (QAction* item : main.rc->actions())
            item->setChecked(true);
        QVERIFY(main.OpenJob(path));
        for (QAction* item : main.rc->actions())
            QVERIFY2(!item->isChecked(), qPrintable(item->objectName()));
        for (Panel3D* p : {main.Panel3D1, main.Panel3D2, main.Panel3D3})
            QVERIFY(p->caption().isEmpty());
    }

    // A job named on the command line is shown before its load windows are made: the program
    // starts as it would with no job, and the windows get the job's values once the main window
    // has been painted. Opened so, the job shows and saves as opened from the menu; saved before
    // any window is made, it is written as its file held it. It is the history's first state:
    // nothing before it to undo, and a change after it is undone back to it.
    void aJobOpenedAtStartIsTheJobTheMenuOpens() {
        QTemporaryDir dir;
        const QString menu = dir.filePath(QStringLiteral("menu.cdl"));
        const QString start = dir.filePath(QStringLiteral("start.cdl"));
        {
            WindowJob job;
            job.t.dialogs.files = {menu};
            job.main.sas->trigger();
            QVERIFY(job.t.dialogs.Messages().isEmpty());
        }
        const QByteArray written = Read(menu);
        Write(start, written);
        CalcState opened;
        QList<QStringList> seen;
        {
            TestApp t;
            MainWindow main(t.app);
            main.show();
            QVERIFY(main.OpenJob(menu));
            opened = t.state;
            seen << Seen(main);
            QVERIFY(t.dialogs.Messages().isEmpty());
        }
        QCOMPARE(seen[0].filter(QStringLiteral("not made")), QStringList());

        // Saved before a load window is made.
        {
            auto program = StartProgram(*qApp, {start});
            for (const char* name : {"seismic", "WIND", "SNOW", "impact", "LIVE", "SPECIAL"})
                QVERIFY2(!Top<QWidget>(name), name);
            QVERIFY(program->state == opened);
            QVERIFY(!program->main->JobModified());
            program->main->sav->trigger();
            QCOMPARE(Read(start), written);
            QVERIFY(!program->main->JobModified());
        }

        // Nothing to undo before a load window is made.
        {
            auto program = StartProgram(*qApp, {start});
            MainWindow& main = *program->main;
            QVERIFY(!main.und->isEnabled());
            QCOMPARE(Caption(main.und), QStringLiteral("Undo"));
            main.und->trigger();
            QVERIFY(program->state == opened);
        }

        // The windows made once the main window is painted, then undone and redone.
        auto program = StartProgram(*qApp, {start});
        MainWindow& main = *program->main;
        QTRY_VERIFY(Top<QWidget>("seismic"));
        QVERIFY(program->state == opened);
        // As the menu's Open shows it, but for the Edit menu: no Open to undo.
        auto withoutEdit = [](QStringList lines) {
            lines.removeIf([](const QString& l) {
                return l.startsWith(QLatin1String("&Undo")) || l.startsWith(QLatin1String("&Redo"));
            });
            return lines;
        };
        QCOMPARE(withoutEdit(Seen(main)), withoutEdit(seen[0]));
        for (const char* name : {"seismic", "WIND", "SNOW", "impact", "LIVE", "SPECIAL"})
            QVERIFY2(!Top<QWidget>(name)->isVisible(), name);
        QVERIFY(!main.und->isEnabled());
        QVERIFY(!main.JobModified());
        main.sei->trigger();       // a change, undone back to the job as opened
        Key(&main, Qt::Key_Shift); // input, which makes the change a step
        QCOMPARE(Caption(main.und), QStringLiteral("Undo Report Contents"));
        main.und->trigger();
        QVERIFY(program->state == opened);
        QVERIFY(!main.und->isEnabled());
        QVERIFY(!main.JobModified());
        main.sav->trigger();
        QCOMPARE(Read(start), written);
    }

    // New asks before it drops changes and gives a fresh, untitled job that an undo takes back;
    // a job never saved shows its changes as a saved one does; Open Recent lists the last jobs
    // opened or saved, newest first, and one no longer there is said and taken off; the job's
    // keys work from a load window as from the main window.
    void newOpenRecentAndTheJobsKeys() {
        QSettings().remove(QStringLiteral("recentJobs")); // the jobs of the tests before
        QTemporaryDir dir;
        TestApp t;
        MainWindow main(t.app);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.windowTitle(), QStringLiteral("MAIN MENU - Untitled[*]"));
        QVERIFY(!main.isWindowModified());
        t.dialogs.inputs = {QStringLiteral("Untitled job")};
        main.tit->trigger();
        Key(&main, Qt::Key_Shift);
        QVERIFY(main.isWindowModified());

        t.dialogs.saveChoices = {Dialogs::SaveChoice::Cancel};
        main.nw->trigger();
        QCOMPARE(t.state.ReportTitle, std::string("Untitled job")); // kept: the question cancelled
        t.dialogs.saveChoices = {Dialogs::SaveChoice::Discard};
        Key(&main, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(t.state.ReportTitle, std::string());
        QVERIFY(!main.isWindowModified());
        QCOMPARE(Caption(main.und), QStringLiteral("Undo New"));
        main.und->trigger();
        QCOMPARE(t.state.ReportTitle, std::string("Untitled job"));

        // The keys of the job from a load window, as the window system gives them to it.
        Click(main.Command3D2);
        auto* wind = Top<WindWindow>("WIND");
        Activate(wind);
        const QString a = dir.filePath(QStringLiteral("a.cdl")), b = dir.filePath("b.cdl");
        t.dialogs.files = {a};
        Key(wind, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(a));
        QCOMPARE(main.JobPath(), a);
        t.dialogs.files = {b};
        Key(wind, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFileInfo::exists(b));
        t.dialogs.files = {a};
        Key(wind, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(main.JobPath(), a);
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("report.pdf"));
        Key(wind, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFileInfo(t.dialogs.pdfFile).size() > 0);

        // Newest first; gone, said once and taken off.
        emit main.rcn->aboutToShow();
        QStringList items;
        for (QAction* r : main.rcn->actions())
            items << Caption(r);
        QCOMPARE(items, (QStringList{QStringLiteral("1 a.cdl"), QStringLiteral("2 b.cdl")}));
        QVERIFY(QFile::remove(b));
        main.rcn->actions().at(1)->trigger();
        QCOMPARE(t.dialogs.Messages().size(), 1);
        QVERIFY(t.dialogs.Messages().back().contains(QStringLiteral("no longer there")));
        emit main.rcn->aboutToShow();
        QCOMPARE(main.rcn->actions().size(), 1);
        QCOMPARE(main.JobPath(), a);
    }

    void aJobNamedOnTheCommandLineOpensAtStart() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("start.cdl"));
        CalcState s;
        InitialiseState(s);
        s.ReportTitle = "From the file manager";
        // Element 3 is the Snow section; the elements 1 to 6 follow the order of the Report
        // Contents menu. The sno item checked below comes from this 1.
        s.ReportContents[3] = 1;
        Write(path, QByteArray::fromStdString(WriteJob(s, {})));
        auto program = StartProgram(*qApp, {path});
        QCOMPARE(program->state.ReportTitle, std::string("From the file manager"));
        QVERIFY(program->main->sno->isChecked());
        QCOMPARE(program->main->windowTitle(), QStringLiteral("MAIN MENU - start.cdl[*]"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output is included after it; without
// that the class would lack its meta-object and the program would not link.
CORVANE_UI_TEST_MAIN(MainWindowJobTest)
#include "main_window_job_test.moc"
