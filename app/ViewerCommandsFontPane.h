// Giving a text pane a font chosen with Font: its own file, because the settings' font record and the
// framework's Font header cannot meet in one translation unit.
#pragma once

struct FontRecord;
class TextPane;

// The pane draws with the font from now on: its grid is laid out again for its size and repainted.
void giveFontToPane(TextPane& pane, const FontRecord& record);
