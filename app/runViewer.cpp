#include "app/runViewer.h"

#include <string>

#include "app/ViewerFrame.h"
#include "framework/core/Application.h"
#include "framework/core/ResourceName.h"
#include "framework/visual/registerControls.h"
#include "view/ViewChild.h"

namespace {

constexpr uint16_t startAccelerators = 501;
constexpr uint16_t viewerAccelerators = 2000;

} // namespace

// Files named at start keep the text pane's own offset of 3 rows for found lines, whatever the settings say.
void runViewer(Application& application, const std::vector<std::string>& fileNames) {
    registerControls();
    application.loadAccelerators(ResourceName(startAccelerators));
    auto* frame = new ViewerFrame("Orvane Rova Varuer");
    if (!frame) return;
    frame->show(frame->startShowCommand());
    application.loadAccelerators(ResourceName(viewerAccelerators));
    for (const std::string& name : fileNames)
        frame->showOpenedChild(
            new ViewChild(frame, frame->fontRecord, frame->addVScroll, frame->addHScroll, name.c_str()));
    frame->updateCommandState();
    application.run();
    delete frame;
}
