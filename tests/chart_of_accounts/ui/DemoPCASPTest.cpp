// The demo municipality opens with its rules object, and the chart-of-accounts rows of the demo answer
// the rules' look-ups.
#include "chart_of_accounts/PcaspObj.h"
#include "chart_of_accounts/TPCASP.h"
#include "foundation/core/DM.h"
#include "foundation/db/DatabaseBuilder.h"
#include "platform/IniFile.h"
#include "shell/ServicosPrincipalQUVA.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Opens the demo databases the way the main window's services do and then queries the rules object
// that results. One temporary copy and its ini file serve the whole suite, while each test gets
// its own m_dm, which SetUp points at that ini, connects, and fills with rules for the client
// record it reads.
class DemoPCASP : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_bases = new QTemporaryDir();
        demo_testes::CopiaDemo(s_bases->path());
        TIniFile ini(QDir(s_bases->path()).filePath(QStringLiteral("quva.ini")));
        ini.WriteString(QStringLiteral("QUVA"), QStringLiteral("Ano"), QStringLiteral("2026"));
        ini.WriteString(QStringLiteral("QUVA"), QStringLiteral("Dados"), s_bases->path());
        ini.WriteString(QStringLiteral("QUVA"), QStringLiteral("TabDef"), s_bases->path());
        ini.WriteString(QStringLiteral("QUVA"), QStringLiteral("Usuario"), QStringLiteral("SYSDBA"));
    }
    static void TearDownTestSuite() {
        // Destroying a QTemporaryDir also removes the directory. This runs after the last test's
        // fixture, m_dm included, has been destroyed.
        delete s_bases;
        s_bases = nullptr;
    }
    void SetUp() override {
        m_dm.SetCaminhoIni(QDir(s_bases->path()).filePath(QStringLiteral("quva.ini")));
        // The factory has to be registered before CriarRegrasPCASP runs below, and the base
        // connected before LerCliente is asked for the client.
        TServicosPrincipalQUVA::SetFabricaPCASP(CriarRegrasPCASPInicio);
        TServicosPrincipalQUVA servicos(m_dm);
        servicos.ConectarBase();
        servicos.CriarRegrasPCASP(servicos.LerCliente());
    }
    // The factory is static, so it would outlive this fixture and reach other tests in the same
    // process unless it is emptied here.
    void TearDown() override { TServicosPrincipalQUVA::SetFabricaPCASP({}); }

    static QTemporaryDir *s_bases;
    TDM m_dm;
};
QTemporaryDir *DemoPCASP::s_bases = nullptr;

TEST_F(DemoPCASP, OpensWithItsRulesObjectWhoseRowsAnswerTheLookUps) {
    // ASSERT rather than EXPECT, because the pointer is dereferenced below.
    ASSERT_TRUE(m_dm.PCASP_OBJ);
    EXPECT_TRUE(UsaEstruturaPCASP2018());
    EXPECT_EQ(m_dm.ConexaoPCASP.ExecSQLScalar(QStringLiteral("SELECT COUNT(DISTINCT UF) FROM ESTADOS_PCASP"))
                  .toInt(),
              27);
    IPCASP &r = *m_dm.PCASP_OBJ;
    EXPECT_EQ(r.UF_PLANO(), QStringLiteral("SP"));
    EXPECT_TRUE(r.UtilizaPlanoPadrao());
    EXPECT_TRUE(r.UtilizaPCASP());
    EXPECT_EQ(r.NivelDetalheReceita(), 9);
    EXPECT_TRUE(r.PossuiVersaoEvento(120));
    EXPECT_TRUE(r.UsaRegraPlano2022());

    // The demo's categories, revenue codes and counterpart accounts.
    EXPECT_TRUE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.30.01"), true));
    // The second argument makes the look-up stricter: with true the code ending in 00 is refused,
    // with false it is accepted.
    EXPECT_FALSE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.30.00"), true));
    EXPECT_TRUE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.30.00"), false));
    EXPECT_FALSE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.36.00"), false));
    EXPECT_EQ(r.FiltroCatec(QStringLiteral("3.3.90.39.01"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '339039%' "));
    EXPECT_EQ(r.FiltroCatec(QStringLiteral("3.3.90.36.01"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '3390%' "));
    EXPECT_EQ(r.FiltroCatec(QStringLiteral("7.7.99.99"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' "));
    TClientDataSet lista;
    lista.LoadFromXml(r.ListaCatecPadrao());
    EXPECT_EQ(lista.RecordCount(), 13);

    auto despesa = r.DadosContabeisDespesa(QStringLiteral("3.3.90.30.00"));
    EXPECT_EQ(despesa->GetContaDebito(), QStringLiteral("331110100"));
    EXPECT_EQ(despesa->GetFiltroDebito(), QStringLiteral("BALCO LIKE '3311%'"));
    auto receita = r.DadosContabeisReceita(QStringLiteral("1.1.1.2.50.0.1"));
    EXPECT_EQ(receita->GetCONTA_BALCO_PATRIM_V(), QStringLiteral("4112101000"));
    EXPECT_EQ(receita->GetFILTRO_BALCO_PATRIM_C(), QStringLiteral("BALCO LIKE '1121%'"));
    EXPECT_EQ(r.ContaContrapartida(QStringLiteral("218810100")), QStringLiteral("218820100"));
    // The counterpart look-up goes one way: 218810100 leads to 218820100, but asking for the
    // latter gives an empty string.
    EXPECT_EQ(r.ContaContrapartida(QStringLiteral("218820100")), QString());
    EXPECT_TRUE(r.ArquivoAuxiliar(QStringLiteral("nenhum.xml")).isNull());
}

} // namespace
