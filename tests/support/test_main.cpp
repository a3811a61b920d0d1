// Test entry point shared by every window test binary: the module's application object on the
// offscreen platform, so window tests open real widgets, no test needs a display, and an exception that
// leaves an event handler reaches the error handler as it does in the program.
#include "foundation/ui/Aplicacao.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacaoZUVGO app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
