// The program as built and as `./run.sh demo` starts it (the stand-in main program over the demo),
// driven by a user's script that Qt loads into it as a plugin: the boxes a user meets are real
// message boxes, in Portuguese, and "Sair" asks before it ends the program.
#include "DemoProcesso.h"
#include "TelaVirtual.h"

#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/NomeArquivoGerado.h"
#include "platform/IniFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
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
    // A first send of the demo's bidding 120 from the send screen: the court's id is kept. The demo's
    // accountant is no programmer: the official environment's question is not asked.
    EXPECT_TRUE(Linhas(relato, "pergunta do envio ").isEmpty()) << visto;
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

// The same search with a commitment number typed that is no whole number: the box names what was typed
// and the field, nothing is searched, and the search stays open for the number to be mended. There,
// the first digits of a functional typed in its masked edit find the commitments whose functional
// begins with them, the mask's blanks after them standing for any character: of the commitments
// listed with no criterion, exactly those; Enter in that edit searches too. The order search of the
// homologation window then takes Enter in its list as the choice of the order under the cursor.
TEST_F(ProgramaConstruido, ACommitmentNumberThatIsNoNumberIsToldByItsFieldAndTheSearchStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    {
        // functionals written out in the mask's whole width, two of them in turn
        TFDConnection banco;
        banco.Params().Database =
            QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        banco.Open();
        banco.ExecSQL(
            QStringLiteral("UPDATE DESDIS SET CFPRO = IIF(MOD(FICHA, 2) = 0, '04.122.0001.2001.0001', "
                           "'10.301.0002.2010.0001')"));
    }
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_EMPENHO"), QStringLiteral("5A"));
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_FUNCIONAL"), QStringLiteral("04122"));
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("pesquisa-recusada"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "pesquisa recusa "),
              QStringList({"pesquisa recusa texto='5A' não é um número válido para o campo 'N.º Emp.'."}))
        << visto;
    EXPECT_EQ(Linhas(relato, "pesquisa aberta"), QStringList({"pesquisa aberta=1"})) << visto;

    // "linhas=N funcionais=F:n|F:n totais=Encontrados: N": the count per functional
    const auto listagem = [this](const QString &inicio, int &linhas) {
        QMap<QString, int> r;
        linhas = -1;
        const QStringList l = Linhas(relato, inicio);
        if (l.size() != 1)
            return r;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("linhas=(\\d+) funcionais=(.*) totais=Encontrados: (\\d+)$"))
                .match(l[0]);
        if (!m.hasMatch() || m.captured(1) != m.captured(3))
            return r;
        linhas = m.captured(1).toInt();
        for (const QString &f : m.captured(2).split(u'|', Qt::SkipEmptyParts))
            r.insert(f.section(u':', 0, -2), f.section(u':', -1).toInt());
        return r;
    };
    int todas = 0, achadas = 0;
    const QMap<QString, int> semCriterio = listagem(QStringLiteral("empenhos sem criterio "), todas);
    const QMap<QString, int> peloFuncional = listagem(QStringLiteral("empenhos funcional=04122 "), achadas);
    EXPECT_EQ(Linhas(relato, "funcional mascara="),
              QStringList({"funcional mascara=99.999.9999.9999.9999;_ mostra=04.122.____.____.____"}))
        << visto;
    // each blank one character: the functionals as wide as the mask that begin with the digits typed
    QMap<QString, int> esperadas;
    int somaEsperada = 0;
    for (auto it = semCriterio.cbegin(); it != semCriterio.cend(); ++it)
        if (it.key().startsWith(QStringLiteral("04.122.")) && it.key().size() == 21) {
            esperadas.insert(it.key(), it.value());
            somaEsperada += it.value();
        }
    ASSERT_GT(somaEsperada, 0) << "the demo lists commitments of that functional\n" << visto;
    EXPECT_LT(somaEsperada, todas) << "and of others\n" << visto;
    EXPECT_EQ(peloFuncional, esperadas) << visto;
    EXPECT_EQ(achadas, somaEsperada) << visto;
    // Enter in the functional's edit searches with its mask filled in part, as "Pesquisar" does
    EXPECT_EQ(Linhas(relato, "funcional enter "), QStringList({"funcional enter pesquisou=1"})) << visto;

    // Enter in the order list: the order under the cursor is the one the homologation window opens
    const QStringList pedidos = Linhas(relato, "pedidos linhas=");
    ASSERT_EQ(pedidos.size(), 1) << visto;
    const QString pedido = pedidos[0].section(QStringLiteral("sob o cursor="), 1).section(u' ', 0, 0);
    EXPECT_FALSE(pedido.isEmpty()) << visto;
    EXPECT_NE(pedidos[0].section(u'=', 1, 1).section(u' ', 0, 0), "1") << "more than one order\n" << visto;
    const QStringList confirmado = Linhas(relato, "pedido ");
    ASSERT_EQ(confirmado.size(), 1) << visto;
    EXPECT_TRUE(confirmado[0].startsWith(QStringLiteral("pedido confirmado edit=") + pedido + u' ')) << visto;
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
// system close asks and "Não" keeps it; the demo user made current, a double click below the last
// user confirms that user's certificate, which reaches the court. Then the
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
    // the demo user made current, a double click below the last user confirms that user
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^linha=\\d+ atual antes=-?\\d+ abaixo=1 cabe=1$"))
                    .match(linha(QStringLiteral("escolha demo duplo clique")))
                    .hasMatch())
        << visto;
    EXPECT_EQ(linha(QStringLiteral("escolha demo depois do duplo clique")), "aberta=0") << visto;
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
// has no cancel, so a system close keeps it open with no box; the second one, chosen by a double click
// on its row, is the representation the court window shows, and its profile offers "Trocar
// Representação": there the first one made current, a double click below the rows chooses it.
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
    // the second one chosen by a double click on its row, the first being current
    EXPECT_EQ(Linhas(relato, QStringLiteral("selecao Controle Interno ")),
              QStringList({"selecao Controle Interno duplo clique linha=1 atual antes=0 abaixo=0 cabe=1",
                           "selecao Controle Interno depois do duplo clique aberta=0"}))
        << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("colare escolhida ")),
              QStringList({"colare escolhida representacao=Controle Interno de PREFEITURA MUNICIPAL DE VILA "
                           "SERENA trocar=1"}))
        << visto;
    // "Trocar Representação": the first made current, a double click below the rows confirms it
    const QStringList troca = Linhas(relato, QStringLiteral("troca Gestor "));
    ASSERT_EQ(troca.size(), 2) << visto;
    EXPECT_TRUE(troca[0].startsWith(QStringLiteral("troca Gestor duplo clique linha=0 atual antes=")) &&
                troca[0].endsWith(QStringLiteral(" abaixo=1 cabe=1")))
        << visto;
    EXPECT_EQ(troca[1], "troca Gestor depois do duplo clique aberta=0") << visto;
    EXPECT_EQ(Linhas(relato, QStringLiteral("colare trocada ")),
              QStringList({"colare trocada representacao=Gestor de PREFEITURA MUNICIPAL DE VILA SERENA"}))
        << visto;
}

} // namespace

namespace {

// The consolidated balance from the generation screen of the program as built. The entity box lists
// the entities not incorporated and not extinct before the exercise, by name, and "BALANÇO" adds the
// consolidation once at its end; the consolidation sends every listed entity, in that order, so the
// archive is named with the whole list. Picking "BALANCETE MENSAL" afterwards takes the consolidation
// away with the choice and clears the month. The screen opened again in a new session shows the last
// choices: the balance, the consolidation and the folder.
TEST_F(ProgramaConstruido, TheConsolidatedBalanceSendsEveryListedEntityInNameOrderAndIsRememberedNextTime) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    const QString contabil = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    QStringList esperados, nomes;
    {
        TFDConnection banco;
        banco.Params().Database = contabil;
        banco.Open();
        // one incorporated, one extinct in the previous exercise, one extinct during this one (listed)
        const auto entidade = [&](int codigo, const QString &nome, const QString &incorporado, const QVariant &extincao) {
            banco.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO, "
                                         "INCORPORADO, DATA_EXT) VALUES (1, :E, :N, :C, :E, 6, :I, :X)"),
                          {{QStringLiteral("E"), codigo},
                           {QStringLiteral("N"), nome},
                           {QStringLiteral("C"), 10 + codigo},
                           {QStringLiteral("I"), incorporado},
                           {QStringLiteral("X"), extincao}});
        };
        entidade(71, QStringLiteral("AUTARQUIA INCORPORADA"), QStringLiteral("S"), QVariant());
        entidade(72, QStringLiteral("AUTARQUIA EXTINTA EM 2025"), QStringLiteral("N"), QDate(2025, 12, 31));
        entidade(73, QStringLiteral("AUTARQUIA EXTINTA EM 2026"), QStringLiteral("N"), QDate(2026, 6, 30));
        // worked from the rule: every entity but the incorporated ones and those extinct before 2026
        banco.ForEachRow(
            QStringLiteral("SELECT EMPRESA, NOME, INCORPORADO, DATA_EXT FROM TABEMPRESA ORDER BY NOME"), {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                if (r[2].toString().trimmed() == u"S" || (!r[3].isNull() && r[3].toDate().year() < 2026))
                    return;
                esperados << QString::number(r[0].toInt());
                nomes << QString::number(r[0].toInt()).rightJustified(4, u'0') + u'-' +
                             r[1].toString().trimmed().toUpper();
            });
    }
    ASSERT_GE(esperados.size(), 3);
    EXPECT_TRUE(esperados.contains("73") && !esperados.contains("71") && !esperados.contains("72"));

    QTemporaryDir saida;
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_PASTA"), saida.path());
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("gerar-consolidado"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    const QString consolidado = QStringLiteral("CONSOLIDADO (TODAS AS ENTIDADES)");
    EXPECT_EQ(Linhas(relato, "entidades "),
              QStringList({QStringLiteral("entidades itens=") + (nomes + QStringList{consolidado}).join(u'|')}))
        << visto;
    const QStringList fim = Linhas(relato, "fim ");
    ASSERT_EQ(fim.size(), 1) << visto;
    EXPECT_TRUE(fim[0].startsWith(QStringLiteral("fim texto=Arquivos gerados com "))) << visto;
    const QString zip = QStringLiteral("ZUVGO_BALANÇO_%1_.zip").arg(esperados.join(QStringLiteral(", ")));
    EXPECT_EQ(QDir(saida.path()).entryList({QStringLiteral("*.zip")}, QDir::Files), QStringList{zip}) << visto;
    EXPECT_EQ(Linhas(relato, "mensal "), QStringList({"mensal consolidado=-1 entidade=-1 mes=-1 mes_ativo=1"}))
        << visto;
    // The program hands the run the supplier's name of its settings (the demo's fornecedor.ini): the ISI
    // record carries it in its 100 positions after the record type, the CNPJ and the constant.
    {
        QFile isi(QDir(saida.path()).filePath(QStringLiteral("ISI2026.txt")));
        ASSERT_TRUE(isi.open(QIODevice::ReadOnly)) << visto;
        const QString registro = QString::fromLatin1(isi.readLine());
        EXPECT_EQ(registro.mid(17, 100), QStringLiteral("Fornecedor de Demonstração Ltda").leftJustified(100, u' '));
    }

    // a new session: the screen opens on the last generation's choices
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("gerar-consolidado"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "inicio "),
              QStringList({QStringLiteral("inicio tipo=BALANÇO mes= entidade=%1 pasta=%2").arg(consolidado, saida.path())}))
        << visto;
}

} // namespace

namespace {

// The registers' saves and deletions in the program as built (script "registros-exclusao"). The debt
// register closed by the window system while a change is typed asks before dropping it, and "Não"
// keeps the window and what was typed; "Cancelar" then drops it, and the second debt, deleted after
// the question "Atenção", is gone. The complement's new April row is saved with its amounts as typed
// and its January row deleted. The fixed assets' new item is saved in the exercise's document with
// the next number and its balance worked from its amounts, and the first item is deleted from it. The
// first debt's new March movement is saved naming its debt, and its December movement is deleted.
TEST_F(ProgramaConstruido, TheRegistersSaveAndDeleteWhatTheClerkChoseAndAskBeforeDroppingTyping) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("registros-exclusao")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;

    EXPECT_EQ(Linhas(relato, "divida ao fechar "),
              QStringList({"divida ao fechar texto=Há alterações que não foram gravadas. Deseja fechar a tela e "
                           "descartá-las? botoes=Sim|Não"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "divida depois "), QStringList({"divida depois do nao visivel=1 texto=DESCRICAO DIGITADA"}))
        << visto;
    const QString pergunta =
        QStringLiteral(" pergunta titulo=Atenção texto=Deseja realmente excluir o registro? botoes=Sim|Não");
    EXPECT_EQ(Linhas(relato, "divida pergunta"), QStringList({"divida" + pergunta})) << visto;
    EXPECT_EQ(Linhas(relato, "divida caixa"), QStringList({"divida caixa texto=Registro Excluído com Sucesso!!!"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "complemento gravado"),
              QStringList({"complemento gravado texto=Registro gravado com Sucesso!!!"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "complemento pergunta"), QStringList({"complemento" + pergunta})) << visto;
    EXPECT_EQ(Linhas(relato, "complemento caixa"),
              QStringList({"complemento caixa texto=Registro Excluído com Sucesso!!!"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "ativo gravado"), QStringList({"ativo gravado"})) << visto;
    const QStringList ativo = Linhas(relato, "ativo pergunta ");
    ASSERT_EQ(ativo.size(), 1) << visto;
    EXPECT_TRUE(ativo[0].endsWith(" texto=Deseja realmente excluir o registro selecionado? botoes=Sim|Não")) << visto;
    EXPECT_EQ(Linhas(relato, "ativo caixa"), QStringList({"ativo caixa texto=Registro excluído com sucesso!"}))
        << visto;

    TFDConnection banco;
    banco.Params().Database = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    const auto numero = [&](const QString &sql) { return banco.ExecSQLScalar(sql).toLongLong(); };
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZUVGO_DIC WHERE CODDIC = 2")), 0);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZUVGO_DIC WHERE CODDIC = 1")), 1);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZUVGO_DIC WHERE DESCRICAO = 'DESCRICAO DIGITADA'")), 0);
    const QString dcl = QStringLiteral("SELECT %1 FROM ZUVGO_DCL WHERE EMPRESA = 1 AND PODER = '02' AND ORGAO = '002' "
                                       "AND UNIDADE = '01' AND MESREF = '%2'");
    EXPECT_EQ(numero(dcl.arg(QStringLiteral("COUNT(*)"), QStringLiteral("01"))), 0);
    EXPECT_EQ(numero(dcl.arg(QStringLiteral("COUNT(*)"), QStringLiteral("02"))), 1);
    EXPECT_EQ(numero(dcl.arg(QStringLiteral("COUNT(*)"), QStringLiteral("04"))), 1);
    EXPECT_EQ(numero(dcl.arg(QStringLiteral("CAST(VLCONCGARANTIA * 100 AS BIGINT)"), QStringLiteral("04"))), 123456);
    EXPECT_EQ(numero(dcl.arg(QStringLiteral("CAST(VLINCCONTRIB * 100 AS BIGINT)"), QStringLiteral("04"))), 789);

    TClientDataSet apc;
    apc.SetInterposerRules(false);
    apc.LoadFromXml(
        banco.ExecSQLScalar(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'"))
            .toByteArray());
    ASSERT_TRUE(apc.Active());
    EXPECT_FALSE(apc.Locate(QStringLiteral("sequencial"), 1)) << "the first item deleted";
    int maior = 0;
    for (apc.First(); !apc.Eof(); apc.Next())
        if (apc.FieldByName(QStringLiteral("especificacao")).AsString() != u"ITEM NOVO DO ROTEIRO")
            maior = std::max(maior, apc.FieldByName(QStringLiteral("sequencial")).AsInteger());
    ASSERT_TRUE(apc.Locate(QStringLiteral("especificacao"), QStringLiteral("ITEM NOVO DO ROTEIRO")));
    EXPECT_EQ(apc.FieldByName(QStringLiteral("sequencial")).AsInteger(), maior + 1);
    EXPECT_EQ(apc.FieldByName(QStringLiteral("tplancto")).AsString().trimmed(), "02");
    EXPECT_EQ(apc.FieldByName(QStringLiteral("exercicio")).AsInteger(), 2026);
    // 100,00 + 50,25 - 20,00 - 0 + 0
    EXPECT_EQ(apc.FieldByName(QStringLiteral("vsaldo")).AsCurrency(), Currency::FromRaw(1302500));

    EXPECT_EQ(Linhas(relato, "movimento gravado"),
              QStringList({"movimento gravado texto=Registro gravado com Sucesso!!!"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "movimento pergunta"), QStringList({"movimento" + pergunta})) << visto;
    EXPECT_EQ(Linhas(relato, "movimento caixa"),
              QStringList({"movimento caixa texto=Registro Excluído com Sucesso!!!"}))
        << visto;
    const QString mov = QStringLiteral("SELECT %1 FROM ZUVGO_DIC_DETALHE WHERE CODDIC = 1 AND MESREF = '%2'");
    EXPECT_EQ(numero(mov.arg(QStringLiteral("COUNT(*)"), QStringLiteral("12"))), 0);
    EXPECT_EQ(numero(mov.arg(QStringLiteral("COUNT(*)"), QStringLiteral("06"))), 1);
    ASSERT_EQ(numero(mov.arg(QStringLiteral("COUNT(*)"), QStringLiteral("03"))), 1);
    EXPECT_EQ(numero(mov.arg(QStringLiteral("CAST(VLRDETALHE * 100 AS BIGINT)"), QStringLiteral("03"))), 12345);
    EXPECT_EQ(banco.ExecSQLScalar(mov.arg(QStringLiteral("TPDETALHE"), QStringLiteral("03"))).toString().trimmed(), "01");
    // the movement names its debt, as the balance files read it
    EXPECT_EQ(numero(mov.arg(QStringLiteral("FK_ZUVGO_DIC"), QStringLiteral("03"))),
              numero(QStringLiteral("SELECT PK_ZUVGO_DIC FROM ZUVGO_DIC WHERE CODDIC = 1")));
}

} // namespace

namespace {

// The configuration screen's pages in the program as built: the pages "Geral", "Receita de Dedução" and
// "Conta Contábil TCE" take input only for the court's representative (a login beginning with "@"),
// the demo user sees them greyed; the payroll sends' page is hidden, the demo's payroll database
// being reachable. The other pages take input for both.
TEST_F(ProgramaConstruido, TheConfigurationsRestrictedPagesFollowTheLoginAndThePayrollPageIsHidden) {
    const QStringList restritas = {"Geral", "Receita de Dedução", "Conta Contábil TCE"};
    for (const QString &login : {QStringLiteral("demo"), QStringLiteral("@representante")}) {
        SCOPED_TRACE(login.toStdString());
        argumentos = {QStringLiteral("--login"), login};
        ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("config-paginas")));
        EXPECT_EQ(p.exitCode(), 0) << visto;
        ASSERT_FALSE(relato.isEmpty());
        EXPECT_EQ(relato.last(), "sim") << visto;
        const QStringList linha = Linhas(relato, "paginas ");
        ASSERT_EQ(linha.size(), 1) << visto;
        const QStringList paginas = linha[0].mid(8).split(u'|');
        ASSERT_EQ(paginas.size(), 11) << visto;
        const bool representante = login.startsWith(u'@');
        for (const QString &pagina : paginas) {
            const QString nome = pagina.section(u':', 0, 0);
            const QString estado = pagina.section(u':', 1);
            if (nome == QStringLiteral("COLARE Envios (Folha)"))
                EXPECT_EQ(estado.section(u':', 1), QStringLiteral("0")) << "hidden with the payroll system reachable\n" << visto;
            else if (restritas.contains(nome))
                EXPECT_EQ(estado, representante ? "1:1" : "0:1") << nome.toStdString();
            else
                EXPECT_EQ(estado, "1:1") << nome.toStdString();
        }
    }
}

} // namespace

namespace {

// The configuration's responsible persons in the program as built (script "responsaveis"): an end
// of office typed that is no day of the calendar is told by its caption with the focus on it; an
// accountant without the CRC is refused with its message; with it, the person is saved for the
// client's entity with the entity's next code, the type's and schooling's values, the three
// responsibilities off and the dates typed; then another person, chosen in the list, is deleted after
// the question, and only that one.
TEST_F(ProgramaConstruido, TheResponsiblePersonsAreCheckedSavedWithTheNextCodeAndDeletedAsChosen) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    const QString contabil = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    int empresa = 0, maior = 0, antes = 0;
    QString excluido;
    {
        TFDConnection banco;
        banco.Params().Database = contabil;
        banco.Open();
        empresa = banco.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 EMPRESA FROM CADCLI")).toInt();
        maior = banco.ExecSQLScalar(QStringLiteral("SELECT MAX(CODIGO) FROM RESPONSAVEIS WHERE EMPRESA = :E"),
                                    {{QStringLiteral("E"), empresa}})
                    .toInt();
        antes = banco.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt();
        excluido = banco.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 NOME FROM RESPONSAVEIS WHERE EMPRESA = :E "
                                                      "ORDER BY CODIGO"),
                                       {{QStringLiteral("E"), empresa}})
                       .toString()
                       .trimmed();
    }
    ASSERT_FALSE(excluido.isEmpty()) << "the demo's entity has responsible persons";
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_RESPONSAVEL"), excluido);
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("responsaveis"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(Linhas(relato, "responsavel "),
              QStringList({"responsavel data texto='31/02/2026' não é uma data válida para o campo 'Dt. Fim Cargo'.",
                           "responsavel foco no fim=1",
                           "responsavel recusa texto=Campo \"CRC\" Obrigatório quando o tipo de Responsável for "
                           "\"4 - Contador\"!!!",
                           "responsavel gravado texto=Registro gravado com Sucesso!!!",
                           "responsavel pergunta texto=Tem certeza que deseja excluir o registro selecionado?",
                           "responsavel excluido texto=Registro excluído com sucesso."}))
        << visto;

    TFDConnection banco;
    banco.Params().Database = contabil;
    banco.Open();
    EXPECT_EQ(banco.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt(), antes) << "one in, one out";
    EXPECT_EQ(banco.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS WHERE NOME = :N"),
                                  {{QStringLiteral("N"), excluido}})
                  .toInt(),
              0);
    const QString novo = QStringLiteral("SELECT %1 FROM RESPONSAVEIS WHERE NOME = 'CONTADOR DO ROTEIRO'");
    ASSERT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("COUNT(*)"))).toInt(), 1);
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("EMPRESA"))).toInt(), empresa);
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("CODIGO"))).toInt(), maior + 1);
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("TIPO_RESP"))).toString().trimmed(), "4 - Contador");
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("ESCOLARIDADE"))).toInt(), 6);
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("RESP_EMP || RESP_LIQ || RESP_PAG"))).toString(), "NNN");
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("CPF"))).toString().trimmed(), "529.982.247-25");
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("CRC || '|' || UF_CRC"))).toString(), "GO-123456/O|GO");
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("CAST(DATA_INICIO AS DATE)"))).toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(banco.ExecSQLScalar(novo.arg(QStringLiteral("CAST(DATA_FIM AS DATE)"))).toDate(), QDate(2026, 12, 31));
}

} // namespace

namespace {

// The end of a monthly generation from the screen of the program as built, by whether the run logged
// errors, "Gerar Arquivo ZIP" and the answer. A run with errors asks whether to pack anyway (also
// when the archive was not asked for) and shows the error log: "Sim" packs, "Não" leaves no archive. A
// run without errors says so, and packs only when the archive was asked for.
TEST_F(ProgramaConstruido, TheMonthlyRunsEndAsksOrTellsAndPacksByTheErrorsTheBoxAndTheAnswer) {
    const QString pergunta = QStringLiteral(
        "fim texto=Arquivos gerados com Erro!!! / Deseja compactar os arquivos mesmo assim? botoes=Sim|Não resposta=");
    const struct {
        const char *entidade, *zip, *resposta;
        QString fim, pagina;
        bool arquivo;
    } casos[] = {
        {"0007-", "0", "Sim", pergunta + QStringLiteral("Sim"), QStringLiteral("Log de Erros"), true},
        {"0007-", "1", "Não", pergunta + QStringLiteral("Não"), QStringLiteral("Log de Erros"), false},
        {"0001-", "0", "", QStringLiteral("fim texto=Arquivos gerados com Sucesso!!! botoes=Ok resposta=Ok"),
         QStringLiteral("Geração de Arquivos"), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.entidade) + " zip=" + c.zip + " " + c.resposta);
        QTemporaryDir saida;
        QProcessEnvironment mais;
        mais.insert(QStringLiteral("ZUVGO_ROTEIRO_PASTA"), saida.path());
        mais.insert(QStringLiteral("ZUVGO_ROTEIRO_ENTIDADE"), QString::fromUtf8(c.entidade));
        mais.insert(QStringLiteral("ZUVGO_ROTEIRO_ZIP"), QString::fromUtf8(c.zip));
        mais.insert(QStringLiteral("ZUVGO_ROTEIRO_RESPOSTA"), QString::fromUtf8(c.resposta));
        ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("gerar-mensal"), mais));
        EXPECT_EQ(p.exitCode(), 0) << visto;
        ASSERT_FALSE(relato.isEmpty());
        EXPECT_EQ(relato.last(), "sim") << visto;
        EXPECT_EQ(Linhas(relato, "fim "), QStringList{c.fim}) << visto;
        EXPECT_EQ(Linhas(relato, "pagina="), QStringList{QStringLiteral("pagina=") + c.pagina}) << visto;
        const QString zip = QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(QString::fromUtf8(c.entidade).left(4).toInt());
        EXPECT_EQ(QDir(saida.path()).entryList({QStringLiteral("*.zip")}, QDir::Files),
                  c.arquivo ? QStringList{zip} : QStringList())
            << visto;
        EXPECT_FALSE(QDir(saida.path()).entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")}, QDir::Files).isEmpty())
            << "the files stay written";
    }
}

// An exercise before 2023 opened in the program as built (ZUVGO_DEMO_ANO 2020, whose screen offers no
// list of files): the main entity's monthly run of March logs no error row, the commitments' binding
// groups among them (the program's registry-data validator checks them against the state's table of
// the exercise), and says so.
TEST_F(ProgramaConstruido, AnOlderExercisesMonthlyRunOfTheMainEntityHasNoErrorRow) {
    QTemporaryDir saida;
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_DEMO_ANO"), QStringLiteral("2020"));
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_PASTA"), saida.path());
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_ENTIDADE"), QStringLiteral("0001-"));
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_ZIP"), QStringLiteral("0"));
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_RESPOSTA"), QString());
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("gerar-mensal"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(Linhas(relato, "fim "),
              QStringList{QStringLiteral("fim texto=Arquivos gerados com Sucesso!!! botoes=Ok resposta=Ok")})
        << visto;
    EXPECT_EQ(Linhas(relato, "pagina="), QStringList{QStringLiteral("pagina=Geração de Arquivos")}) << visto;
    EXPECT_TRUE(QFileInfo::exists(QDir(saida.path()).filePath(NomeArquivoGerado(QStringLiteral("EMP"),
                                                                                 QStringLiteral("MENSAL"), 2020))))
        << QDir(saida.path()).entryList(QDir::Files).join(u' ').toStdString();
}

} // namespace

namespace {

// A programmer sending to the court's official environment (the demo's court is configured as the
// official one) is asked first, "Não" as the default; the demo's accountant is not asked (the court
// window's first test). "Sim" goes on with the send.
TEST_F(ProgramaConstruido, AProgrammerSendingToTheOfficialCourtIsAskedFirstWithNoAsTheDefault) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    {
        TFDConnection banco;
        banco.Params().Database =
            QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        banco.Open();
        banco.ExecSQL(QStringLiteral("UPDATE SENHA SET CARGO = 'Programador' WHERE LOGIN = 'demo'"));
    }
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("colare")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "pergunta do envio "),
              QStringList({"pergunta do envio texto=ATENÇÃO: Você está enviando as informações pro ambiente oficial "
                           "do Colare. /  / Não é recomendado a transmissão para o ambiente oficial porque o Colare "
                           "gera chaves de identificação. / Deseja continuar mesmo assim? botoes=Sim|Não padrao=Não"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "envio "),
              QStringList({"envio titulo=Informação texto=Transmissão concluída com sucesso."}))
        << visto;
}

} // namespace

namespace {

// The court's consultation in the program as built, over a demo whose biddings lost a column its list
// reads: the box names the missing column in Portuguese, as the application's error handler tells a
// database failure, and the consultation and the court window stay open.
TEST_F(ProgramaConstruido, TheConsultationThatTheDatabaseRefusesOnOpeningSaysWhyInPortuguese) {
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    criada = true;
    {
        TFDConnection banco;
        banco.Params().Database =
            QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        banco.Open();
        banco.ExecSQL(QStringLiteral("ALTER TABLE CADLIC ALTER COLUMN DISCR TO DISCR_ANTIGO"));
    }
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("consulta-recusada")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(Linhas(relato, "consulta recusa "),
              QStringList({"consulta recusa texto=O campo DISCR não existe na tabela. A base de dados pode estar "
                           "desatualizada."}))
        << visto;
    EXPECT_EQ(Linhas(relato, "consulta depois "), QStringList({"consulta depois aberta=1 colare=1"})) << visto;
}

} // namespace

namespace {

// The configuration's automatic typing of the retention extras in the program as built. Letters typed
// first in the first row's subtype cell are told by the column's title and change nothing. Then every
// 218810 account still without type, subtype and sequence gets type 1; the four named accounts their
// fixed subtypes with sequence "001"; the other 218810 accounts the subtypes 5, 6, ... in the grid's
// order with "000" (no 218810 account had a subtype); accounts of other plans are left alone. No box is
// shown, and what was typed is in the database once the screen is closed.
TEST_F(ProgramaConstruido, TheAutomaticConfigurationTypesTheRetentionExtrasInTheGridsOrder) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("config-automatico")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_TRUE(Linhas(relato, "automatico caixa").isEmpty()) << visto;
    EXPECT_EQ(Linhas(relato, "automatico celula"),
              QStringList({"automatico celula texto='abc' não é um valor válido para a coluna \"SubTipo (F4)\"."}))
        << visto;
    const QStringList linha = Linhas(relato, "automatico contas=");
    ASSERT_EQ(linha.size(), 1) << visto;
    const QStringList contas = linha[0].section(u'=', 1).split(u'|');

    TFDConnection banco;
    banco.Params().Database = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    const QMap<QString, QPair<int, QString>> fixos = {{"218810101", {2, "001"}},
                                                      {"218810102", {1, "001"}},
                                                      {"218810104", {3, "001"}},
                                                      {"218810108", {4, "001"}}};
    int proximo = 5, outros = 0;
    for (const QString &conta : contas) {
        SCOPED_TRACE(conta.toStdString());
        const QVariantMap p{{QStringLiteral("C"), conta}};
        const auto valor = [&](const char *coluna) {
            return banco.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 %1 FROM EXTRA WHERE BALCO_TCE = :C")
                                           .arg(QLatin1String(coluna)),
                                       p);
        };
        if (!conta.startsWith(u"218810")) {
            EXPECT_TRUE(valor("TIPO_TCE").isNull() && valor("SUBTIPO_TCE").isNull() && valor("SEQ_TCE").isNull());
            continue;
        }
        EXPECT_EQ(valor("TIPO_TCE").toInt(), 1);
        if (fixos.contains(conta)) {
            EXPECT_EQ(valor("SUBTIPO_TCE").toInt(), fixos[conta].first);
            EXPECT_EQ(valor("SEQ_TCE").toString().trimmed(), fixos[conta].second);
        } else {
            ++outros;
            EXPECT_EQ(valor("SUBTIPO_TCE").toInt(), proximo++);
            EXPECT_EQ(valor("SEQ_TCE").toString().trimmed(), "000");
        }
    }
    EXPECT_GE(outros, 2) << "the demo has other 218810 accounts\n" << visto;
}

} // namespace

namespace {

// The configuration's function keys on the extras grid in the program as built, in the exercise 2026:
// F3 opens the entry types of 2022 on ("TLF"), F2 the balance types ("08"), F4 the retention subtypes
// ("02", every row from 2022), each list with its codes in order; the code confirmed in each is
// written into the row and reaches the database.
TEST_F(ProgramaConstruido, TheConfigurationsFunctionKeysOpenTheirCodeTablesAndStoreTheCodeChosen) {
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_CODIGOS"), QStringLiteral("04,03,002"));
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("config-teclas"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(Linhas(relato, "f3 "), QStringList({"f3 lista titulo=  Tipos codigos=01|02|03|04|05"})) << visto;
    EXPECT_EQ(Linhas(relato, "f2 "), QStringList({"f2 lista titulo=  Tipos codigos=01|02|03"})) << visto;
    EXPECT_EQ(Linhas(relato, "f4 "), QStringList({"f4 lista titulo=  Tipos codigos=001|002|003|004"})) << visto;
    EXPECT_TRUE(Linhas(relato, "teclas caixa").isEmpty()) << visto;

    TFDConnection banco;
    banco.Params().Database = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    const QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM EXTRA WHERE BALCO_TCE = '218910100'");
    EXPECT_EQ(banco.ExecSQLScalar(sql.arg(QStringLiteral("TIPO_TCE"))).toInt(), 4);
    EXPECT_EQ(banco.ExecSQLScalar(sql.arg(QStringLiteral("TIPOBALANCO_TCE"))).toInt(), 3);
    EXPECT_EQ(banco.ExecSQLScalar(sql.arg(QStringLiteral("SUBTIPO_TCE"))).toInt(), 2);
}

// The configuration screen as a clerk meets it: an entity's court code typed above its two digits is
// refused with a box that names the value and the largest allowed, and neither the grid nor the
// database takes it.
TEST_F(ProgramaConstruido, TheConfigurationRefusesAnEntityCourtCodeAboveNinetyNineAndKeepsTheStoredOne) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("config-limites")));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;

    const QStringList antes = Linhas(relato, "limite antes ");
    ASSERT_EQ(antes.size(), 1) << visto;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^limite antes entidade=(\\d+) codigo=(\\d*)$")).match(antes[0]);
    ASSERT_TRUE(m.hasMatch()) << visto;
    const QStringList recusa = Linhas(relato, "limite recusa ");
    ASSERT_EQ(recusa.size(), 1) << visto;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^limite recusa texto=O valor 100 não é válido para o campo "
                                                  "\"[^\"]+\": o máximo é 99\\.$"))
                    .match(recusa[0])
                    .hasMatch())
        << visto;
    EXPECT_EQ(Linhas(relato, "limite depois "), QStringList({"limite depois codigo=" + m.captured(2)})) << visto;
    EXPECT_TRUE(Linhas(relato, "limite caixa").isEmpty()) << visto;

    TFDConnection banco;
    banco.Params().Database = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    EXPECT_EQ(banco
                  .ExecSQLScalar(QStringLiteral("SELECT COALESCE(CAST(CODAUDESP AS VARCHAR(6)), '') FROM TABEMPRESA "
                                                "WHERE EMPRESA = %1")
                                     .arg(m.captured(1).toInt()))
                  .toString()
                  .trimmed(),
              m.captured(2));
}

// Every window the program shows gets the interposer's handling, the limit of 4 characters on its
// link-code edit (the first of the listed names found, "EDTVC" before "EDVINCOD"); and the main
// window's showing creates the usage analytics client over the suite's INI file, whose first run
// writes the section "analytics" with the client record's city and state (the demo's CADCLI:
// "Vila Serena", "GO"), the country "Brasil" and "first_open" = "N".
TEST_F(ProgramaConstruido, EveryWindowShownGetsTheLinkCodeLimitAndTheMainWindowStartsTheAnalytics) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("janela-vinculo"), {}, 60000));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "vinculo "), QStringList({"vinculo EDTVC=4 EDVINCOD=32767"})) << visto;
    ASSERT_FALSE(relato.isEmpty());
    EXPECT_EQ(relato.last(), "sim") << visto;

    TIniFile ini(QDir(d.demo).filePath(QStringLiteral("quva.ini")));
    const QString secao = QStringLiteral("analytics");
    EXPECT_EQ(ini.ReadString(secao, QStringLiteral("cidade"), QStringLiteral("?")), QStringLiteral("Vila Serena"));
    EXPECT_EQ(ini.ReadString(secao, QStringLiteral("estado"), QStringLiteral("?")), QStringLiteral("GO"));
    EXPECT_EQ(ini.ReadString(secao, QStringLiteral("pais"), QStringLiteral("?")), QStringLiteral("Brasil"));
    EXPECT_EQ(ini.ReadString(secao, QStringLiteral("first_open"), QStringLiteral("?")), QStringLiteral("N"));
}

} // namespace
