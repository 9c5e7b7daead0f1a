#pragma once

// Every window of the program, opened through the main window as a user opens them: the six
// load windows, the three maps, the viewer and the about box.

#include "ui_test.h"

#include <QPushButton>

#include "app/main_window.h"
#include "ui/platform/list_box.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/snow/snow_window.h"
#include "ui/wind/wind_window.h"

namespace corvane {

struct AllWindows {
    TestApp t;
    MainWindow main{t.app};
    QList<QWidget*> windows;
    AllWindows() {
        main.show();
        for (PictureButton* b : {main.Command3D1, main.Command3D2, main.Command3D3, main.Command3D4,
                                 main.Command3D5, main.Command3D6})
            Click(b);
        Click(static_cast<SeismicWindow*>(Top("seismic"))->Command3D1);
        Click(static_cast<WindWindow*>(Top("WIND"))->Command3D1);
        Click(static_cast<SnowWindow*>(Top("SNOW"))->Command3D1);
        Click(main.Command3D10);
        main.abt->trigger();
        for (const char* name : {"MAIN", "seismic", "SMAP", "WIND", "windmap", "SNOW", "SNOW1",
                                 "LIVE", "impact", "SPECIAL", "VIEW", "ABOUT"})
            windows << Top(name);
    }
};

} // namespace corvane
