// The program as built and as `./run.sh demo` starts it (the stand-in main program over the demo),
// driven by a user's script that Qt loads into it as a plugin: the boxes a user meets are real
// message boxes, in Portuguese, and "Sair" asks before it ends the program.
#include "DemoProcesso.h"

#include <QFile>

namespace {

// The lines of the script's report that begin with `inicio`.
QStringList Linhas(const QStringList &relato, const QString &inicio) {
    QStringList out;
    for (const QString &l : relato)
        if (l.startsWith(inicio))
            out << l;
    return out;
}

TEST(ProgramaConstruido, AUserSeesRealBoxesInPortugueseAndSairAsksBeforeEnding) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    d.CriaDemo();
    const QString relatorio = d.dir.filePath(QStringLiteral("roteiro.txt"));
    d.env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ZUVGO_ROTEIRO_DIR));
    d.env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zuvroteiro"));
    d.env.insert(QStringLiteral("ZUVGO_ROTEIRO_SAIDA"), relatorio);
    QProcess p;
    d.Inicia(p);
    ASSERT_TRUE(p.waitForFinished(150000));
    QFile f(relatorio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the script did not run in the program";
    const QStringList relato = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const std::string visto =
        relato.join(u'\n').toStdString() + "\n" + p.readAllStandardError().toStdString();

    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << visto;
    EXPECT_EQ(p.exitCode(), 0) << "\"Sim\" ends the program normally\n" << visto;
    EXPECT_EQ(Linhas(relato, "principal "), QStringList({"principal maximizada=1 ocupa_a_tela=1"})) << visto;

    // A feature not built yet says so in a box of its own, with its Portuguese button.
    const QStringList indisponivel = Linhas(relato, "indisponivel ");
    ASSERT_EQ(indisponivel.size(), 1) << visto;
    EXPECT_TRUE(indisponivel[0].contains("titulo=Informação texto=A funcionalidade \"")) << visto;
    EXPECT_TRUE(indisponivel[0].endsWith("\" ainda não está disponível nesta versão do módulo. botoes=OK"))
        << visto;

    // The folder picker of the generation screen in Portuguese.
    const QStringList pasta = Linhas(relato, "pasta ");
    ASSERT_EQ(pasta.size(), 1) << visto;
    EXPECT_TRUE(pasta[0].startsWith("pasta titulo=Selecionar Diretório botoes=")) << visto;
    EXPECT_TRUE(pasta[0].contains("botoes=Escolher|Cancelar ")) << visto;
    EXPECT_TRUE(pasta[0].contains("Procurar em:")) << visto;
    EXPECT_FALSE(pasta[0].contains("Choose") || pasta[0].contains("Cancel|") || pasta[0].contains("Look in"))
        << visto;

    // "Sair" first closes the screen, then asks; "Não" keeps the main window, "Sim" ends.
    EXPECT_EQ(Linhas(relato, "sair "), QStringList({"sair fechou a tela"})) << visto;
    const QString pergunta =
        "pergunta titulo=Atenção texto=Deseja realmente finalizar o Módulo ZUV-GO? botoes=Sim|Não";
    EXPECT_EQ(Linhas(relato, "pergunta"), QStringList({pergunta, pergunta})) << visto;
    EXPECT_EQ(Linhas(relato, "depois do nao"), QStringList({"depois do nao visivel=1"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
}

} // namespace
