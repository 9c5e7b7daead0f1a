/*
 * Holds the lazily made picture store through a QPointer, which frees nothing itself, so the
 * destructor must delete it.
 */
#include "ui/platform/app_context.h"

#include "print/report_printer.h"
#include "ui/platform/picture_store.h"

namespace corvane {

AppContext::~AppContext() {
    delete pictures_.data();
}

QFont AppContext::PrintFont() const {
    return printFont ? *printFont : DefaultReportFont();
}

PictureStore& AppContext::Pictures() {
    if (!pictures_) pictures_ = new PictureStore;
    return *pictures_;
}

} // namespace corvane
