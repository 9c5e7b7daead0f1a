#pragma once

// SNOW1: the ground snow load map of the eastern states. The load read off it is typed into the
// box; ENTER stores it, lets the snow window follow and closes, CANCEL closes without storing.
// The maps of the central and the western states open beside it. Made afresh for every opening.

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class AppContext;
class MapView;
class SitePanel;
struct SiteProposal;

inline const QString SnowMapEastern = QStringLiteral(":/maps/snow_eastern.svg");
inline const QString SnowMapCentral = QStringLiteral(":/maps/snow_central.svg");
inline const QString SnowMapWestern = QStringLiteral(":/maps/snow_western.svg");

class SnowMapDialog : public QMainWindow {
    Q_OBJECT
public:
    SnowMapDialog(AppContext& app, std::function<void()> loadEntered);
    ~SnowMapDialog() override;

    MapView* Map;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton *Command3D1, *Command3D2, *Command3D3, *Command3D4, *Command3D5;
    SitePanel* Site;

    // The central or western map opened by its button, while it is open.
    QMainWindow* OtherMap() const { return otherMap_; }

public slots:
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D5_Click();
    // A load proposed for a site or a point of a map: in the box, the site pinned on its map
    // (the central and western maps open in their window).
    void Site_Proposed(const SiteProposal& proposal);

private:
    void Form_Load();
    void ShowOtherMap(const QString& path, const QString& caption);
    AppContext& app_;
    std::function<void()> loadEntered_; // the snow window follows the new ground snow load
    QPointer<QMainWindow> otherMap_;
};

} // namespace corvane
