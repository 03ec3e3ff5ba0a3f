#include "app/runViewer.h"

#include <string>

#include "app/ViewerFrame.h"
#include "framework/core/Application.h"
#include "framework/core/ResourceName.h"
#include "framework/visual/registerControls.h"
#include "resources/tessaral_ids.h"
#include "view/ViewChild.h"

// Files named at start keep the text pane's own offset of 3 rows for found lines, whatever the settings say.
void runViewer(Application& application, const std::vector<std::string>& fileNames) {
    registerControls();
    application.loadAccelerators(ResourceName(ACCELERATORS_START));
    auto* frame = new ViewerFrame("Orvane Rova Varuer");
    if (!frame) return;
    frame->show(frame->startShowCommand());
    application.loadAccelerators(ResourceName(ACCELERATORS_VIEWER));
    for (const std::string& name : fileNames)
        frame->showOpenedChild(
            new ViewChild(frame, frame->fontRecord, frame->addVScroll, frame->addHScroll, name.c_str()));
    frame->updateCommandState();
    application.run();
    delete frame;
}
