// Registers the control factories of the dialog-template classes that the 3D controls and bitmap buttons
// stand for: "zCheckBox3dClass", "zRadioBtn3dClass", "zStatTxt3dClass", "zGroupBox3dClass", "zBmpBtnClass"
// and "zPanel3dClass". Called once at start-up, before any dialog is built.
#pragma once

void registerControls();
