/*
 * Looks up a typed site, shows the seismic zone, wind speed and snow load proposed for it, and
 * stores them in the job on OK. SiteButton_Click fills proposals_ and remembers the text in
 * lookedUp_; OkButton_Click goes on to store only while that text is still in the box. It works on
 * a copy of the job's state and assigns it back at the end, so a refused value leaves the job as
 * it was. The Stored signal goes out after that.
 */
#include "app/job_site_dialog.h"

#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/calc_state.h"
#include "core/state/numbers.h"
#include "core/state/outcome.h"
#include "core/wind/wind_calc.h"
#include "ui/platform/app_context.h"
#include "ui/platform/controls.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/site_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

// The index q ties this array to Captions, to the label and keep box arrays and to proposals_, so
// a new order here needs the same order in Captions.
constexpr SiteQuantity Quantities[] = {SiteQuantity::Zone, SiteQuantity::Wind, SiteQuantity::Snow};
const char* const Captions[] = {"Seismic zone:", "Basic wind speed:", "Ground snow load:"};

// The job's value of a quantity, as the site lookup writes one ("2", "90", "25"); empty where the
// job has none.
std::string JobValue(const CalcState& s, SiteQuantity q) {
    switch (q) {
    case SiteQuantity::Zone:
        // Zone 0 is a value and -1 means none, whereas 0 means none for the wind speed and the
        // snow load.
        return s.SeismicZone >= 0 ? std::to_string(s.SeismicZone) : std::string();
    case SiteQuantity::Wind:
        return s.BaseWindSpeed != 0 ? PlainNumber(s.BaseWindSpeed) : std::string();
    case SiteQuantity::Snow:
        return s.GroundSnowLoad != 0 ? PlainNumber(s.GroundSnowLoad) : std::string();
    }
    return {};
}

// The job's value of a quantity taken out, as for a new job.
void TakeOut(CalcState& s, SiteQuantity q) {
    switch (q) {
    case SiteQuantity::Zone:
        s.SeismicZone = -1;
        // Av is stored together with the zone, so it goes with it; one left over would belong to
        // no zone.
        s.SeismicAv = 0;
        break;
    case SiteQuantity::Wind:
        s.BaseWindSpeed = 0;
        break;
    case SiteQuantity::Snow:
        s.GroundSnowLoad = 0;
        break;
    }
}

} // namespace

JobSiteDialog::JobSiteDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("JOBSITE"));
    setWindowTitle(QStringLiteral("Job Site"));
    setAttribute(Qt::WA_DeleteOnClose);
    KeepUndoInBoxes(this); // the values are the job's only with OK

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    MakeSiteBox(this, SiteBox, SiteButton, [this] { SiteButton_Click(); });
    grid->addWidget(BoxLabel(QStringLiteral("Site:"), SiteBox, this), 0, 0);
    grid->addWidget(SiteBox, 0, 1);
    grid->addWidget(SiteButton, 0, 2);
    for (size_t q = 0; q < 3; ++q) {
        auto* caption = new QLabel(QString::fromLatin1(Captions[q]), this);
        ValueLabels[q] = new QLabel(this);
        ValueLabels[q]->setObjectName(QStringLiteral("Value%1").arg(q + 1));
        ValueLabels[q]->setMinimumWidth(70);
        ValueLabels[q]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ProposalLines[q] = new QLabel(this);
        ProposalLines[q]->setObjectName(QStringLiteral("Line%1").arg(q + 1));
        ProposalLines[q]->setTextFormat(Qt::PlainText); // the place names come from outside
        ProposalLines[q]->setWordWrap(true);
        ProposalLines[q]->setMinimumHeight(2 * fontMetrics().height());
        ProposalLines[q]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        KeepBoxes[q] = new QCheckBox(this);
        KeepBoxes[q]->setObjectName(QStringLiteral("Keep%1").arg(q + 1));
        KeepBoxes[q]->hide();
        auto* value = new QHBoxLayout;
        value->addWidget(ValueLabels[q], 0, Qt::AlignTop);
        value->addWidget(ProposalLines[q], 1);
        value->addWidget(KeepBoxes[q], 0, Qt::AlignTop);
        grid->addWidget(caption, int(q) + 1, 0, Qt::AlignTop);
        grid->addLayout(value, int(q) + 1, 1, 1, 2);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* note = new QLabel(
        QStringLiteral("Nothing is stored until OK. The maps are a guide only: the code's own "
                       "maps govern."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkButton = CommandButton("OkButton", QStringLiteral("OK"), this);
    CancelButton = CommandButton("CancelButton", QStringLiteral("Cancel"), this);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &JobSiteDialog::OkButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    AssignMnemonics(this);
    resize(760, 290);

    // The job's site, when it has one, looked up again.
    if (const QString site = JobSiteText(app_.state); !site.isEmpty()) {
        SiteBox->setText(site);
        // The lookup also fills lookedUp_, so OK can store straight away without a first press
        // that only shows the values.
        SiteButton_Click();
    }
}

void JobSiteDialog::SiteButton_Click() {
    const SiteData& site = LoadedSiteData();
    // Remembered even when the lookup finds nothing, so the next OK goes on to the check for a
    // found site instead of looking up again.
    lookedUp_ = SiteBox->text();
    for (size_t q = 0; q < 3; ++q) {
        SiteProposal& p = proposals_[q];
        if (site.table) {
            p = ProposeForQuery(*site.table, site.maps, Quantities[q], lookedUp_->toStdString(),
                                SiteMapsFor(Quantities[q]));
        } else {
            p = SiteProposal();
            p.line = "The site lookup is not at hand: " + site.error + ".";
        }
        ValueLabels[q]->setText(p.proposed
                                    ? QString::fromStdString(ValueText(Quantities[q], p.value))
                                    : QStringLiteral("none"));
        QString line = QString::fromStdString(p.line);
        // A site with no value for what the job has: the job's value is from before this site.
        const std::string had = JobValue(app_.state, Quantities[q]);
        // For example, the job has a snow load of 25 and the site is found but gives none: the
        // label says "none" and the keep box appears. Where no site is found, the job's values are
        // not in question and no box is shown.
        const bool stale = p.site && !p.proposed && !had.empty();
        if (stale) {
            const QString value = QString::fromStdString(ValueText(Quantities[q], had));
            line += QStringLiteral(" The job's %1 came from before this site: OK takes it out "
                                   "unless it is kept.")
                        .arg(value);
            KeepBoxes[q]->setText(QStringLiteral("Keep the job's %1").arg(value));
        }
        // Unticked at each lookup, so a choice made for one site does not carry over to the next.
        KeepBoxes[q]->setChecked(false);
        KeepBoxes[q]->setVisible(stale);
        ProposalLines[q]->setText(line);
    }
    AssignMnemonics(this); // the keep boxes' captions
}

void JobSiteDialog::OkButton_Click() {
    // With one place looked up and another typed since, the first OK shows the new place's values
    // and the second stores them. The texts must match exactly, so even an added space means a new
    // lookup.
    if (!lookedUp_ || *lookedUp_ != SiteBox->text()) {
        SiteButton_Click(); // what is typed is shown before it is stored
        return;
    }
    // The first proposal with a site supplies the name and coordinates stored below; one is
    // enough, even if other quantities have no value there.
    const auto found = std::find_if(proposals_.begin(), proposals_.end(),
                                    [](const SiteProposal& p) { return p.site; });
    if (found == proposals_.end()) return; // the lines say why
    // Each value as its map dialog's OK takes it, the zone with its Av; a refusal stores none
    // of them, nor the site.
    CalcState s = app_.state;
    for (size_t q = 0; q < 3; ++q) {
        const SiteProposal& p = proposals_[q];
        if (!p.proposed) {
            // No value here: the job's own, from before, goes unless it is kept.
            if (!KeepBoxes[q]->isHidden() && !KeepBoxes[q]->isChecked()) TakeOut(s, Quantities[q]);
            continue;
        }
        // ZoneAvText takes the zone as a number, so the proposed text, such as "2", must start
        // with one for stoi.
        const Outcome taken = Quantities[q] == SiteQuantity::Zone
                                  ? AcceptZone(s, p.value, ZoneAvText(std::stoi(p.value)))
                              : Quantities[q] == SiteQuantity::Wind
                                  ? AcceptWindSpeed(s, p.value)
                                  : AcceptGroundSnowLoad(s, p.value);
        // Shown before the stop is tested, so messages that do not refuse the value are seen as
        // well.
        app_.dialogs.Messages(this, taken.messages);
        if (taken.stopped) return;
    }
    s.SiteName = found->siteName;
    s.SiteLatitude = static_cast<float>(found->lat);
    s.SiteLongitude = static_cast<float>(found->lon);
    s.SiteChosen = 1;
    // Assigned before the signal, because the main window's SiteStored reads app_.state to bring
    // the loads up to date.
    app_.state = s;
    emit Stored();
    close();
}

} // namespace corvane
