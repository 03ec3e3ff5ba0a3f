/*
 * Switches an existing text pane to another font and rebuilds its page to match.
 */
#include "app/ViewerCommandsFontPane.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "platform/api/user.h"
#include "view/TextPane.h"

void giveFontToPane(TextPane& pane, const FontRecord& record) {
    if (!pane.dc) return;
    // The old font is deleted only after the new one has taken its place in the context.
    if (auto* font = new Font(record, pane.dc)) delete pane.dc->replaceFont(font);
    RECT client{};
    GetClientRect(pane.handle, &client);
    pane.layout(static_cast<int16_t>(client.right), static_cast<int16_t>(client.bottom));
    pane.redrawPage();
}
