// The 2021 demo's March commitments and payment orders with and without the payroll database beside the
// accounting one: both runs write EMP and OPS and log nothing about the payroll database; with it the
// payroll commitments carry the ids of the payroll system's sends, without it the ids the accounting
// database links them by (the commitment's control id, the order's FOLHA_ID_COLARE).
#include "generation/support/ComparacaoExecucoes.h"
#include "support/CopiaArquivo.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/year2021/DmArqs_2021.h"

#include <QRegularExpression>

namespace {

struct TExecucao {
    QMap<QString, QByteArray> arquivos;
    QStringList log;
};

TExecucao Gera(bool comFolha) {
    QTemporaryDir bases, saida;
    // without the payroll database beside the accounting one
    for (TSuiteDatabase db : {TSuiteDatabase::Contabil, TSuiteDatabase::Tasmor}) {
        if (db == TSuiteDatabase::Tasmor && !comFolha)
            continue;
        const QString nome = TDatabaseBuilder::FileName(db, db == TSuiteDatabase::Contabil ? 2021 : 2026);
        CopiaArquivo(QDir(TDemoAnterior::Modelo()).filePath(nome), QDir(bases.path()).filePath(nome));
    }
    TFDConnection conn, tasmor;
    conn.Params().Database = QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2021));
    conn.Open();
    tasmor.Params().Database = QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Tasmor, 2026));
    TRecordingDialogService::TScope dialogos;
    TContextoGeracao ctx;
    ctx.Conexao = &conn;
    if (comFolha)
        ctx.ConexaoTasmor = [&tasmor] {
            if (!tasmor.Connected())
                tasmor.Open();
            return &tasmor;
        };
    ctx.Hoje = [] { return QDate(2021, 4, 2); };
    TExecucao e;
    {
        TDmArqs_2021 g(ctx);
        EXPECT_TRUE(g.Gera_arquivos("MENSAL", "1", saida.path() + u'/', "03 - MARÇO", false, false,
                                    QStringList{"EMP - Empenhos", "OPS - Ordens de pagamento"}));
        for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
            e.log << g.CdsLog->FieldByName("erro").AsString() + u'|' + g.CdsLog->FieldByName("Arquivo").AsString() +
                         u'|' + g.CdsLog->FieldByName("problema").AsString();
    }
    e.arquivos = ArquivosGerados(saida.path());
    return e;
}

// The payroll id of each "10" record of EMP (after the responsible person) or OPS (before the sequence),
// by its commitment number.
QMap<QString, QString> IdsFolha(const TExecucao &e, const char *arquivo) {
    const bool emp = QLatin1String(arquivo).startsWith(u"EMP");
    QMap<QString, QString> ids;
    for (const QByteArray &l : LinhasDe(e.arquivos.value(QLatin1String(arquivo))))
        if (l.startsWith("10"))
            ids.insert(QString::fromLatin1(l.mid(emp ? 27 : 48, 6)), QString::fromLatin1(l.mid(emp ? 958 : 422, 15)));
    return ids;
}

TEST(FolhaDemo2021, EmpAndOpsTakeThePayrollSendsWithThePayrollDatabaseAndTheAccountingColumnsWithout) {
    const TExecucao com = Gera(true), sem = Gera(false);
    for (const TExecucao *e : {&com, &sem}) {
        EXPECT_TRUE(e->arquivos.contains("EMP0321.txt"));
        EXPECT_TRUE(e->arquivos.contains("OPS0321.txt"));
        EXPECT_TRUE(e->log.filter(QStringLiteral("Tasmor")).isEmpty()) << e->log.join(u'\n').toStdString();
    }
    // Commitment 1004 (element 11) of the March payroll, paid by order 5002: the payroll system issued it
    // under its control id 504 of the March reference, whose payroll send is "FP2021031" and budget
    // execution "EO2021031" (the digits kept). Without the payroll database the commitment's control id
    // and the order's FOLHA_ID_COLARE stand (their CODTCE_TASMOR, 202603000001234, is not read).
    EXPECT_EQ(IdsFolha(com, "EMP0321.txt").value("001004"), "000000002021031");
    EXPECT_EQ(IdsFolha(com, "OPS0321.txt").value("001004"), "000000002021031");
    EXPECT_EQ(IdsFolha(sem, "EMP0321.txt").value("001004"), "000000000000504");
    EXPECT_EQ(IdsFolha(sem, "OPS0321.txt").value("001004"), "202103000005002");
    // the annex demo's March payroll commitment under its control id 513, of the March reference too
    EXPECT_EQ(IdsFolha(com, "EMP0321.txt").value("090014"), "000000002021031");
    EXPECT_EQ(IdsFolha(sem, "EMP0321.txt").value("090014"), "000000000000513");
    // every payroll id found: no row of a missing one
    for (const TExecucao *e : {&com, &sem})
        EXPECT_TRUE(e->log.filter(QRegularExpression(QStringLiteral("^M\\.(EMP00009|OPS00007)\\|"))).isEmpty())
            << e->log.join(u'\n').toStdString();
    // the other commitments and orders carry no payroll id
    for (const TExecucao *e : {&com, &sem})
        for (const char *arquivo : {"EMP0321.txt", "OPS0321.txt"}) {
            const QMap<QString, QString> ids = IdsFolha(*e, arquivo);
            for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
                if (it.key() != u"001004" && it.key() != u"090014") {
                    EXPECT_EQ(it.value(), QString(15, u'0')) << arquivo << ' ' << it.key().toStdString();
                }
            }
        }
    for (const QString &l : {QStringLiteral("EMP0321.txt"), QStringLiteral("OPS0321.txt")})
        for (const TExecucao *e : {&com, &sem})
            for (const QByteArray &r : LinhasDe(e->arquivos.value(l)))
                EXPECT_EQ(r.size(), l.startsWith(u"EMP") ? 979 : 443);
}

} // namespace
