#pragma once

namespace glovane {

// The addresses are the build settings GLOVANE_PRIVACY_PAGE and GLOVANE_DEVELOPER_PAGE.
void openPrivacyPolicy();
void openDeveloperPage();

}  // namespace glovane
