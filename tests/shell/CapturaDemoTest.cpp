// The program as the suite starts it: the stand-in main program over the demo databases starts the
// module, which saves a picture of its main window. The picture is left in a temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

TEST(CapturaDemo, StandInStartsTheModuleOverTheDemoAndTheMainWindowIsSaved) {
    const QString bin = QStringLiteral(ZUVGO_BIN_DIR);
    const QString dbtool = QDir(bin).filePath(QStringLiteral("tools/zuv_dbtool"));
    const QString principal = QDir(bin).filePath(QStringLiteral("tools/quva-principal"));
    if (!QFileInfo(dbtool).isExecutable() || !QFileInfo(principal).isExecutable())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";

    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("ZUVGO_MANTER_CAPTURA"));
    const QString demo = dir.filePath(QStringLiteral("demo"));
    QProcess criar;
    criar.start(dbtool, {QStringLiteral("demo"), demo});
    ASSERT_TRUE(criar.waitForFinished(300000));
    ASSERT_EQ(criar.exitCode(), 0) << criar.readAllStandardError().toStdString();

    const QString png = dir.filePath(QStringLiteral("principal.png"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZUVGO_CANAL_DIR"), dir.filePath(QStringLiteral("canal")));
    env.remove(QStringLiteral("ZUVGO_QUVA_INI"));
    p.setProcessEnvironment(env);
    p.start(principal, {QStringLiteral("--demo"), demo, QStringLiteral("--login"), QStringLiteral("demo"),
                        QStringLiteral("--captura"), png});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const QImage imagem(png);
    ASSERT_FALSE(imagem.isNull());
    EXPECT_GE(imagem.width(), 640);
    EXPECT_GE(imagem.height(), 400);
    if (!dir.autoRemove())
        std::cout << "captura: " << png.toStdString() << "\n";
}
