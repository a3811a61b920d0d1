// The program as built and as `./run.sh demo` starts it (the stand-in main program over the demo),
// driven by a user's script that Qt loads into it as a plugin: the boxes a user meets are real
// message boxes, in Portuguese, and "Sair" asks before it ends the program.
#include "DemoProcesso.h"
#include "TelaVirtual.h"

#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/NomeArquivoGerado.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

// Plays the script of a scenario (empty: the main window's tour) in the program started as
// `./run.sh demo` starts it, keeping the lines the script wrote and the program's error output.
class ProgramaConstruido : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Compilados())
            GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    }
    void Executar(const QString &cenario, const QProcessEnvironment &mais = {}, int limiteMs = 150000) {
        if (!criada) {
            ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
            criada = true;
        }
        comGerente = tela.Iniciar();
        if (comGerente) {
            d.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            d.env.insert(QStringLiteral("DISPLAY"), tela.display);
        } else {
            d.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            d.env.remove(QStringLiteral("DISPLAY"));
        }
        for (const QString &k : mais.keys())
            d.env.insert(k, mais.value(k));
        // each run writes its own report: a program that did not start leaves none behind it
        const QString relatorio = d.dir.filePath(QStringLiteral("roteiro-%1.txt").arg(++execucoes));
        d.env.insert(
            QStringLiteral("QT_PLUGIN_PATH"),
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("roteiro")));
        d.env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zuvroteiro"));
        d.env.insert(QStringLiteral("ZUVGO_ROTEIRO_SAIDA"), relatorio);
        if (!cenario.isEmpty())
            d.env.insert(QStringLiteral("ZUVGO_ROTEIRO_CENARIO"), cenario);
        d.Inicia(p, argumentos);
        ASSERT_TRUE(p.waitForFinished(limiteMs));
        QFile f(relatorio);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the script did not run in the program";
        relato = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        erros = QString::fromUtf8(p.readAllStandardError());
        visto = relato.join(u'\n').toStdString() + "\n" + erros.toStdString();
    }

    TDemoProcesso d;
    QStringList argumentos; // more arguments of the start, as another login
    bool criada = false;
    int execucoes = 0;
    TTelaVirtual tela;
    bool comGerente = false;
    QProcess p;
    QStringList relato;
    QString erros;
    std::string visto;
};

TEST_F(ProgramaConstruido, AUserSeesRealBoxesInPortugueseAndSairAsksBeforeEnding) {
    ASSERT_NO_FATAL_FAILURE(Executar({}));

    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << visto;
    EXPECT_EQ(p.exitCode(), 0) << "\"Sim\" ends the program normally\n" << visto;
    EXPECT_EQ(Linhas(relato, "principal "), QStringList({"principal maximizada=1 ocupa_a_tela=1"})) << visto;

    // A feature not built yet says so in a box of its own, with its Portuguese button. Once every
    // button of the main window has its window, each click opens one and no box is expected (the
    // "Sair" question below still shows the program's real message boxes).
    const QStringList indisponivel = Linhas(relato, "indisponivel ");
    if (Linhas(relato, "nenhuma caixa").isEmpty()) {
        ASSERT_EQ(indisponivel.size(), 1) << visto;
        EXPECT_TRUE(indisponivel[0].contains("titulo=Informação texto=A funcionalidade \"")) << visto;
        EXPECT_TRUE(
            indisponivel[0].endsWith("\" ainda não está disponível nesta versão do módulo. botoes=OK"))
            << visto;
    } else {
        EXPECT_TRUE(indisponivel.isEmpty()) << visto;
        EXPECT_FALSE(Linhas(relato, "janela ").isEmpty()) << visto;
    }

    // The folder picker of the generation screen in Portuguese.
    const QStringList pasta = Linhas(relato, "pasta titulo=");
    ASSERT_EQ(pasta.size(), 1) << visto;
    EXPECT_TRUE(pasta[0].startsWith("pasta titulo=Selecione um diretório botoes=")) << visto;
    EXPECT_TRUE(pasta[0].contains("botoes=Escolher|Cancelar ")) << visto;
    EXPECT_TRUE(pasta[0].contains("Procurar em:")) << visto;
    EXPECT_FALSE(pasta[0].contains("Choose") || pasta[0].contains("Cancel|") || pasta[0].contains("Look in"))
        << visto;
    // Its detail view: a folder's kind and date in Portuguese (day/month/year, no English month).
    const QStringList detalhe = Linhas(relato, "pasta tipo=");
    ASSERT_EQ(detalhe.size(), 1) << visto;
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^pasta tipo=Pasta data=\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"))
            .match(detalhe[0])
            .hasMatch())
        << visto;

    // "Sair" first closes the screen, then asks; "Não" keeps the main window, "Sim" ends.
    EXPECT_EQ(Linhas(relato, "sair "), QStringList({"sair fechou a tela"})) << visto;
    const QString pergunta =
        "pergunta titulo=Atenção texto=Deseja realmente finalizar o Módulo ZUV-GO? botoes=Sim|Não";
    EXPECT_EQ(Linhas(relato, "pergunta"), QStringList({pergunta, pergunta})) << visto;
    EXPECT_EQ(Linhas(relato, "depois do nao"), QStringList({"depois do nao visivel=1"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
}

// The court window of the demo, as `./run.sh demo` starts it: its start-up chain reaches the demo's
// loopback court with the demo user's registered certificate (no box), shows the representation the
// court returned and stays open; a first send of a demo record goes through.
TEST_F(ProgramaConstruido, TheCourtWindowOfTheDemoReachesTheDemoCourtAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("colare")));
    EXPECT_TRUE(Linhas(relato, "caixa ").isEmpty()) << visto;
    // The court window comes to the front and takes the focus: the main window does not cover it.
    EXPECT_EQ(Linhas(relato, "colare ativa="), QStringList({"colare ativa=FrmColarePrincipal frente=1"}))
        << (comGerente ? "with a window manager\n" : "offscreen\n") << visto;
    EXPECT_EQ(
        Linhas(relato, "colare usuario"),
        QStringList({"colare usuario=PREFEITURA MUNICIPAL DE VILA SERENA representacao=Gestor de PREFEITURA "
                     "MUNICIPAL DE VILA SERENA"}))
        << visto;
    // A first send of the demo's bidding 120 from the send screen: the court's id is kept.
    EXPECT_EQ(Linhas(relato, "envio "),
              QStringList({"envio titulo=Informação texto=Transmissão concluída com sucesso."}))
        << visto;
    EXPECT_EQ(Linhas(relato, "lista "), QStringList({"lista sem a licitacao 120"})) << visto;
    // The consultation lists the bidding just sent (its modality has no year in the demo).
    EXPECT_EQ(Linhas(relato, "consulta "), QStringList({"consulta fase 1 licitacao 120=1"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_FALSE(erros.contains(QStringLiteral("Aviso:"))) << visto;
    TFDConnection banco;
    banco.Params().Database =
        QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    EXPECT_EQ(banco.ExecSQLScalar(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 120"))
                  .toString()
                  .trimmed(),
              "1")
        << "the demo court's first id";

    // The demo quva.ini names the loopback court and the demo authority.
    const QString ini = QString::fromUtf8([&] {
        QFile q(QDir(d.demo).filePath(QStringLiteral("quva.ini")));
        return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
    }());
    EXPECT_TRUE(ini.contains(QStringLiteral("HostPassaporteOficial=127.0.0.1:"))) << ini.toStdString();
    EXPECT_TRUE(
        ini.contains(QStringLiteral("CABundle=") + QDir(d.demo).filePath(QStringLiteral("colare/ca.pem"))))
        << ini.toStdString();
}

// A search the database refuses, in the program as built: the commitment search of the court
// window's homologation PDF, over a demo whose commitments lost a column, says why in a box and
// stays open; the program goes on and ends normally.
TEST_F(ProgramaConstruido, ACommitmentSearchTheDatabaseRefusesSaysWhyAndTheProgramGoesOn) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    {
        TFDConnection banco;
        banco.Params().Database =
            QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        banco.Open();
        banco.ExecSQL(QStringLiteral("ALTER TABLE DESPES ALTER COLUMN PRODU TO PRODU_ANTIGO"));
    }
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("pesquisa-recusada")));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << visto;
    EXPECT_EQ(p.exitCode(), 0) << visto;
    const QStringList recusa = Linhas(relato, "pesquisa recusa ");
    ASSERT_EQ(recusa.size(), 1) << visto;
    EXPECT_TRUE(recusa[0].contains(QStringLiteral("não existe na tabela"))) << visto;
    EXPECT_EQ(Linhas(relato, "pesquisa aberta"), QStringList({"pesquisa aberta=1"})) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
}

} // namespace

namespace {

// Closing the generation screen while it writes the files: the question, and "Sim" stops the run and
// closes the screen; nothing of the stopped run is packed.
TEST_F(ProgramaConstruido, EscOnTheGenerationScreensOpenDropDownClosesOnlyTheList) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("esc-lista")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "depois do esc"), QStringList({"depois do esc lista_aberta=0 tela_aberta=1"}))
        << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
}

TEST_F(ProgramaConstruido, ClosingTheGenerationScreenDuringARunAsksAndYesCancelsAndCloses) {
    QTemporaryDir saida;
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_PASTA"), saida.path());
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("fechar-geracao"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "fechar "), QStringList({"fechar durante a geracao"})) << visto;
    EXPECT_EQ(
        Linhas(relato, "pergunta geracao"),
        QStringList({"pergunta geracao titulo=Confirme texto=Deseja cancelar a geração? botoes=Sim|Não"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "geracao fechada"), QStringList({"geracao fechada"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty()) << visto;
}

} // namespace

namespace {

QStringList EntradasDoZip(const QString &zip) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    QStringList l = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    l.sort();
    return l;
}

// The demo opened on each exercise it holds (ZUVGO_DEMO_ANO, as README says), its generation
// screen driven as a user does it: the planning, March's monthly and payroll runs and the balance of
// the main entity each pack every file of their list with no error row (the success box); the plan files
// PRO and AMP carry records besides their trailer.
TEST_F(ProgramaConstruido, EachExerciseOfTheDemoGeneratesEveryTypeFromTheScreenWithNoErrorRow) {
    for (const int ano : {2026, 2025, 2024, 2023}) {
        SCOPED_TRACE(ano);
        QTemporaryDir saida;
        QProcessEnvironment mais;
        mais.insert(QStringLiteral("ZUVGO_ROTEIRO_PASTA"), saida.path());
        mais.insert(QStringLiteral("ZUVGO_DEMO_ANO"), QString::number(ano));
        ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("gerar-exercicio"), mais, 420000));
        EXPECT_EQ(p.exitCode(), 0) << visto;
        EXPECT_EQ(relato.last(), "sim") << visto;
        EXPECT_TRUE(Linhas(relato, "pergunta tipo=").isEmpty()) << visto;
        const QStringList runs = Linhas(relato, "geracao tipo=");
        ASSERT_EQ(runs.size(), 4) << visto;
        const QString sucesso = QStringLiteral("texto=Arquivos gerados com Sucesso!!! botoes=Ok resposta=Ok");
        QStringList fins;
        for (const char *tipo : {"LOA", "MENSAL", "FOLHA", "BALANÇO"})
            fins << QStringLiteral("fim tipo=%1 ").arg(QString::fromUtf8(tipo)) + sucesso;
        const QStringList erros = Linhas(relato, "erro tipo=");
        EXPECT_TRUE(erros.isEmpty()) << "the main entity's runs have no error row\n" << visto;
        EXPECT_EQ(Linhas(relato, "fim tipo="), fins) << visto;
        const QString pasta = saida.path() + u'/';
        for (const QString &run : runs) {
            const QString tipo = run.section(u' ', 1, 1).section(u'=', 1);
            const int entidade = run.section(u' ', 2, 2).section(u'=', 1).toInt();
            const QStringList codigos =
                run.section(u' ', 3, 3).section(u'=', 1).split(u',', Qt::SkipEmptyParts);
            SCOPED_TRACE(tipo.toStdString());
            ASSERT_FALSE(codigos.isEmpty()) << visto;
            QStringList escritos;
            for (const QString &codigo : codigos) {
                const QString nome = NomeArquivoGerado(codigo, tipo, ano);
                EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
                escritos << nome;
            }
            if (tipo == u"LOA") {
                for (const char *codigo : {"PRO", "AMP"}) {
                    QFile f(pasta + NomeArquivoGerado(QLatin1String(codigo), tipo, ano));
                    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << codigo;
                    EXPECT_GE(f.readAll().count('\n'), 2) << codigo << ": records besides the trailer";
                }
                for (const char *doc : {"PPA", "LDO", "LOA"})
                    escritos << QLatin1String(doc) + QStringLiteral("0123") + QString::number(ano).right(2) +
                                    QStringLiteral(".doc");
            }
            if (tipo == u"MENSAL")
                escritos << QDir(pasta).entryList({QStringLiteral("*.DOC")},
                                                  QDir::Files | QDir::CaseSensitive);
            const QString mes = (tipo == u"MENSAL" || tipo == u"FOLHA") ? QStringLiteral("03")
                                : tipo == u"LOA"                        ? QStringLiteral("00")
                                                                        : QString();
            const QString zip = pasta + QStringLiteral("ZUVGO_%1_%2_%3.zip").arg(tipo).arg(entidade).arg(mes);
            ASSERT_TRUE(QFileInfo::exists(zip)) << zip.toStdString() << "\n" << visto;
            escritos.sort();
            EXPECT_EQ(EntradasDoZip(zip), escritos);
        }
    }
}

} // namespace

#include "foundation/data/ClientDataSet.h"

namespace {

// The registers of the demo as a clerk meets them (script "registros"): a refused amount in the fixed
// assets and in the fiscal complement is a message, after which "Cancelar" and "Sair (Esc)" leave
// the program running; the amount typed as the grid shows it ("78.080,14") is saved; the first new
// debt of the demo's register saves; the debt movements open from the main window's pop-up menu;
// the repair of the council's March gives it numbers no other month of the council holds; and the
// configuration grid refuses a value longer than its column with a message and saves the next edit.
// The configuration screen lists the fund-link groups from 500 on; a group stored blank or as a text
// that is no number is none of them, and the page still opens.
TEST_F(ProgramaConstruido, TheConfigurationScreenListsTheGroupsFromFiveHundredPassingOverOneThatIsNoNumber) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    {
        TFDConnection banco;
        banco.Params().Database =
            QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        banco.Open();
        banco.ExecDirect(QStringLiteral("INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) "
                                        "VALUES (1, 990001, 'S/N', 'Sem número')"));
        banco.ExecDirect(QStringLiteral("INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) "
                                        "VALUES (1, 990002, '', 'Em branco')"));
        banco.Close();
    }
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("grupos-vinculo")));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << visto;
    EXPECT_EQ(Linhas(relato, "grupos "), QStringList({"grupos lista=500|501"})) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
}

TEST_F(ProgramaConstruido, TheRegistersTakeAmountsAsShownAndARefusedOneLeavesTheProgramRunning) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("registros")));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << visto;
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;

    const QString forma = QStringLiteral("Informe o valor como em 1.234,56.");
    EXPECT_EQ(Linhas(relato, "apc "),
              QStringList({"apc recusa texto='78.08,14' não é um valor monetário válido para o campo 'Saldo "
                           "Anterior'. " +
                               forma,
                           "apc pergunta texto=Deseja cancelar a digitação sem salvar?",
                           "apc fechada principal=1"}) +
                  Linhas(relato, "apc editando") + Linhas(relato, "apc gravada"))
        << visto;
    EXPECT_EQ(Linhas(relato, "dcl "),
              QStringList({"dcl recusa texto='78.08,14' não é um valor monetário válido para o campo 'Sld. "
                           "Atual Conc.Garantias'. " +
                               forma,
                           "dcl fechada principal=1"}))
        << visto;

    // The amount shown while editing is the grid's form, and the one typed so is saved.
    const QStringList editando = Linhas(relato, "apc editando ");
    ASSERT_EQ(editando.size(), 1) << visto;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^apc editando item=(\\d+) saldo=-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"))
            .match(editando[0]);
    ASSERT_TRUE(m.hasMatch()) << visto;
    EXPECT_EQ(Linhas(relato, "apc gravada"), QStringList({"apc gravada saldo=78.080,14"})) << visto;
    TFDConnection banco;
    banco.Params().Database =
        QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    TClientDataSet apc;
    apc.SetInterposerRules(false);
    apc.LoadFromXml(banco
                        .ExecSQLScalar(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = "
                                                      "'APC2026.XML'"))
                        .toByteArray());
    ASSERT_TRUE(apc.Locate(QStringLiteral("sequencial"), m.captured(1).toInt()));
    EXPECT_EQ(apc.FieldByName(QStringLiteral("vsaldoant")).AsCurrency(), Currency::FromRaw(780801400));

    // The first new debt is saved with a number of its own, and the grid keeps its titles.
    EXPECT_EQ(Linhas(relato, "divida "), QStringList({"divida texto=Registro gravado com Sucesso!!!",
                                                      "divida grade=Entidade|Código|Descrição|Saldo Atual"}))
        << visto;
    EXPECT_EQ(
        banco
            .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ZUVGO_DIC WHERE DESCRICAO = 'DIVIDA NOVA DO "
                                          "ROTEIRO' AND VLCONTRATO = 10000"))
            .toInt(),
        1);
    EXPECT_EQ(banco.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT CODDIC) FROM ZUVGO_DIC"))
                  .toInt(),
              0);

    // The pop-up menu of the main window and the movements window it opens, modal.
    EXPECT_EQ(Linhas(relato, "menu "), QStringList({"menu itens=Movimentação da Dívida"})) << visto;
    EXPECT_EQ(Linhas(relato, "movimentos "),
              QStringList({"movimentos titulo=MOVIMENTO DA DÍVIDA CONSOLIDADA modal=1 grade=Cód.Divida|"
                           "Descrição|Mês Lançamento"}))
        << visto;

    // The council's March, left unnumbered, takes the numbers after its earlier months', one per entry;
    // its later months, numbered already, hold the numbers after those: no number is given twice.
    EXPECT_EQ(Linhas(relato, "acerto "),
              QStringList({"acerto texto=Acerto de Sequencial do Lançamento efetuado com sucesso!!!"}))
        << visto;
    const auto numero = [&](const QString &sql) { return banco.ExecSQLScalar(sql).toLongLong(); };
    const qint64 base = numero(QStringLiteral(
        "SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE WHERE UG = 2 AND EXTRACT(MONTH FROM DATAE) < 3"));
    const QString entradas =
        QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT CASE WHEN IE = 0 THEN 1 ELSE IE END AS N, "
                       "DATAE, COALESCE(EVENTO, "
                       "'NC') AS EV, COALESCE(CHAVE, 'NC') AS CH FROM CONDIA_TCE WHERE UG = 2 AND %1)");
    const qint64 marco = numero(entradas.arg(QStringLiteral("EXTRACT(MONTH FROM DATAE) = 3")));
    ASSERT_GT(marco, 0);
    EXPECT_GT(numero(QStringLiteral(
                  "SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 2 AND EXTRACT(MONTH FROM DATAE) > 3 "
                  "AND SEQ_SAGRES IS NOT NULL")),
              0)
        << "later months of the council are numbered";
    EXPECT_EQ(
        numero(QStringLiteral("SELECT MIN(SEQ_SAGRES) FROM CONDIA_TCE WHERE UG = 2 AND EXTRACT(MONTH FROM "
                              "DATAE) = 3")),
        base + 1);
    EXPECT_EQ(
        numero(QStringLiteral("SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE WHERE UG = 2 AND EXTRACT(MONTH FROM "
                              "DATAE) = 3")),
        base + marco);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 2 AND SEQ_SAGRES IS NULL")),
              0);
    // one number per entry of the whole year
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(DISTINCT SEQ_SAGRES) FROM CONDIA_TCE WHERE UG = 2")),
              numero(entradas.arg(QStringLiteral("1 = 1"))));

    // The configuration grid: the too-long value is refused with a message naming the column and its
    // size, and the valid one typed after it in the same cell is saved; the screen closes unasked.
    const QStringList config = Linhas(relato, "config ");
    ASSERT_EQ(config.size(), 2) << visto;
    EXPECT_TRUE(config[0].startsWith(QStringLiteral("config recusa texto=Erro ao Gravar: "))) << visto;
    EXPECT_TRUE(config[0].contains(QStringLiteral("\"Desd.SubTipo\" aceita no máximo 10 caracteres"))) << visto;
    EXPECT_EQ(config[1], QStringLiteral("config fechada")) << visto;
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM EXTRA WHERE SEQ_TCE = 'R7'")), 1);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM EXTRA WHERE CHAR_LENGTH(SEQ_TCE) > 10")), 0);
}

} // namespace

namespace {

// The court's certificate windows as the program opens them on the demo. A user without a
// certificate (script "certificado-sem-cadastro", login "programador") meets the configuration first;
// it has no border icons, and a system close asks, as its "Fechar" does when leaving ends the court
// module: "Não" keeps it and the court window. The "A3" kind closes the file, the password and the
// OpenSSL folder and is saved as an identifier of 17 digits without file; the court refuses that kind,
// and the configuration offered again opens on "A3"; now leaving does not end the module, so a
// system close leaves without asking, and the court window, with no representation, closes while the
// program goes on. A court representative (script "certificados", a support position) meets the
// certificate choice first: each user's kind painted white on green (A1), blue (A3) or red (none); a
// system close asks and "Não" keeps it; the demo user's certificate reaches the court. Then the
// configuration from the menu shows that "A1" certificate, masks the password typed, captions the
// OpenSSL folder with a label, and a system close leaves it without asking; "Ver Representações"
// shows the court's reply on its own page with its lines whole.
TEST_F(ProgramaConstruido, TheCertificateWindowsShowTheConfiguredKindAndASystemCloseAsksAsTheirButtons) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    const QString contabil = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    {
        TFDConnection banco;
        banco.Params().Database = contabil;
        banco.Open();
        ASSERT_EQ(banco.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA WHERE CODUSU = 2"))
                      .toInt(),
                  0)
            << "the demo's programmer has no certificate";
        banco.ExecSQL(QStringLiteral("UPDATE SENHA SET CARGO = 'Programador' WHERE LOGIN = '@representante'"));
    }
    const auto linha = [this](const QString &inicio) {
        const QStringList l = Linhas(relato, inicio + u' ');
        return l.size() == 1 ? l[0].mid(inicio.size() + 1) : QStringLiteral("<%1 linhas>").arg(l.size());
    };
    const QString titulo = QStringLiteral("titulo=Configuração certificado digital icones=0 modal=1 ");
    const QString sair = QStringLiteral(" se sair agora o módulo será finalizado. /  / Tem certeza que deseja sair? "
                                        "botoes=Sim|Não");

    argumentos = {QStringLiteral("--login"), QStringLiteral("programador")};
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("certificado-sem-cadastro")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    const QString primeira = linha(QStringLiteral("config1 janela"));
    EXPECT_TRUE(primeira.startsWith(titulo + QStringLiteral("tipo=A1 valores=NE|NE|NE|NE|NE arquivo=1 senha=1 ")))
        << visto;
    // detected, the folder is shown closed; not found, it is asked for
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("pasta=1 openssl=Informar manualmente")) ||
                primeira.endsWith(QStringLiteral("pasta=0 openssl=Detectar automaticamente")))
        << visto;
    EXPECT_TRUE(linha(QStringLiteral("config1 pergunta"))
                    .endsWith(QStringLiteral("texto=O Colare precisa de um certificado configurado,") + sair))
        << visto;
    EXPECT_EQ(linha(QStringLiteral("config1 depois do nao")), "visivel=1 colare=1") << visto;
    const QString a3 = QStringLiteral("arquivo=0 senha=0 pasta=0 openssl=Informar manualmente");
    EXPECT_EQ(linha(QStringLiteral("config1 a3 janela")), titulo + QStringLiteral("tipo=A3 valores=NE|NE|NE|NE|NE ") + a3)
        << visto;
    const QStringList caixas = Linhas(relato, QStringLiteral("config2 caixa "));
    ASSERT_EQ(caixas.size(), 3) << visto;
    EXPECT_EQ(caixas[0], "config2 caixa texto=Registro gravado com sucesso. resposta=OK") << visto;
    EXPECT_TRUE(caixas[1].startsWith(
        QStringLiteral("config2 caixa texto=Erro ao tentar buscar as representações. O seguinte erro ocorreu:")))
        << visto;
    EXPECT_EQ(caixas[2], "config2 caixa texto=Deseja configurar o certificado novamente? resposta=Sim") << visto;
    EXPECT_EQ(linha(QStringLiteral("config2 janela")), titulo + QStringLiteral("tipo=A3 valores=A3|NE|NE|NE|NE ") + a3)
        << visto;
    EXPECT_TRUE(Linhas(relato, QStringLiteral("config2 pergunta ao fechar")).isEmpty()) << visto;
    EXPECT_EQ(linha(QStringLiteral("config2 fechada")), "colare=0 principal=1") << visto;
    {
        TFDConnection banco;
        banco.Params().Database = contabil;
        banco.Open();
        const QString id =
            banco.ExecSQLScalar(QStringLiteral("SELECT CERT_ID FROM DG_SENHA_ASSINATURA WHERE CODUSU = 2 AND "
                                               "CERT_TIPO = 'A3' AND CERT_ARQUIVO IS NULL"))
                .toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{17}$")).match(id).hasMatch()) << id.toStdString();
    }

    argumentos = {QStringLiteral("--login"), QStringLiteral("@representante")};
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("certificados")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(linha(QStringLiteral("escolha janela")),
              "titulo=Selecione o certificado que deseja usar icones=0 modal=1 kestrova=1 "
              "grade=Nome|Cargo|Usuário|Certificado Configurado")
        << visto;
    QStringList outros;
    for (const QString &l : Linhas(relato, QStringLiteral("escolha linha "))) {
        if (l.contains(QStringLiteral("usuario=demo ")))
            EXPECT_EQ(l, "escolha linha usuario=demo certificado=A1 fundo=#00af69 branco=1");
        else if (l.contains(QStringLiteral("usuario=programador ")))
            EXPECT_EQ(l, "escolha linha usuario=programador certificado=A3 fundo=#0078cd branco=1");
        else
            outros << l.section(u' ', 3);
    }
    EXPECT_FALSE(outros.isEmpty()) << visto;
    outros.removeDuplicates();
    EXPECT_EQ(outros, QStringList({"certificado=Não fundo=#c83c3c branco=1"})) << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("escolha linha usuario=demo ")).size(), 1) << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("escolha linha usuario=programador ")).size(), 1) << visto;
    EXPECT_TRUE(linha(QStringLiteral("escolha pergunta"))
                    .endsWith(QStringLiteral("texto=O Colare exige um certificado configurado,") + sair))
        << visto;
    EXPECT_EQ(linha(QStringLiteral("escolha depois do nao")), "visivel=1 colare=1") << visto;
    EXPECT_EQ(linha(QStringLiteral("colare escolhida")), "representacao=Gestor de PREFEITURA MUNICIPAL DE VILA SERENA")
        << visto;
    EXPECT_TRUE(linha(QStringLiteral("config3 janela"))
                    .startsWith(titulo + QStringLiteral("tipo=A1 valores=A1|OK|OK|OK|OK arquivo=1 senha=1 ")))
        << visto;
    EXPECT_EQ(linha(QStringLiteral("config3 senha")),
              "mostra=******* rotulo pasta=Pasta da instalação do OpenSSL visivel=1 marcador=")
        << visto;
    EXPECT_TRUE(Linhas(relato, QStringLiteral("config3 pergunta ao fechar")).isEmpty()) << visto;
    EXPECT_EQ(linha(QStringLiteral("config3 fechada")), "colare=1 principal=1") << visto;
    EXPECT_EQ(linha(QStringLiteral("vista janela")),
              "titulo=Visualizar representações abas=1 paginas=Representações|Response "
              "grade=Código|Representação|Unidade|Município Usuário: PREFEITURA MUNICIPAL DE VILA SERENA")
        << visto;
    const QRegularExpressionMatch resposta =
        QRegularExpression(QStringLiteral("^blocos=(\\d+) linhas=(\\d+) rolagem=1 texto=\\{\"nome\""))
            .match(linha(QStringLiteral("vista resposta")));
    ASSERT_TRUE(resposta.hasMatch()) << visto;
    EXPECT_EQ(resposta.captured(1), resposta.captured(2)) << "every line of the reply whole\n" << visto;
}

} // namespace

namespace {

// With two representations from the court (the demo court's ZUVGO_DEMO_REPRESENTACOES=2), the court
// window opens on their choice: no border icons, the four columns and the holder's name; the choice
// has no cancel, so a system close keeps it open with no box; the second one confirmed is the
// representation the court window shows, and its profile offers "Trocar Representação".
TEST_F(ProgramaConstruido, TheRepresentationChoiceIsLeftOnlyByConfirmingAndTheChosenOneIsUsed) {
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_DEMO_REPRESENTACOES"), QStringLiteral("2"));
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("representacoes"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("selecao janela ")),
              QStringList({"selecao janela titulo=Selecionar Representação icones=0 modal=1 "
                           "grade=Código|Representação|Unidade|Município Usuário: PREFEITURA MUNICIPAL DE VILA "
                           "SERENA linhas=1:Gestor|2:Controle Interno"}))
        << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("selecao depois ")),
              QStringList({"selecao depois de fechar visivel=1 caixas=0"}))
        << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("colare escolhida ")),
              QStringList({"colare escolhida representacao=Controle Interno de PREFEITURA MUNICIPAL DE VILA "
                           "SERENA trocar=1"}))
        << visto;
}

} // namespace
