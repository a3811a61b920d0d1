// A planning table missing from an old database, or a failing procedure, ends the run with the
// database's message and the file that was being written; no archive, no success.
#include "generation/writers/LoaFixture.h"

#include <QDir>

namespace {

// Breaks the test database on purpose, once by dropping a table and once by making a stored
// procedure raise, then generates only the files that depend on it. The run goes through GeraLoa
// inside Falha, which turns the thrown error into text, and the tests search that text for the
// file and the database object. The recorded progress calls and dialogs show how far the run got.
class LoaFalhasTest : public LoaTestBase {};

// Returns the message of the EZuvError that ends the run, or a null string when it ends without
// one, so the contains checks of the callers then fail. The bool of the run is dropped, and an
// exception of another type passes through and fails the test.
QString Falha(TDmArqs_2026 &g, const std::function<bool()> &gera) {
    try {
        gera();
    } catch (const EZuvError &e) {
        return e.Message();
    }
    return QString();
}

TEST_F(LoaFalhasTest, AMissingPlanTableNamesItAndTheFile) {
    Exec("DROP TABLE PLA_CICLOPPA");
    auto g = Novo2026();
    const QString msg = Falha(*g, [&] { return GeraLoa(*g, {"ISI", "IDE"}); });
    EXPECT_TRUE(msg.contains("IDE.TXT")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("PLA_CICLOPPA", Qt::CaseInsensitive)) << msg.toStdString();
    // ISI was finished; IDE was started and never reported as done; nothing was packed or announced.
    const QStringList depoisIde =
        progresso.Chamadas.mid(progresso.Chamadas.indexOf("IniciarArquivo(IDE.TXT)"));
    EXPECT_FALSE(depoisIde.isEmpty());
    // From the start of IDE onwards no file may be reported as finished.
    for (const QString &c : depoisIde)
        EXPECT_FALSE(c.startsWith("ConcluirArquivo")) << c.toStdString();
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.zip"}, QDir::Files).isEmpty());
}

TEST_F(LoaFalhasTest, AFailingActionListProcedureNamesItAndTheFile) {
    // The exception must exist before the procedure body that names it is compiled.
    conn->ExecDirect("CREATE EXCEPTION E_LISTA_ACOES 'lista de acoes indisponivel'");
    // The procedure stays selectable with its output columns but raises before SUSPEND, so the
    // query fails without returning a row.
    conn->ExecDirect("ALTER PROCEDURE PLA_PPA_LISTA_ACOES (TIPO VARCHAR(1), DATA DATE) "
                     "RETURNS (PROGRAMA VARCHAR(4), NOMEPROGRAMA VARCHAR(250), FK_TABPROGRAMA BIGINT, "
                     "PK_PLA_PPAACOES BIGINT, "
                     "EMPRESA INTEGER, FK_TABUNIDADE BIGINT, FK_TABPROJATIV BIGINT, FUNCAO VARCHAR(2), "
                     "SUBFUNCAO VARCHAR(3), "
                     "PROJATIV VARCHAR(4), NOMEPROJATIV VARCHAR(250), META1_FINAL NUMERIC(18,4), META2_FINAL "
                     "NUMERIC(18,4), "
                     "META3_FINAL NUMERIC(18,4), META4_FINAL NUMERIC(18,4), ANO1_FINAL NUMERIC(14,2), "
                     "ANO2_FINAL NUMERIC(14,2), "
                     "ANO3_FINAL NUMERIC(14,2), ANO4_FINAL NUMERIC(14,2), DB INTEGER) AS BEGIN EXCEPTION "
                     "E_LISTA_ACOES; SUSPEND; END");
    // Each file gets its own generator and run, so the failure of PRO cannot stand in for that of
    // AMP.
    for (const char *arquivo : {"PRO", "AMP"}) {
        auto g = Novo2026();
        const QString msg = Falha(*g, [&] { return GeraLoa(*g, {arquivo}); });
        EXPECT_TRUE(msg.contains(QLatin1String(arquivo) + QStringLiteral("2026.txt"))) << msg.toStdString();
        EXPECT_TRUE(msg.contains("PLA_PPA_LISTA_ACOES")) << msg.toStdString();
        EXPECT_TRUE(msg.contains("lista de acoes indisponivel")) << msg.toStdString();
    }
    EXPECT_EQ(dialogos->Count(), 0);
}

} // namespace
