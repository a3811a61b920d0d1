// The 2021 demo's March commitments and payment orders with and without the payroll database beside the
// accounting one: both runs write EMP and OPS and log nothing about the payroll database; without it the
// payroll ids are the accounting database's own columns.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/year2021/DmArqs_2021.h"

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
        QFile::copy(QDir(TDemoAnterior::Modelo()).filePath(nome), QDir(bases.path()).filePath(nome));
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

// The payroll id of a "10" record of EMP (after the responsible person) or OPS (before the sequence).
QStringList IdsFolha(const TExecucao &e, const char *arquivo, int posicao) {
    QStringList ids;
    for (const QByteArray &l : LinhasDe(e.arquivos.value(QLatin1String(arquivo))))
        if (l.startsWith("10"))
            ids << QString::fromLatin1(l.mid(posicao, 15));
    return ids;
}

TEST(FolhaDemo2021, WithoutThePayrollDatabaseEmpAndOpsTakeTheAccountingColumnsAndLogNothingOfIt) {
    const TExecucao com = Gera(true), sem = Gera(false);
    for (const TExecucao *e : {&com, &sem}) {
        EXPECT_TRUE(e->arquivos.contains("EMP0321.txt"));
        EXPECT_TRUE(e->arquivos.contains("OPS0321.txt"));
        EXPECT_TRUE(e->log.filter(QStringLiteral("Tasmor")).isEmpty()) << e->log.join(u'\n').toStdString();
    }
    // the id the accounting database holds for the payroll commitment 4 and its order
    EXPECT_TRUE(IdsFolha(sem, "EMP0321.txt", 958).contains(QStringLiteral("202603000001234")));
    EXPECT_TRUE(IdsFolha(sem, "OPS0321.txt", 422).contains(QStringLiteral("202603000001234")));
    for (const QString &l : {QStringLiteral("EMP0321.txt"), QStringLiteral("OPS0321.txt")})
        for (const QByteArray &r : LinhasDe(sem.arquivos.value(l)))
            EXPECT_EQ(r.size(), l.startsWith(u"EMP") ? 979 : 443);
}

} // namespace
