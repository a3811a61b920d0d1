// Every condition the rules hand out, for every state, year band and kind, runs on Firebird inside a
// statement over a scratch table with the columns they name.
#include "chart_of_accounts/PCASPUF.h"
#include "chart_of_accounts/TPCASP.h"
#include "support/FakePCASPDataAccess.h"
#include "support/TestDatabases.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// The scratch table must hold each column that a condition can name, because Firebird refuses to
// prepare a statement with an unknown column. A rule that starts to filter on a new column needs
// it added here too. FONRO is numeric while the others are text, so a condition's literals meet
// both kinds.
const char *const kColunas =
    "FONCODIGO VARCHAR(4), FONGRUPO VARCHAR(3), VINGRUPO VARCHAR(3), VINCODIGO VARCHAR(6), "
    "FONRO BIGINT, FONTE_STN VARCHAR(10), COMPFR_STN VARCHAR(4), TIPO_MSC VARCHAR(2), "
    "CONTA VARCHAR(12), CFPRO VARCHAR(21), CFPRO_ANT VARCHAR(21), TIPO_QUVA VARCHAR(2), "
    "BALCO VARCHAR(30), FUNCAO VARCHAR(2), SUBFUNCAO VARCHAR(3), EVGRUPO VARCHAR(3), "
    "EVCODIGO VARCHAR(3)";

TEST(CondicoesFirebird, EveryConditionRunsInsideAStatement) {
    TTestDatabases dbs;
    auto c = dbs.Connect(TSuiteDatabase::Contabil);
    c->Open();
    c->ExecDirect(QStringLiteral("CREATE TABLE RASCUNHO_PCASP (%1)").arg(QLatin1String(kColunas)));
    // One row is enough, but there has to be one: on an empty table the WHERE clause would be
    // prepared and never evaluated, so a conversion error inside a condition could pass unnoticed.
    c->ExecSQL(QStringLiteral(
        "INSERT INTO RASCUNHO_PCASP (FONCODIGO, FONGRUPO, VINGRUPO, VINCODIGO, FONRO, FONTE_STN, "
        "COMPFR_STN, TIPO_MSC, CONTA, CFPRO, CFPRO_ANT, TIPO_QUVA, BALCO, FUNCAO, SUBFUNCAO, "
        "EVGRUPO, EVCODIGO) VALUES ('01', '1', '001', '0001', 72000, '1.500.1001', '1001', 'ED', "
        "'C1', '12.365.0001', '12.361.0001', 'CR', '321110100', '12', '365', '001', '001')"));

    // Statement text by the aliases its condition uses.
    QSet<QString> comUm, semAlias, comDois, soSegundo;
    // The cast relies on the state values running from zero without gaps. Gathering texts in sets
    // drops repeats, so a condition shared by several states or years runs once per FROM clause.
    for (int uf = 0; uf < QuantidadeUFsPCASP; ++uf) {
        for (const char *ano : {"2013", "2019", "2020", "2021", "2022", "2026"}) {
            TPCASP r(PCASPUFToStr(static_cast<TPCASPUF>(uf)), QString::fromLatin1(ano),
                     std::make_shared<TFakePCASPDataAccess>(), -1);
            comUm << r.FiltroFontesEstado(QStringLiteral("a"));
            semAlias << r.FiltroFontesEstado(QString());
            for (quint8 k = 0; k < 3; ++k) {
                comUm << r.FiltroRecursosEspeciais(QStringLiteral("a"), k);
                semAlias << r.FiltroRecursosEspeciais(QString(), k);
            }
            for (quint8 k = 0; k < 8; ++k) {
                comUm << r.FiltroAplicacao(QStringLiteral("a"), k);
                semAlias << r.FiltroAplicacao(QString(), k);
            }
            for (quint8 k = 0; k < 16; ++k) {
                // The same kind is asked for with both aliases, with the first only and with the
                // second only, since each form needs a different FROM clause below.
                comDois << r.FiltroAplicacaoDetalhada(QStringLiteral("a"), QStringLiteral("r"), k);
                comUm << r.FiltroAplicacaoDetalhada(QStringLiteral("a"), QString(), k);
                soSegundo << r.FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), k);
            }
        }
    }
    int executados = 0;
    auto executar = [&](const QSet<QString> &conds, const QString &de) {
        for (const QString &cond : conds) {
            // An empty condition means there is nothing to filter, and it would leave a dangling
            // WHERE, so it is neither run nor counted.
            if (cond.isEmpty())
                continue;
            const QString sql =
                QStringLiteral("SELECT COUNT(*) FROM ") + de + QStringLiteral(" WHERE ") + cond;
            EXPECT_NO_THROW(c->ExecSQLScalar(sql)) << sql.toStdString();
            ++executados;
        }
    };
    executar(comUm, QStringLiteral("RASCUNHO_PCASP a"));
    executar(semAlias, QStringLiteral("RASCUNHO_PCASP"));
    executar(comDois, QStringLiteral("RASCUNHO_PCASP a LEFT JOIN RASCUNHO_PCASP r ON r.CONTA = a.CONTA"));
    executar(soSegundo, QStringLiteral("RASCUNHO_PCASP r"));
    // Guards against a hollow pass: if the rules answered mostly empty texts, the loops above
    // would run next to nothing and still succeed.
    EXPECT_GT(executados, 200);
}
} // namespace
