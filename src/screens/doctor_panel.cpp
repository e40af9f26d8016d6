/*
 * Builds the panel as one node with the title, the doctor and the speech as its children, so
 * whatever moves or hides the panel takes them along and the parent owns the lot.
 */
#include "screens/doctor_panel.h"

#include "common/helpers.h"
#include "screens/lettering.h"
#include "screens/screen.h"

namespace glovane {

Node& addDoctorPanel(Node& parent, const DoctorPanel& content) {
    Node& panel = addPicture(parent, "WD_PopupBack.png", {568, 368});
    createLabelTTF(panel, content.title, kScreenFont, 40, {190, 40}, content.titlePosition,
                   content.titleColour, 0)
        .setShadow({0, 0, 0}, {2, -2});
    addPicture(panel, "WD_PopupChar.png", {147, 179});
    addLettering(panel, content.speech, content.speechPosition,
                 {.size = 80, .box = {220, 200}, .outline = {{{0, 105, 88}, 2}}, .lineSpacing = -9});
    return panel;
}

}  // namespace glovane
