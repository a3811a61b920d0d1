// Test entry point of the logic test binaries: a core application only, so these binaries load no
// window library at all (what they test must not need one).
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
