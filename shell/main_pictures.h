#pragma once

// What the main window's first paint shows besides its controls: the window's icon, the banner
// with its lines and the six load buttons' pictures. Drawing them takes about as long as
// building the window itself, so at start-up a worker draws them meanwhile (MainPicturesDrawing).

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <future>

namespace corvane {

class FontConfigReading;

struct MainPictures {
    QImage icon;
    QImage banner;
    std::array<QImage, 6> buttons; // Seismic, Wind, Snow, Impact, Live Loads, Special
};

// The load buttons' pictures, in the buttons' order.
QString LoadButtonPicture(int button);

// Draws them, on any thread, at this pixel ratio, the banner's lines in `font`. `fonts`: fontconfig
// being read, waited for before the first line.
MainPictures DrawMainPictures(const QFont& font, qreal devicePixelRatio,
                              const FontConfigReading* fonts = nullptr);

// DrawMainPictures on a worker thread from its making, for the application's own font and
// screen; made once the QApplication is.
class MainPicturesDrawing {
public:
    explicit MainPicturesDrawing(const FontConfigReading* fonts);
    // The pictures, once drawn.
    MainPictures Take() { return done_.get(); }

private:
    std::future<MainPictures> done_;
};

} // namespace corvane
