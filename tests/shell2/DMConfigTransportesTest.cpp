// The three carry-overs of the configuration data module are whole or nothing, on both back ends: three
// rows to carry, the database refusing the middle one, and the current exercise's table must stay as
// it was.
#include "foundation/core/RecordingDialogService.h"
#include "shell/config/DMConfig.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each case seeds a previous and a current exercise database, plants a trigger that raises on the
// middle of three rows, and runs one carry-over of TDMConfig. The run has to surface the trigger's
// error, leave the current table's reading unchanged and leave no transaction open. The trigger is
// then dropped and the same TDMConfig object runs again, this time expected to change the reading.
// The cases are plain data walked by a single test body, which is instantiated per back end, so a
// new carry-over needs only a new table entry.
struct CasoTransporte {
    const char *nome;
    // rows of the previous exercise and of the current one
    std::vector<const char *> anterior, atual;
    // refuses the write of the middle row
    const char *recusa;
    // Runs with the refusal in place and again without it, so it must be callable twice on the
    // same module.
    std::function<void(TDMConfig &)> executar;
    // what the current table reads after the run, as one text
    const char *leitura;
    // The reading straight after seeding, before the run; a refused run must give this same text
    // again.
    const char *esperado;
};

// Shared by the two cases whose current DESPES rows use FICHA 10, the same FICHA as this row.
const char *kCarregados =
    "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 10, 1, 'S', '321100')";

// COUNT(column) skips nulls, so 3:0:0 means three rows with neither column filled, and one row
// written before the refusal would already show as 3:1. Current rows point back through PKEMPR:
// 101 holds 51, the middle commitment of the previous year. In the first case GEN_ID with step 0
// reads the generator without moving it; Firebird does not undo generator steps on rollback, so
// that reading also catches a number used up by a failed run.
const CasoTransporte kCasos[] = {
    {"responsaveis",
     {"INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM) VALUES "
      "(1, 1, 1, 'Ana', '111.111.111-11', 'PREFEITO', '1', '2028-12-31')",
      "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM) VALUES "
      "(1, 1, 2, 'Bruno', '222.222.222-22', 'CONTADOR', '2', '2028-12-31')",
      "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM) VALUES "
      "(1, 1, 3, 'Carla', '333.333.333-33', 'TESOUREIRO', '3', '2028-12-31')"},
     {},
     "CREATE TRIGGER TESTE_RECUSA FOR RESPONSAVEIS ACTIVE BEFORE INSERT AS "
     "BEGIN IF (NEW.NOME = 'Bruno') THEN EXCEPTION E_TESTE_RECUSA; END",
     [](TDMConfig &c) {
         // Matches the EMPRESA of the seeded rows and has to be set before the carry-over is
         // called.
         c.CdsResp.SetParam("EMPRESA", 1);
         c.Atualiza_Responsavel();
     },
     "SELECT COUNT(*) || ':' || GEN_ID(GEN_RESPONSAVEIS_ID, 0) FROM RESPONSAVEIS", "0:0"},
    {"empenhos",
     {"INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) VALUES (1, 1, 50, 10, 80, '3.3.90.39.00')",
      "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) VALUES (1, 2, 51, 10, 81, '3.3.90.30.00')",
      "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) VALUES (1, 3, 52, 10, 82, '3.3.90.36.00')"},
     {kCarregados,
      "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
      "VALUES (1, 1, 100, 50, 10, 1, '2025', 100)",
      "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
      "VALUES (1, 2, 101, 51, 10, 2, '2025', 100)",
      "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
      "VALUES (1, 3, 102, 52, 10, 3, '2025', 100)"},
     "CREATE TRIGGER TESTE_RECUSA FOR DESPES ACTIVE BEFORE UPDATE POSITION 5 AS "
     "BEGIN IF (NEW.PKEMP = 101 AND NEW.VAORIGINAL IS NOT NULL) THEN EXCEPTION E_TESTE_RECUSA; END",
     [](TDMConfig &c) { c.Atualiza_DESPES_RP(); },
     "SELECT COUNT(*) || ':' || COUNT(VAORIGINAL) || ':' || COUNT(CATEC_ANT2) FROM DESPES", "3:0:0"},
    {"liquidacoes",
     {"INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, VAORIGINAL) "
      "VALUES (1, 1, 50, 1, '2025-01-01', 30, 45)",
      "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, VAORIGINAL) "
      "VALUES (1, 2, 50, 2, '2025-01-01', 20, 25)",
      "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, VAORIGINAL) "
      "VALUES (1, 3, 50, 3, '2025-01-01', 10, 15)"},
     {kCarregados,
      "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
      "VALUES (1, 1, 100, 50, 10, 1, '2025', 100)",
      "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, 100, 1, '2025-03-10', 30)",
      "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, 100, 2, '2025-06-01', 20)",
      "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 3, 100, 3, '2025-07-01', 10)"},
     "CREATE TRIGGER TESTE_RECUSA FOR VIEWLIQ ACTIVE BEFORE UPDATE POSITION 5 AS "
     "BEGIN IF (NEW.NUMSUB = 2) THEN EXCEPTION E_TESTE_RECUSA; END",
     [](TDMConfig &c) { c.Atualiza_VIEWLIQ_RP(); },
     "SELECT COUNT(*) || ':' || COUNT(VAORIGINAL) FROM VIEWLIQ", "3:0"},
};

// The parameter is only the back end; the carry-overs are looped inside the test.
class DMConfigTransportesTest : public ::testing::TestWithParam<TDbBackend> {};

TEST_P(DMConfigTransportesTest, ARefusedMiddleRowLeavesTheCurrentExerciseAsItWas) {
    for (const CasoTransporte &caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        TRecordingDialogService::TScope dialogos;
        // Built anew for each case, because every case creates an exception and a trigger under
        // the same names and the exception is never dropped.
        TTestDatabases dbs;
        auto atual = dbs.Connect(TSuiteDatabase::Contabil, GetParam(), 2026);
        auto ant = dbs.Connect(TSuiteDatabase::Contabil, GetParam(), 2025);
        atual->Open();
        ant->Open();
        atual->ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        ant->ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2025', 'GO', 1)");
        for (const char *sql : caso.anterior)
            ant->ExecDirect(QString::fromUtf8(sql));
        for (const char *sql : caso.atual)
            atual->ExecDirect(QString::fromUtf8(sql));
        const QString antes = atual->ExecSQLScalar(QString::fromUtf8(caso.leitura)).toString();
        // Stops the test if the seed does not read as declared, since the later comparisons would
        // then prove nothing.
        ASSERT_EQ(antes, QString::fromUtf8(caso.esperado));
        // Has to exist before the trigger, whose body names it.
        atual->ExecDirect("CREATE EXCEPTION E_TESTE_RECUSA 'linha do meio recusada'");
        atual->ExecDirect(QString::fromUtf8(caso.recusa));

        TDMConfig cfg(TDMConfigConexoes{atual.get(), ant.get(), nullptr, nullptr});
        cfg.SetLoginUsuario([] { return QStringLiteral("teste"); });
        QString falha;
        // Without an EZuvError falha stays empty and the message check fails, so a carry-over that
        // swallows the refusal does not pass.
        try {
            caso.executar(cfg);
        } catch (const EZuvError &e) {
            falha = e.Message();
        }
        EXPECT_TRUE(falha.contains("linha do meio recusada")) << falha.toStdString();
        EXPECT_EQ(atual->ExecSQLScalar(QString::fromUtf8(caso.leitura)).toString(), antes);
        // The failed run must have ended its own transaction, not left it for the caller to roll
        // back.
        EXPECT_FALSE(atual->InTransaction());

        // without the refusal the same run carries all three
        atual->ExecDirect("DROP TRIGGER TESTE_RECUSA");
        // Outside the try, so an error here fails the test; success shows that the trigger alone
        // caused the earlier failure and that the module still works after it.
        caso.executar(cfg);
        EXPECT_NE(atual->ExecSQLScalar(QString::fromUtf8(caso.leitura)).toString(), antes);
    }
}

// The back end's name becomes the test's suffix, so it must be unique and hold only characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Backends, DMConfigTransportesTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
