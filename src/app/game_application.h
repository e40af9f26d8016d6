/*
 * Declares the application object whose launch and background handlers a host reaches through the
 * Application interface.
 */
#pragma once

#include "engine/application.h"

namespace glovane {

class GameApplication : public Application {
public:
    ContextAttributes contextAttributes() const override;
    bool launch() override;

private:
    void onBackground() override;
    void onForeground() override;
};

}  // namespace glovane
