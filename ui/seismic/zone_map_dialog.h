#pragma once

// SMAP: the seismic zone map. A zone button proposes its Av, the Av stays editable, OK stores
// zone and Av, lets the seismic window follow them and closes. Made afresh for every opening;
// closed without OK it leaves zone and Av as they were.

#include "ui/platform/map_dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

inline const QString SeismicMap1 = QStringLiteral(":/maps/seismic_zones_48.svg");
inline const QString SeismicMap2 = QStringLiteral(":/maps/seismic_zones_ak_hi_pr.svg");

class ZoneMapDialog : public MapDialog {
    Q_OBJECT
public:
    explicit ZoneMapDialog(AppContext& app);

    QPushButton* Command3D1; // "Zone 0"
    QPushButton* Command3D2; // "Zone 1"
    QPushButton* Command3D3; // "Zone 2"
    QPushButton* Command3D4; // "Zone 3"
    QPushButton* Command3D5; // "Zone 4"
    QPushButton* Command3D6; // "OK"
    QLineEdit* Text1;        // Av, beside "Enter Av"
    QLabel* Label3;          // the zone picked, beside "Zone"
    QLabel* Label4;          // "You can edit Av if the default average Av is to low. The contours
                             // may show larger values for Av."
    QAction* mp1;            // "&Map 1"
    QAction* mp2;            // "&Map 2"
    QAction* hlp;            // "&Help"

public slots:
    void ZoneButton_Click(int zone);
    void Command3D6_Click();
    void mp1_Click();
    void mp2_Click();

protected:
    // A zone proposed: shown as its button shows it.
    void Propose(const std::string& value) override;
    bool Withdraw() override;
    MapView* ShowSiteMap(const std::string& map) override;
};

} // namespace corvane
