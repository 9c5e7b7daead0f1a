#pragma once

// What the main window's first paint shows besides its controls: the window's icon, the six load
// buttons' pictures and the banner with its lines. Drawing them takes about as long as building
// the window itself, so at start-up they are drawn on workers meanwhile (MainPicturesDrawing).

#include "app/meanwhile.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <future>
#include <mutex>

namespace corvane {

class FontConfigReading;

struct MainPictures {
    QImage icon;
    std::array<QImage, 6> buttons; // Seismic, Wind, Snow, Impact, Live Loads, Special
};

// The load buttons' pictures, in the buttons' order.
QString LoadButtonPicture(int button);

// Draws them at this pixel ratio, on any thread.
MainPictures DrawMainPictures(qreal devicePixelRatio);

// The pictures and the banner, each drawn on a worker thread from its making, for the
// application's own font and screen; made once the QApplication is. `fonts`: fontconfig being
// read, which the banner's lines wait for.
class MainPicturesDrawing {
public:
    explicit MainPicturesDrawing(const FontConfigReading* fonts);
    ~MainPicturesDrawing();
    MainPicturesDrawing(const MainPicturesDrawing&) = delete;
    MainPicturesDrawing& operator=(const MainPicturesDrawing&) = delete;
    // The pictures, once drawn.
    const MainPictures& Pictures() const { return pictures_.Result(); }
    // The banner, to be waited for when it is first shown (it is the last ready), and its font.
    const Meanwhile<QImage>& Banner() const { return banner_; }
    const QFont& BannerFont() const { return font_; }
    // Told once the main window has loaded its font: the banner's lines are written after that,
    // not beside it, where both would wait in turn on the one font database.
    void WindowFontLoaded() const;

private:
    const QFont font_;
    mutable std::once_flag fontLoaded_;
    mutable std::promise<void> windowFont_;
    Meanwhile<MainPictures> pictures_;
    Meanwhile<QImage> banner_;
};

} // namespace corvane
