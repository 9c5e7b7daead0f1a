#pragma once

// JOBSITE, "Job Site…" of the Files menu: the job's site typed once (a ZIP code, a place or a
// latitude and longitude), with the seismic zone, the basic wind speed and the ground snow load
// the maps give there, each with the line that says where it comes from. Nothing is stored
// until OK, which stores the values proposed with the site; the three map dialogs then show
// them and offer the site.

#include "core/site/site_proposal.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class AppContext;

class JobSiteDialog : public QDialog {
    Q_OBJECT
public:
    explicit JobSiteDialog(AppContext& app, QWidget* parent = nullptr);

    QLineEdit* SiteBox;                   // "Site:"
    QPushButton* SiteButton;              // "Site…"
    std::array<QLabel*, 3> ValueLabels;   // the zone, speed and load proposed ("zone 1", "none")
    std::array<QLabel*, 3> ProposalLines; // where each comes from
    // Where the site has no value for a quantity the job has: "Keep the job's 25 psf", unticked,
    // so that OK takes out the value that came from before the site.
    std::array<QCheckBox*, 3> KeepBoxes;
    QPushButton* OkButton;     // "OK"
    QPushButton* CancelButton; // "Cancel"

    void SiteButton_Click();
    // Stores the values proposed with the site; a site typed since the last lookup is looked up
    // first and shown, not stored.
    void OkButton_Click();

signals:
    // OK stored the values and the site: the load windows and their map dialogs follow.
    void Stored();

private:
    AppContext& app_;
    std::optional<QString> lookedUp_;       // the text of the lookup shown
    std::array<SiteProposal, 3> proposals_; // zone, wind, snow
};

} // namespace corvane
