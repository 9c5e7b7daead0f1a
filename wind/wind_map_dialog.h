#pragma once

// windmap: the basic wind speed map. A speed button puts its speed into the box, any speed can be
// typed, OK stores it, hides the map and lets the wind window follow. Made once by the wind
// window and only hidden afterwards; each time it is shown, its box holds the speed in force
// (from a job too), so OK or Enter without a new pick changes nothing.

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

inline const QString WindSpeedMap = QStringLiteral(":/maps/wind_speeds.svg");

class WindMapDialog : public QMainWindow {
    Q_OBJECT
public:
    WindMapDialog(AppContext& app, std::function<void()> speedAccepted);

    MapView* Map;
    QPushButton *Command3D1, *Command3D2, *Command3D3, *Command3D4, *Command3D5, *Command3D6;
    QLabel* Label1;
    QLineEdit* Text1;
    SitePanel* Site;
    QAction* hlp;

public slots:
    void SpeedButton_Click(const QString& speed);
    void Command3D6_Click();
    void hlp_Click();
    // A speed proposed for a site or a point of the map: in the box, the site pinned.
    void Site_Proposed(const SiteProposal& proposal);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    AppContext& app_;
    std::function<void()> speedAccepted_; // the wind window follows the new speed
};

} // namespace corvane
