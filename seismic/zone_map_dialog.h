#pragma once

// SMAP: the seismic zone map. A zone button proposes its Av, the Av stays editable, OK stores
// zone and Av, lets the seismic window follow them and closes. Made afresh for every opening;
// closed without OK it leaves zone and Av as they were.

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class AppContext;
class MapView;
class SitePanel;
struct SiteProposal;

inline const QString SeismicMap1 = QStringLiteral(":/maps/seismic_zones_48.svg");
inline const QString SeismicMap2 = QStringLiteral(":/maps/seismic_zones_ak_hi_pr.svg");

class ZoneMapDialog : public QMainWindow {
    Q_OBJECT
public:
    ZoneMapDialog(AppContext& app, std::function<void()> zoneAccepted);

    MapView* Map;
    QPushButton *Command3D1, *Command3D2, *Command3D3, *Command3D4, *Command3D5, *Command3D6;
    QLineEdit* Text1;
    QLabel *Label3, *Label4;
    SitePanel* Site;
    QAction *mp1, *mp2, *hlp;

public slots:
    void ZoneButton_Click(int zone);
    void Command3D6_Click();
    void mp1_Click();
    void mp2_Click();
    void hlp_Click();
    // A zone proposed for a site or a point of the map: shown as its button shows it, the site
    // pinned on its map.
    void Site_Proposed(const SiteProposal& proposal);

private:
    void Form_Load();
    AppContext& app_;
    std::function<void()> zoneAccepted_; // the seismic window follows the new zone
};

} // namespace corvane
