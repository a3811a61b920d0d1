// The runs of the 2021 demo municipality: the monthly run of March driven from the generation screen
// beside the payroll database (the journal numbered first, every offered file checked, "Confirmar"
// clicked), its forty files at their widths and sequences, the payroll ids, the order of two
// commitments and the annulled payment of a carried-over one, and the archive whole; then the planning
// and payroll runs, every file by the layout of its record types and their archives whole.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/support/MensalDemoTela.h"
#include "generation/year2021/DmArqs_2021.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using leiautes_demo::ConfereLeiaute;
using leiautes_demo::LeiautesDemo;
using leiautes_demo::LinhasCrLf;

// The archive `zip` passes the archivers' own tests (unzip, and 7-Zip where it is installed).
void ConfereZip(const QString &zip) {
    ASSERT_TRUE(QFileInfo::exists(zip)) << QFileInfo(zip).dir().entryList().join(" ").toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    const QString seteZip = QStandardPaths::findExecutable(QStringLiteral("7z"));
    if (seteZip.isEmpty())
        return;
    QProcess p;
    p.start(seteZip, {QStringLiteral("t"), zip});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}

class Demo2021Test : public ::testing::Test {
protected:
    void SetUp() override {
        leiautes_demo::AbreDemo(bases.path(), 2021, conn);
        principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    }
    QString pasta() const { return saida.path() + u'/'; }
    QStringList Registros(const QString &arquivo, const char *tipo) const {
        return LinhasCrLf(pasta() + arquivo).filter(QRegularExpression(QStringLiteral("^") + tipo));
    }
    // "type commitment" of the records of OPS or AOP whose order number is `nrop` (all orders: empty)
    QStringList Assinaturas(const QString &arquivo, const QString &nrop = QString()) const {
        QStringList out;
        for (const QString &l : LinhasCrLf(pasta() + arquivo))
            if (!l.startsWith(u"99") && (nrop.isEmpty() || l.mid(54, 6) == nrop))
                out << l.left(2) + u' ' + l.mid(48, 6);
        return out;
    }
    // The "10" record of `arquivo` whose commitment number (at `posicao`) is `numero`.
    QString Registro10(const QString &arquivo, int posicao, const QString &numero) const {
        const QStringList r = Registros(arquivo, "10").filter(QRegularExpression(
            QStringLiteral("^.{%1}").arg(posicao) + QRegularExpression::escape(numero)));
        EXPECT_EQ(r.size(), 1) << arquivo.toStdString() << ' ' << numero.toStdString();
        return r.value(0);
    }
    QTemporaryDir bases, saida, ini;
    TFDConnection conn, tasmor;
    TRecordingDialogService::TScope caixas;
    int principal = 0;
};

TEST_F(Demo2021Test, MarchFromTheScreenWritesTheFortyFilesAtTheirWidthsAndAWholeArchive) {
    mensal_demo::AcertaSequencial(conn, principal, QStringLiteral("03"), QStringLiteral("03 - MARÇO"));
    caixas->Clear();
    tasmor.Params().Database = QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Tasmor, 2026));
    mensal_demo::GeraPelaTela(conn, ini.path(), principal, 3, pasta(), true, [this] {
        if (!tasmor.Connected())
            tasmor.Open();
        return &tasmor;
    });
    mensal_demo::ConfereLarguras(pasta(), QStringLiteral("03"), QStringLiteral("21"));
    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.last().startsWith(QStringLiteral("Arquivos gerados com"))) << textos.join(" | ").toStdString();
    // the month's revenue, commitments, payments and bank accounts have records
    for (const char *arquivo : {"REC0321.txt", "EMP0321.txt", "OPS0321.txt", "CTB0321.txt"})
        EXPECT_FALSE(Registros(QLatin1String(arquivo), "10").isEmpty()) << arquivo;
    // the open account 7021 that never moved is listed with zeros; 7022, closed on 31 March, is not
    QStringList contas;
    for (const QString &r : Registros(QStringLiteral("CTB0321.txt"), "10"))
        contas << r.mid(13, 12) + u' ' + r.mid(28, 52);
    const QString zeros = QStringLiteral("0000000000,00").repeated(4);
    EXPECT_TRUE(contas.contains(QStringLiteral("000000021021 ") + zeros)) << contas.join(u'\n').toStdString();
    EXPECT_TRUE(contas.filter(QStringLiteral("000000022022")).isEmpty()) << contas.join(u'\n').toStdString();
    // the transfer of 75,00 inside account 7001 between two ledger accounts of one source
    EXPECT_EQ(Registros(QStringLiteral("TRB0321.txt"), "11").filter(QStringLiteral("000000045678")).filter(
                  QStringLiteral("0000000075,00")).size(),
              1)
        << Registros(QStringLiteral("TRB0321.txt"), "1").join(u'\n').toStdString();
    // The March payroll commitment 1004, which the payroll system issued under its control id of the
    // March reference, and its order 5002 carry that reference's payroll send "FP2021031" and budget
    // execution "EO2021031" (their digits), not the accounting database's 202603000001234.
    EXPECT_EQ(Registro10(QStringLiteral("EMP0321.txt"), 27, QStringLiteral("001004")).mid(958, 15),
              QStringLiteral("000000002021031"));
    EXPECT_EQ(Registro10(QStringLiteral("OPS0321.txt"), 48, QStringLiteral("001004")).mid(422, 15),
              QStringLiteral("000000002021031"));
    // Order 6 pays commitments 1006 (30000,00) and 90013: a "10" for each, followed by its own
    // settlement, document and source only; the orders' records by commitment number.
    auto registros = [](const char *empenho) {
        QStringList l;
        for (const char *t : {"10", "11", "12", "13"})
            l << QLatin1String(t) + u' ' + QLatin1String(empenho);
        return l;
    };
    EXPECT_EQ(Assinaturas(QStringLiteral("OPS0321.txt"), QStringLiteral("000006")),
              registros("001006") + registros("090013"));
    const QString ordem1006 = Registro10(QStringLiteral("OPS0321.txt"), 48, QStringLiteral("001006"));
    EXPECT_EQ(ordem1006.mid(54, 6) + u' ' + ordem1006.mid(69, 8) + u' ' + ordem1006.mid(77, 13),
              QStringLiteral("000006 30032021 0000030000,00"));
    QStringList numeros;
    for (const QString &r : Registros(QStringLiteral("OPS0321.txt"), "10"))
        numeros << r.mid(48, 6);
    QStringList ordenados = numeros;
    ordenados.sort();
    EXPECT_EQ(numeros, ordenados);
    // 300,00 of order 3's payment of 2300,00 of the commitment 612 carried over from 2020 (element 30),
    // annulled on 29 March: kind "2", inscribed on 1 December 2020, paid on 9 March, with the
    // annulment's settlement, document and source.
    const QString anulacao = Registro10(QStringLiteral("AOP0321.txt"), 48, QStringLiteral("000612"));
    EXPECT_EQ(anulacao.mid(54, 6) + u' ' + anulacao.mid(60, 8) + u' ' + anulacao.mid(71, 1) + u' ' +
                  anulacao.mid(72, 8) + u' ' + anulacao.mid(80, 8) + u' ' + anulacao.mid(88, 13) + u' ' +
                  anulacao.mid(101, 13),
              QStringLiteral("000003 29032021 2 01122020 09032021 0000002300,00 0000000300,00"));
    EXPECT_EQ(Assinaturas(QStringLiteral("AOP0321.txt"), QStringLiteral("000003")), registros("000612"));
    ConfereZip(pasta() + QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(principal));
}

TEST_F(Demo2021Test, PlanningAndPayrollFollowTheirLayoutsAndPackIntoWholeArchives) {
    QStringList erros;
    for (const char *tipo : {"LOA", "FOLHA"}) {
        SCOPED_TRACE(tipo);
        TRecordingDialogService::TScope dialogos;
        dialogos->QueueAnswer(mrYes);
        TContextoGeracao ctx;
        ctx.Conexao = &conn;
        ctx.Hoje = [] { return QDate(2021, 3, 15); };
        TDmArqs_2021 g(ctx);
        ASSERT_TRUE(g.Gera_arquivos(QLatin1String(tipo), QString::number(principal), pasta(), "03 - MARÇO", true,
                                    false, std::nullopt));
        TClientDataSet *l = g.GetDataSourceLog();
        for (l->First(); !l->Eof(); l->Next())
            if (l->FieldByName("tipo").AsString() != u"A")
                erros << l->FieldByName("erro").AsString() + u' ' + l->FieldByName("Arquivo").AsString() + u' ' +
                             l->FieldByName("problema").AsString();
        ConfereZip(pasta() + (QLatin1String(tipo) == u"LOA" ? QStringLiteral("ZUVGO_LOA_%1_00.zip")
                                                              : QStringLiteral("ZUVGO_FOLHA_%1_03.zip"))
                                 .arg(principal));
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // every line at the width of its layout; EFP 60
    const std::map<QString, int> larguras = {{"IDE.TXT", 32},      {"ORGAO.TXT", 23},    {"UOC2021.txt", 64},
                                             {"ISI2021.txt", 534}, {"LPP2021.txt", 318}, {"PRO2021.txt", 606},
                                             {"AMP2021.txt", 608}, {"LDO2021.txt", 318}, {"LOC2021.txt", 318},
                                             {"REC2021.txt", 136}, {"DSP2021.txt", 64},  {"EFP0321.txt", 60}};
    for (const auto &[arquivo, leiaute] : LeiautesDemo(QStringLiteral("21"))) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta() + arquivo);
        EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
        ASSERT_TRUE(larguras.count(arquivo));
        for (const QString &r : linhas)
            EXPECT_EQ(r.size(), larguras.at(arquivo)) << r.toStdString();
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2);
    }
    // the three placeholders, empty, named by the municipality and the year
    const QStringList docs = QDir(pasta()).entryList({QStringLiteral("*21.doc")}, QDir::Files);
    EXPECT_EQ(docs.size(), 3) << docs.join(u' ').toStdString();
    for (const QString &d : docs)
        EXPECT_EQ(LeArquivo(pasta() + d), QByteArray()) << d.toStdString();
}

} // namespace
