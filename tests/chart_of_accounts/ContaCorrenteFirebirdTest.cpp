// Every select fragment of the breakdown files, with its grouping fragment, runs on Firebird over the
// accounting database built from db/, and every column the files may name is a column there.
#include "ApoioContaCorrente.h"
#include "chart_of_accounts/ContaCorrente.h"
#include "chart_of_accounts/TPCASP.h"
#include "support/TestDatabases.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// The source-of-funds expressions an MG rules object may hold: the special entity's up to 2017, the
// usual one up to 2022 and the one from 2023.
QStringList FiltrosMG() {
    QStringList filtros;
    for (const auto &[cgc, ano] :
         {std::pair{"12345678/0001-90", "2017"}, std::pair{"99999999/0001-00", "2017"},
          std::pair{"99999999/0001-00", "2023"}}) {
        filtros << TPCASP(QStringLiteral("MG"), QString::fromLatin1(ano), DadosContaCorrente(cgc), -1)
                       .FiltroFonte();
    }
    return filtros;
}

TEST(ContaCorrenteFirebird, EveryFragmentRunsInsideAStatement) {
    TTestDatabases dbs;
    auto c = dbs.Connect(TSuiteDatabase::Contabil);
    c->Open();

    const TTabelasContaCorrente &tabelas = TTabelasContaCorrente::Padrao();
    const QStringList filtros = FiltrosMG();
    QStringList exercicios;
    for (int ano = 2010; ano <= 2027; ++ano)
        exercicios << QString::number(ano);
    // Statements by member, so a failure names the member.
    QMap<QString, QSet<QString>> sqls;
    for (const QString &membro : tabelas.Membros()) {
        QStringList de{QStringLiteral("CONDIA_TCE"), QStringLiteral("CONPLA_TCE"),
                       QStringLiteral("TABUNIDADE")};
        for (const QString &t : tabelas.Membro(membro)->TabelasConsulta)
            if (!de.contains(t))
                de << t;
        // PB's and PE's "G" is one expression joining the columns, not the grouping of "S".
        const bool expressaoUnica = membro == QLatin1String("PB") || membro == QLatin1String("PE");
        const QString from =
            QStringLiteral(" FROM ") + de.join(QStringLiteral(", ")) + QStringLiteral(" WHERE 1 = 0");
        for (const QString &filtro : membro == QLatin1String("MG") ? filtros : QStringList{QString()})
            for (const QString &ano : exercicios)
                for (int k = -1; k <= 120; ++k)
                    for (const auto &[selecao, grupo] : {std::pair{"S", "G"}, std::pair{"TCES", "TCEG"}}) {
                        const TContextoContaCorrente ctx{membro, ano, filtro};
                        const TFragmentoPCASP s =
                            tabelas.Campos(membro, ctx, k, QString::fromLatin1(selecao));
                        // The empty text selects nothing of its own.
                        if (s.NaoAtribuido() || s.Texto().isEmpty())
                            continue;
                        ASSERT_TRUE(s.EhTexto());
                        const TFragmentoPCASP g = tabelas.Campos(membro, ctx, k, QString::fromLatin1(grupo));
                        QString sql = QStringLiteral("SELECT ") + s.Texto() + from;
                        if (g.EhTexto() && !g.Texto().trimmed().isEmpty()) {
                            if (expressaoUnica)
                                sqls[membro] << QStringLiteral("SELECT ") + g.Texto() + from;
                            else
                                sql += QStringLiteral(" GROUP BY ") + g.Texto();
                        }
                        sqls[membro] << sql;
                    }
    }
    int preparados = 0;
    for (auto it = sqls.cbegin(); it != sqls.cend(); ++it) {
        EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString();
        for (const QString &sql : it.value()) {
            EXPECT_NO_THROW(c->ExecSQLScalar(sql)) << it.key().toStdString() << ": " << sql.toStdString();
            ++preparados;
        }
    }
    // Every member's kinds and bands give some hundreds of distinct statements.
    EXPECT_GT(preparados, 450);
}

TEST(ContaCorrenteFirebird, EveryColumnTheFilesMayNameIsInTheDatabase) {
    TTestDatabases dbs;
    auto c = dbs.Connect(TSuiteDatabase::Contabil);
    c->Open();
    const auto &catalogo = TTabelasContaCorrente::Padrao().Catalogo();
    int colunas = 0;
    for (auto it = catalogo.cbegin(); it != catalogo.cend(); ++it)
        for (const QString &coluna : it.value()) {
            const QVariant n = c->ExecSQLScalar(
                QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                               "RDB$FIELD_NAME = :C"),
                {{QStringLiteral("T"), it.key()}, {QStringLiteral("C"), coluna}});
            EXPECT_EQ(n.toInt(), 1) << it.key().toStdString() << "." << coluna.toStdString();
            ++colunas;
        }
    EXPECT_GT(colunas, 80);
}
} // namespace
