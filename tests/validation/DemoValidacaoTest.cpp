// The validator on the demo municipality: the bounds of its municipality, the revenue-source links of
// GO and one of each inconsistency that the consistency report lists.
#include "../../tools/dbtool/DemoData.h"
#include "foundation/core/CoreFixtures.h"
#include "support/DemoDatabases.h"
#include "validation/VerificacoesCadastro.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies the demo databases into a temporary folder, opens the validator on the 2026 accounting
// file and the PCASP file there, and checks it in two stages. Direct questions come first: a
// latitude interval, two coordinates and a list of permitted links. The report is then collected
// once into r and searched for known lines, either whole or by pattern.
TEST(DemoValidacaoTest, TheDemoReportsItsPlantedInconsistencies) {
    QTemporaryDir pasta;
    demo_testes::CopiaDemo(pasta.path());
    const QString contabil =
        QDir(pasta.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    const QString pcasp = QDir(pasta.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::PCASP));
    // v is declared after pasta, so it is destroyed first and the folder is deleted only once the
    // validator is gone.
    TVerificacoesCadastro v("1", contabil, pcasp, false, 1, TConfigVerificacoesCadastro());
    const QString ibge = v.Conexao().ExecSQLScalar("SELECT CIDADE_IBGE FROM CADCLI WHERE DB = 1").toString();

    EXPECT_EQ(v.GetIntervaloLatitude(ibge), "Latitude entre: -16,8 e -16,55");
    EXPECT_TRUE(v.LatitudePermitida(ibge, "-16,6"));
    EXPECT_FALSE(v.LongitudePermitida(ibge, "-49,05"));
    EXPECT_EQ(v.RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC"), "1500, 1501");

    const QStringList r = v.VERIFICACOES_COM_ERRO();
    // contains compares whole elements, so the carriage returns, repeated blanks and trailing
    // blanks belong to the expected text.
    const QStringList esperadas = {
        QString::fromUtf8("Ficha n.º 8901 --- Entidade: 1 --SALDO DE DOTAÇÃO -1.234,500"),
        "ENTIDADE:1->   EMPENHO:099001/OR\r     EMPENHADO:100,00\r     LIQUIDADO:150,00\r\r",
        "Empenho Numero 99002-OR no valor de 80,00 !",
        QString::fromUtf8("Empenho n.º 99003 - Entidade: 1"),
        QString::fromUtf8("Ordem de Pagamento n.º 99001 - Entidade: 1"),
        QString::fromUtf8(
            "  - Entidade: 1 Liquidação OR 99001/1 Parc. 1, valor descontos não encontrados na parcela "
            "R$ 12,50 "),
    };
    for (const QString &linha : esperadas)
        EXPECT_TRUE(r.contains(linha)) << linha.toStdString() << "\n" << r.join("\n").toStdString();
    EXPECT_EQ(r.filter(QRegularExpression(QString::fromUtf8("^Ficha n.º 8902-"))).size(), 1);
    // The receipt number is left open; the date lies just past the end of the 2026 exercise.
    EXPECT_EQ(r.filter(QRegularExpression("^Receita Numero \\d+ no dia 02/01/2027!")).size(), 1);
    EXPECT_FALSE(v.VERIFICACOES_DESCON_DETALHE().isEmpty());
}

} // namespace
