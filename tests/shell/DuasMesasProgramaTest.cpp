// Two desks, each the program as built (the stand-in main program starting the module, as a clerk's
// machine does), on one Firebird server the test starts, over one copy of the demo: both open the
// configuration screen on the same database and save in turn, driven by the user's script (scenario
// "duas-mesas"). A change of a field another desk changed since it was read is refused in Portuguese
// and the first value stays; a change of another field of the same row is kept.
#include "DemoProcesso.h"

#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "platform/IniFile.h"
#include "support/ServidorFirebird.h"

#include <QElapsedTimer>

namespace {

struct TMesa {
    QString nome;
    QProcess p;
    QString relatorio;
    QStringList relato;
    std::string visto;
};

const QString kConflito = QStringLiteral("foi alterado ou excluído por outro usuário");

// The settlement of the demo's carried-over commitment and a responsible person of the main entity.
// The person's record is completed as the form asks, and its start is a moment with a time of day to
// the tenth of a millisecond (a suite whose start dates are moments): the form shows the day only.
TEST(DuasMesasPrograma, TheSecondDeskIsRefusedOnTheSameFieldAndKeptOnAnotherOnTheConfigurationScreen) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    TServidorFirebird servidor;
    ZUV_REQUER_SERVIDOR(servidor);
    ASSERT_NO_FATAL_FAILURE(d.CriaDemo());
    const QString banco = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));

    TFDConnection c;
    c.SetParams(servidor.Parametros(banco));
    c.Open();
    c.ExecDirect(QStringLiteral("ALTER TABLE RESPONSAVEIS ALTER DATA_INICIO TYPE TIMESTAMP"));
    c.ExecSQL(QStringLiteral(
        "UPDATE RESPONSAVEIS SET DATA_INICIO = '2026-01-01 08:09:10.4567', "
        "TIPO_RESP = '5 - Controle Interno', EMAIL = 'controle@vilaserena.go.gov.br', ENDERECO = 'RUA 1', "
        "NUMERO = '10', BAIRRO = 'CENTRO', CEP = '74000000', DDDFONE = '62', FONE = '32100000' "
        "WHERE EMPRESA = 1 AND CODIGO = 3"));
    const QString pessoa =
        c.ExecSQLScalar(QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE EMPRESA = 1 AND CODIGO = 3"))
            .toString()
            .trimmed();
    ASSERT_FALSE(pessoa.isEmpty());
    // the one settlement the page lists; no court number given to it yet
    const QString liquidacao = QStringLiteral(
        "FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS S ON S.FICHA = E.FICHA "
        "WHERE UPPER(S.EXTRA) = 'S' AND S.BALCO LIKE '3211%' AND EXTRACT(YEAR FROM L.DATAE) < 2026");
    ASSERT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) ") + liquidacao).toInt(), 1);
    const QString chave = c.ExecSQLScalar(QStringLiteral("SELECT L.PK_VIEWLIQ ") + liquidacao).toString();
    const QString numsub = c.ExecSQLScalar(QStringLiteral("SELECT L.NUMSUB ") + liquidacao).toString();
    ASSERT_TRUE(c.ExecSQLScalar(QStringLiteral("SELECT NUMSUB_TCE FROM VIEWLIQ WHERE PK_VIEWLIQ = ") + chave)
                    .isNull());

    // the settings of a machine whose databases are on the server
    const TConnectionParams p = servidor.Parametros(banco);
    const QString ini = d.dir.filePath(QStringLiteral("quva-servidor.ini"));
    {
        TIniFile q(ini);
        const QString s = QStringLiteral("QUVA");
        q.WriteString(s, QStringLiteral("Ano"), QStringLiteral("2026"));
        q.WriteString(s, QStringLiteral("Servidor"), p.Server);
        q.WriteString(s, QStringLiteral("Porta"), QString::number(p.Port));
        q.WriteString(s, QStringLiteral("Dados"), d.demo);
        q.WriteString(s, QStringLiteral("DadosAnterior"), d.demo);
        q.WriteString(s, QStringLiteral("TabDef"), d.demo);
        q.WriteString(s, QStringLiteral("Usuario"), p.User);
        q.WriteString(s, QStringLiteral("Senha"), p.Password);
    }
    const QString sinais = d.dir.filePath(QStringLiteral("sinais"));
    ASSERT_TRUE(QDir().mkpath(sinais));

    TMesa mesas[2];
    for (int i = 0; i < 2; ++i) {
        TMesa &m = mesas[i];
        m.nome = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        m.relatorio = d.dir.filePath(QStringLiteral("roteiro-%1.txt").arg(m.nome));
        QProcessEnvironment env = d.env;
        env.insert(QStringLiteral("ZUVGO_QUVA_INI"), ini);
        env.insert(QStringLiteral("ZUVGO_CANAL_DIR"), d.dir.filePath(QStringLiteral("canal-") + m.nome));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"),
                   QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("roteiro")));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zuvroteiro"));
        env.insert(QStringLiteral("ZUVGO_ROTEIRO_SAIDA"), m.relatorio);
        env.insert(QStringLiteral("ZUVGO_ROTEIRO_CENARIO"), QStringLiteral("duas-mesas"));
        env.insert(QStringLiteral("ZUVGO_ROTEIRO_MESA"), m.nome);
        env.insert(QStringLiteral("ZUVGO_ROTEIRO_SINAIS"), sinais);
        env.insert(QStringLiteral("ZUVGO_ROTEIRO_LIQUIDACAO"), numsub);
        env.insert(QStringLiteral("ZUVGO_ROTEIRO_PESSOA"), pessoa);
        m.p.setProcessEnvironment(env);
        m.p.start(d.principal, {QStringLiteral("--login"), QStringLiteral("demo")});
    }
    // Once A has read the person again (and B's last save is done), another writer moves the start by
    // a tenth of a millisecond.
    bool mudou = false;
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 300000 &&
           (mesas[0].p.state() != QProcess::NotRunning || mesas[1].p.state() != QProcess::NotRunning)) {
        if (!mudou && QFileInfo::exists(QDir(sinais).filePath(QStringLiteral("A-relido"))) &&
            QFileInfo::exists(QDir(sinais).filePath(QStringLiteral("B-cargo")))) {
            c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET DATA_INICIO = '2026-01-03 00:00:00.0001' "
                                     "WHERE EMPRESA = 1 AND CODIGO = 3"));
            QFile f(QDir(sinais).filePath(QStringLiteral("T-mudou")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            mudou = true;
        }
        for (TMesa &m : mesas)
            m.p.waitForFinished(50);
    }
    for (TMesa &m : mesas) {
        SCOPED_TRACE(m.nome.toStdString());
        const bool terminou = m.p.state() == QProcess::NotRunning;
        if (!terminou) {
            m.p.kill();
            m.p.waitForFinished(10000);
        }
        QFile f(m.relatorio);
        if (f.open(QIODevice::ReadOnly))
            m.relato = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        m.visto = m.relato.join(u'\n').toStdString() + "\n" +
                  QString::fromUtf8(m.p.readAllStandardError()).toStdString();
        EXPECT_TRUE(terminou) << m.visto;
        EXPECT_EQ(m.p.exitStatus(), QProcess::NormalExit) << m.visto;
        EXPECT_EQ(m.p.exitCode(), 0) << m.visto;
        ASSERT_FALSE(m.relato.isEmpty()) << "the script did not run in the program\n" << m.visto;
        EXPECT_EQ(m.relato.last(), "sim") << m.visto;
        // the grid shows the settlement's own number until one is given
        EXPECT_EQ(Linhas(m.relato, "liq aberta"), QStringList({"liq aberta numero=" + numsub})) << m.visto;
    }
    const TMesa &a = mesas[0], &b = mesas[1];

    // The settlement: A gives it its first number, which no compare holds against anyone; B's change of
    // the amount (read before A's number) is kept; A's change of the amount read before B's is refused.
    EXPECT_EQ(Linhas(a.relato, "liq numero"), QStringList({"liq numero gravado"})) << a.visto;
    EXPECT_EQ(Linhas(b.relato, "liq valor"), QStringList({"liq valor gravado"})) << b.visto;
    const QStringList recusaValor = Linhas(a.relato, "liq valor");
    ASSERT_EQ(recusaValor.size(), 1) << a.visto;
    EXPECT_TRUE(recusaValor[0].startsWith("liq valor caixa texto=")) << a.visto;
    EXPECT_TRUE(recusaValor[0].contains(kConflito)) << a.visto;
    EXPECT_TRUE(recusaValor[0].contains("VIEWLIQ")) << a.visto;
    EXPECT_EQ(
        c.ExecSQLScalar(QStringLiteral("SELECT NUMSUB_TCE || '|' || CAST(VAORIGINAL AS VARCHAR(20)) FROM "
                                       "VIEWLIQ WHERE PK_VIEWLIQ = ") +
                        chave)
            .toString(),
        "900146|41000.00");

    // The person: A's two changes of the start date are saved, the first over the moment as the server
    // holds it; B's change of the same date is refused, and its change of the position is kept.
    const QString gravado = QStringLiteral(" caixa texto=Registro gravado com Sucesso!!!");
    const QStringList datasA = Linhas(a.relato, "resp data");
    ASSERT_EQ(datasA.size(), 3) << a.visto;
    EXPECT_EQ(datasA.mid(0, 2),
              QStringList({"resp data 02/01/2026" + gravado, "resp data 03/01/2026" + gravado}))
        << a.visto;
    // the moment compared whole: another writer's change below the millisecond is seen
    EXPECT_TRUE(datasA[2].startsWith("resp data 05/01/2026 caixa texto=")) << a.visto;
    EXPECT_TRUE(datasA[2].contains(kConflito)) << a.visto;
    const QStringList recusaData = Linhas(b.relato, "resp data 04/01/2026");
    ASSERT_EQ(recusaData.size(), 1) << b.visto;
    EXPECT_TRUE(recusaData[0].startsWith("resp data 04/01/2026 caixa texto=")) << b.visto;
    EXPECT_TRUE(recusaData[0].contains(kConflito)) << b.visto;
    EXPECT_TRUE(recusaData[0].contains("RESPONSAVEIS")) << b.visto;
    EXPECT_EQ(Linhas(b.relato, "resp cargo"), QStringList({"resp cargo" + gravado})) << b.visto;
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT CAST(DATA_INICIO AS VARCHAR(30)) || '|' || CARGO FROM "
                                             "RESPONSAVEIS WHERE EMPRESA = 1 AND CODIGO = 3"))
                  .toString(),
              "2026-01-03 00:00:00.0001|Controladora Interna");

    // Closing: A is asked about its refused amount, still pending on the settlements page; B has
    // nothing left.
    const QStringList perguntaA = Linhas(a.relato, "config pergunta");
    ASSERT_EQ(perguntaA.size(), 1) << a.visto;
    EXPECT_TRUE(perguntaA[0].contains("Há alterações que não foram gravadas")) << a.visto;
    EXPECT_TRUE(Linhas(b.relato, "config pergunta").isEmpty()) << b.visto;
    for (const TMesa *m : {&a, &b})
        EXPECT_EQ(Linhas(m->relato, "config fechada"), QStringList({"config fechada"})) << m->visto;
}

} // namespace
