#pragma once

// SNOW1: the ground snow load map of the eastern states. The load read off it is typed into the
// box; ENTER stores it, lets the snow window follow and closes, CANCEL closes without storing.
// The maps of the central and the western states open beside it. Made afresh for every opening.

#include "ui/platform/map_dialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

inline const QString SnowMapEastern = QStringLiteral(":/maps/snow_eastern.svg");
inline const QString SnowMapCentral = QStringLiteral(":/maps/snow_central.svg");
inline const QString SnowMapWestern = QStringLiteral(":/maps/snow_western.svg");

class SnowMapDialog : public MapDialog {
    Q_OBJECT
public:
    explicit SnowMapDialog(AppContext& app);
    ~SnowMapDialog() override;

    QLabel* Label1;          // "Enter Ground Snow Load"
    QLineEdit* Text1;        // the ground snow load, psf
    QPushButton* Command3D1; // "ENTER"
    QPushButton* Command3D2; // "CANCEL"
    QPushButton* Command3D3; // "Central U.S."
    QPushButton* Command3D4; // "Western U.S."
    QPushButton* Command3D5; // "HELP"

    // The central or western map opened by its button, while it is open.
    QMainWindow* OtherMap() const { return otherMap_; }

public slots:
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();

protected:
    // A load proposed: in the box.
    void Propose(const std::string& value) override;
    bool Withdraw() override;
    // The central and western maps open in their window, as their buttons open them.
    MapView* ShowSiteMap(const std::string& map) override;

private:
    void ShowOtherMap(const QString& path, const QString& caption);
    QPointer<QMainWindow> otherMap_;
};

} // namespace corvane
