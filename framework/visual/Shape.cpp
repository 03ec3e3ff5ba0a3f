/*
 * Tests the mode in one place, so that subclasses only supply drawShape.
 */
#include "framework/visual/Shape.h"

void Shape::draw(const RECT* update) {
    if (mode == drawNormally) drawShape(update);
}
