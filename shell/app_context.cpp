/*
 * Owns the picture store, making it on demand, and again if it was deleted elsewhere.
 */
#include "shell/app_context.h"

#include "platform/picture_store.h"

namespace corvane {

AppContext::~AppContext() {
    delete pictures_.data();
}

PictureStore& AppContext::Pictures() {
    if (!pictures_) pictures_ = new PictureStore;
    return *pictures_;
}

} // namespace corvane
