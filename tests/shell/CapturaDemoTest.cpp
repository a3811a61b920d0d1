// The program as the suite starts it: the stand-in main program over the demo databases starts the
// module, which saves a picture of its main window. The picture is left in a temporary folder.
#include "DemoProcesso.h"

#include <QImage>
#include <iostream>

TEST(CapturaDemo, StandInStartsTheModuleOverTheDemoAndTheMainWindowIsSaved) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    d.dir.setAutoRemove(qEnvironmentVariableIsEmpty("ZUVGO_MANTER_CAPTURA"));
    d.CriaDemo();

    const QString png = d.dir.filePath(QStringLiteral("principal.png"));
    QProcess p;
    d.Inicia(p, {QStringLiteral("--captura"), png});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const QImage imagem(png);
    ASSERT_FALSE(imagem.isNull());
    EXPECT_GE(imagem.width(), 640);
    EXPECT_GE(imagem.height(), 400);
    if (!d.dir.autoRemove())
        std::cout << "captura: " << png.toStdString() << "\n";
}
