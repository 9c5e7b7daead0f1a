#pragma once

// windmap: the basic wind speed map. A speed button puts its speed into the box, any speed can be
// typed, OK stores it, lets the wind window follow and closes. Made afresh for every opening;
// each time it is shown, its box holds the speed in force (from a job too), so OK or Enter
// without a new pick changes nothing.

#include "ui/platform/map_dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

inline const QString WindSpeedMap = QStringLiteral(":/maps/wind_speeds.svg");

class WindMapDialog : public MapDialog {
    Q_OBJECT
public:
    explicit WindMapDialog(AppContext& app);

    QPushButton* Command3D1; // "70"
    QPushButton* Command3D2; // "80"
    QPushButton* Command3D3; // "90"
    QPushButton* Command3D4; // "100"
    QPushButton* Command3D5; // "110"
    QPushButton* Command3D6; // "OK"
    QLabel* Label1;          // "Wind Speed"
    QLineEdit* Text1;        // the wind speed, mph
    QAction* hlp;            // "&Help"

public slots:
    void SpeedButton_Click(const QString& speed);
    void Command3D6_Click();

protected:
    // A speed proposed: in the box.
    void Propose(const std::string& value) override;
    bool Withdraw() override;
    // The speed in force.
    bool FillBox() override;
};

} // namespace corvane
