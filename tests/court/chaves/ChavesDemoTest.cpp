// The demo municipality: its 2026 exercise lists the keys of the 2025 one as differing, and the
// import copies them.
#include "court/chaves/DMColareImportaChaves.h"
#include "foundation/db/DatabaseBuilder.h"
#include "platform/IniFile.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds one "key: situation" string per row, in list order: the keys CONTRATO and TERMO give
// "0090/25 00001/25: Incorreta". It moves the dataset's own cursor and leaves it past the last
// row.
QStringList Linhas(TClientDataSet &mt, const QStringList &chave) {
    QStringList r;
    for (mt.First(); !mt.Eof(); mt.Next()) {
        QStringList k;
        for (const QString &c : chave)
            k << mt.FieldByName(c).AsString();
        r << k.join(' ') + ": " + mt.FieldByName("SITUACAO").AsString();
    }
    return r;
}

TEST(ChavesDemoTest, TheDemoExerciseImportsTheKeysOfThePreviousOne) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The import below updates rows, so it runs on a copy in a folder that is deleted with pasta.
    demo_testes::CopiaDemo(pasta.path());
    const QString ini = QDir(pasta.path()).filePath("quva.ini");
    {
        // The inner block destroys f before TConfDb::Create is given the same path.
        TIniFile f(ini);
        f.WriteString("QUVA", "Ano", "2026");
        f.WriteString("QUVA", "Dados", pasta.path());
    }
    // Declared after pasta so that it is destroyed first, before the folder holding its database
    // file is removed.
    TFDConnection conexao;
    conexao.Params().Database =
        QDir(pasta.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    conexao.Open();
    TImportaChavesOpcoes o;
    o.Conexao = &conexao;
    o.Db = 1;
    o.ConfDb = [ini] { return TConfDb::Create(ini); };
    o.Exercicio = [] { return QStringLiteral("2026"); };
    o.Login = [] { return QStringLiteral("demo"); };
    TDMColareImportaChaves dm(o);
    ASSERT_TRUE(dm.ExisteExercicioAnterior());
    dm.ListarRegistros();
    EXPECT_TRUE(Linhas(dm.mtLicitacaoFase1, {"PROCLIC"}).contains("000190/25: Incorreta"));
    // Only the records the previous exercise sent after this one was opened differ; the demo's other
    // sent contracts and terms carry the same keys in both exercises.
    const QStringList contratos = Linhas(dm.mtContratoInicial, {"CODIGO"});
    EXPECT_TRUE(contratos.contains("0090/25: Incorreta")) << contratos.join(" | ").toStdString();
    EXPECT_TRUE(contratos.contains("0091/25: Correta")) << contratos.join(" | ").toStdString();
    // The contains checks above need one whole string to match; filter matches part of a string,
    // so this proves that no other contract differs.
    EXPECT_EQ(contratos.filter(": Incorreta"), QStringList({"0090/25: Incorreta"}));
    const QStringList aditivos = Linhas(dm.mtContratoAditivo, {"CONTRATO", "TERMO"});
    EXPECT_EQ(aditivos.filter(": Incorreta"), QStringList({"0090/25 00001/25: Incorreta"}))
        << aditivos.join(" | ").toStdString();
    EXPECT_TRUE(aditivos.filter("00000/00").isEmpty()) << "a termination is never an amendment";
    const QStringList rescisoes = Linhas(dm.mtContratoRescisao, {"CONTRATO", "TERMO"});
    EXPECT_EQ(rescisoes.filter(": Incorreta"), QStringList({"0091/25 00000/00: Incorreta"}))
        << rescisoes.join(" | ").toStdString();

    // The flags choose phase 1, phase 2, waivers, initial contracts, amendments and terminations,
    // in that order. Nothing is marked by hand, because the listing already marks differing rows
    // with "S"; the empty callback means no progress messages.
    dm.ImportarRegistros(true, true, true, true, true, true, {});
    EXPECT_EQ(conexao.ExecSQLScalar("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0090/25'").toInt(), 9001);
    // The term number 00000/00 is shared by terminations, so the contract is needed to pick the
    // row.
    EXPECT_EQ(conexao
                  .ExecSQLScalar("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE TERMO = '00000/00' AND "
                                 "CONTRATO = '0091/25'")
                  .toString(),
              "9102");
    // Listing again compares the keys as the import stored them.
    dm.ListarRegistros();
    EXPECT_TRUE(Linhas(dm.mtLicitacaoFase1, {"PROCLIC"}).contains("000190/25: Correta"));
    EXPECT_TRUE(Linhas(dm.mtContratoRescisao, {"CONTRATO", "TERMO"}).filter(": Incorreta").isEmpty());
    // The empty filter above would also pass on an empty list; this proves the termination is
    // still listed and now agrees.
    EXPECT_TRUE(Linhas(dm.mtContratoRescisao, {"CONTRATO", "TERMO"}).contains("0091/25 00000/00: Correta"));
}

} // namespace
