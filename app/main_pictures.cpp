/*
 * Renders the window icon, the six button pictures and the banner, on worker threads when
 * MainPicturesDrawing is used. The banner's worker draws its strip first, then waits for
 * fontconfig and for WindowFontLoaded before it writes the text.
 */
#include "app/main_pictures.h"

#include "app/banner.h"
#include "app/font_config_reading.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/picture_store.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvane {

namespace {

qreal ScreenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

// `button` must be 0 to 5; the main window counts from 1 and passes k - 1, so its first button
// gets seismic.svg.
QString LoadButtonPicture(int button) {
    static const char* const files[] = {"seismic.svg", "wind.svg", "snow.svg",
                                        "impact.svg",  "live.svg", "special.svg"};
    return QStringLiteral(":/buttons/") + QLatin1String(files[button]);
}

MainPictures DrawMainPictures(qreal devicePixelRatio) {
    MainPictures drawn;
    drawn.icon = RenderSvgImage(QStringLiteral(":/logo.svg"), QSize(32, 32), devicePixelRatio);
    for (int k = 0; k < 6; ++k)
        drawn.buttons[k] =
            RenderSvgImage(LoadButtonPicture(k), PictureButton::PictureSize, devicePixelRatio);
    return drawn;
}

// Font and pixel ratio are read here, on the constructing thread, and copied into the workers'
// functions. font_ and windowFont_ are declared before banner_, so they exist when its worker
// starts.
MainPicturesDrawing::MainPicturesDrawing(const FontConfigReading* fonts)
    : font_(QGuiApplication::font()),
      pictures_([ratio = ScreenPixelRatio()] { return DrawMainPictures(ratio); }),
      banner_(
          [font = font_, ratio = ScreenPixelRatio(), fonts, windowFont = windowFont_.get_future()] {
              QImage banner = Banner::Strip(ratio);
              if (fonts) fonts->Wait(); // fontconfig read once, not twice at the same time
              windowFont.wait();
              Banner::WriteLines(banner, font);
              return banner;
          }) {}

MainPicturesDrawing::~MainPicturesDrawing() {
    WindowFontLoaded(); // a window that never was: the banner's thread is not kept waiting
}

void MainPicturesDrawing::WindowFontLoaded() const {
    // The main window and the destructor may both call this, and setting a promise twice throws.
    std::call_once(fontLoaded_, [this] { windowFont_.set_value(); });
}

} // namespace corvane
