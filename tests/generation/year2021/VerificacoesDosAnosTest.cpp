// The rows the run's own statements read, exercise by exercise on one database: the entry checks of the
// entities and budget units without court code (the budget rows flagged 'N' of registered entities, the
// plan actions of the exercise's own table, a plan action without its unit), the balance's standard-unit
// check, and the revenue deductions checked (until 2022) or completed (from 2023) over every entity
// database at the start of every run.
#include "generation/year2021/MensalDosAnos.h"

#include <QDir>

namespace {

const QStringList kAnos = {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"};

class VerificacoesDosAnosTest : public MensalDosAnosTestBase {
protected:
    // Every writer of the type replaced by one that records its code and writes no file, so that a run
    // shows only what its own statements did.
    void EscritoresVazios(TDmArqs_2026 &g, const QString &tipo) {
        for (const QString &c : g.Perfil().OrdemSemLista(tipo))
            g.RegistraEscritor(tipo, c, [this, c](const QString &) { chamados << c; });
    }
    // A run of one file of the type (the years without file list run every file of the type).
    bool Gera(TDmArqs_2026 &g, const QString &tipo, const QString &codigo) {
        chamados.clear();
        dialogos->Clear();
        EscritoresVazios(g, tipo);
        return g.Gera_arquivos(tipo, "1", Pasta(), tipo == TiposGeracao::Mensal ? "03 - MARÇO" : "", false,
                               true, QStringList({codigo + QStringLiteral(" - ARQUIVO")}));
    }
    static QStringList Problemas(TDmArqsBase &g) {
        QStringList out;
        TClientDataSet *l = g.GetDataSourceLog();
        for (l->First(); !l->Eof(); l->Next())
            out << l->FieldByName("erro").AsString() + u' ' + l->FieldByName("problema").AsString();
        out.sort();
        return out;
    }
    static QString Inconsistencias(int ano) {
        return ano <= 2020
                   ? QStringLiteral("Existem inconsistências a serem corrigidas!!!")
                   : QStringLiteral("Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!");
    }
    void Unidade(int pk, const char *orgao, const char *codlo, const char *nome) {
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP) VALUES (%1, 1, '01', '%2', '01', '%3', '%4', NULL)")
                 .arg(pk)
                 .arg(QLatin1String(orgao), QLatin1String(codlo), QLatin1String(nome)));
    }
    // A budget row (sheet `ficha`) of entity `empresa` with the flag `extra` (an SQL literal) on the unit of
    // organ `orgao`.
    void Dotacao(int ficha, int empresa, const char *extra, const char *orgao) {
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (%1, 1, %1, %2, %3, '01', '%4', '01')")
                 .arg(ficha)
                 .arg(empresa)
                 .arg(QLatin1String(extra), QLatin1String(orgao)));
    }
    QStringList chamados;
};

// The budget rows that make an entity need its court code and type and a unit its court code are those
// flagged 'N' exactly: a null flag and a lower-case 'n' count for none of the three checks. Entity 5,
// which is not the one chosen, is logged; the checks read the whole register. The plan actions are those
// of PLA_PPAACOES matched by the unit's key in 2026 and those of PPA_ACOES matched by power, organ and
// unit before; an action without its unit neither reports a unit nor keeps one out of the budget half.
TEST_F(VerificacoesDosAnosTest, TheEntryChecksReadTheBudgetRowsFlaggedNAndTheYearsPlanActions) {
    for (const char *e : {"3, 'FUNDO A'", "4, 'FUNDO B'", "5, 'CAMARA MUNICIPAL'"})
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, %1, NULL, "
                            "NULL)")
                 .arg(QLatin1String(e)));
    Unidade(3, "003", "01003", "FLAG NULO");
    Unidade(4, "004", "01004", "FLAG MINUSCULO");
    Unidade(5, "005", "01005", "CAMARA");
    Unidade(7, "007", "01007", "ACAO ANTIGA");
    Unidade(8, "008", "01008", "ACAO NOVA");
    Dotacao(3, 3, "NULL", "003");
    Dotacao(4, 4, "'n'", "004");
    Dotacao(5, 5, "'N'", "005");
    // unit 7 only through an action of the tables before 2026, unit 8 only through one of 2026's table
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE) "
         "VALUES (1, 1, '01', '007', '01', 7)");
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 8)");
    // actions of entity 5 without their unit
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE) "
         "VALUES (1, 5, NULL, NULL, NULL, NULL)");
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (2, 1, 5, NULL)");
    const QString unidade = QStringLiteral("I.0003 Código do ZUV não informado para a Unidade Executora ");
    for (const QString &a : kAnos) {
        SCOPED_TRACE(a.toStdString());
        const int ano = a.toInt();
        auto g = NovoDoAno(ano);
        EXPECT_FALSE(Gera(*g, TiposGeracao::LOA, QStringLiteral("IDE")));
        QStringList esperado = {
            "I.0001 Código do ZUV não informado para a Unidade Gestora 5-CAMARA MUNICIPAL",
            "I.0002 Tipo do Orgão (tabela ZUV) não informado para a Unidade Gestora 5-CAMARA MUNICIPAL",
            unidade + "01005-CAMARA", unidade + (ano == 2026 ? "01008-ACAO NOVA" : "01007-ACAO ANTIGA")};
        esperado.sort();
        EXPECT_EQ(Problemas(*g), esperado);
        EXPECT_EQ(Textos(), QStringList({Inconsistencias(ano)}));
        EXPECT_TRUE(chamados.isEmpty());
    }
}

// A budget row or a plan action of an entity that is not in the register (no entity, or a number the
// register does not hold) reaches no entity: its unit without court code is not reported (each half of
// the unit check is joined to the register), and the run goes on.
TEST_F(VerificacoesDosAnosTest, TheUnitCheckReadsOnlyTheRowsOfRegisteredEntities) {
    Unidade(6, "006", "01006", "DOTACAO SEM ENTIDADE");
    Unidade(9, "009", "01009", "ACAO SEM ENTIDADE");
    Dotacao(6, 99, "'N'", "006");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (7, 1, 7, NULL, 'N', '01', '006', '01')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE) "
         "VALUES (1, NULL, '01', '009', '01', 9)");
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 99, 9)");
    for (const int ano : {2019, 2020, 2021, 2022, 2023, 2024, 2026}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        EXPECT_TRUE(Gera(*g, TiposGeracao::LOA, QStringLiteral("IDE")));
        EXPECT_EQ(Problemas(*g), QStringList());
        EXPECT_TRUE(chamados.contains("IDE"));
    }
}

// The standard unit (TABEMPRESA.COD_UNID) of a chosen entity is a condition of the 2019 balance alone:
// no other exercise reads it, and in 2019 no other type.
TEST_F(VerificacoesDosAnosTest, OnlyThe2019BalanceStopsOnAChosenEntityWithoutStandardUnit) {
    Exec("UPDATE TABEMPRESA SET COD_UNID = NULL WHERE EMPRESA = 1");
    const QString parada = QStringLiteral(
        "A Unidade Padrão do ZUV para a Unidade Gestora não informado!!!\rClique no botão Configurações e "
        "informe para as seguintes entidades: \r\n\r\n1");
    for (const QString &a : kAnos) {
        SCOPED_TRACE(a.toStdString());
        const int ano = a.toInt();
        auto g = NovoDoAno(ano);
        const bool terminou = Gera(*g, TiposGeracao::Balanco, QStringLiteral("IDE"));
        if (ano == 2019) {
            EXPECT_FALSE(terminou);
            EXPECT_EQ(Textos(), QStringList({parada}));
            EXPECT_TRUE(chamados.isEmpty());
        } else {
            EXPECT_TRUE(terminou);
            EXPECT_FALSE(Textos().contains(parada));
            EXPECT_TRUE(chamados.contains("IDE"));
        }
        auto m = NovoDoAno(ano);
        EXPECT_TRUE(Gera(*m, TiposGeracao::Mensal, QStringLiteral("IDE")));
        EXPECT_TRUE(chamados.contains("IDE"));
    }
}

// The revenue deductions of every entity database, whichever entity is chosen. Until 2022 one row
// without court code (null here, blank there) is one I.0004 that stops the run and nothing is changed;
// from 2023 every run first gives each row the code made of the digits of its revenue code
// (9dddd.dd.d.d) and, where its court name is null or blank, the name of its origin revenue in the same
// database (none when that database has no such revenue), and goes on. The completion comes before the
// log is looked at: a run that another entity's missing court code stops has completed them all the same.
TEST_F(VerificacoesDosAnosTest, TheDeductionsOfEveryDatabaseAreCheckedUntil2022AndCompletedFrom2023) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.1.8.01.1.1', 'FPM', 'COTA DO FPM')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (2, '1.7.1.8.01.1.1', 'FPM', 'FPM DO FUNDO')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.1.8.01.5.1', 'ITR', 'COTA DO ITR')");
    const char *const linhas[] = {
        // DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE
        "1, 1, '1.7.1.8.01.1.1', '1.7.1.8.01.1.1', '91718.01.1.1', '  '",
        "2, 1, '1.7.1.8.01.1.1', '1.7.1.8.01.1.1', NULL, NULL",
        "2, 2, '1.7.1.8.01.5.1', '1.7.1.8.01.5.1', '  ', NULL",
        "2, 3, '1.1.1.2.50.0.1', '1.1.1.2.50.0.1', 'velho', 'NOME PROPRIO'",
    };
    auto deducoes = [this] {
        QStringList out;
        conn->ForEachRow(
            "SELECT DB, FICHA, COD_TCE, NOMRE_TCE FROM RECORC_DEDUCOES ORDER BY DB, FICHA", {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                QStringList l;
                for (const QVariant &v : r)
                    l << (v.isNull() ? QStringLiteral("-") : v.toString());
                out << l.join(u'|');
            });
        return out;
    };
    const QStringList completadas = {"1|1|91718.01.1.1|COTA DO FPM", "2|1|91718.01.1.1|FPM DO FUNDO",
                                     "2|2|91718.01.5.1|-", "2|3|91112.50.0.1|NOME PROPRIO"};
    const QString semCodigo =
        QStringLiteral("I.0001 Código do ZUV não informado para a Unidade Gestora 5-CAMARA MUNICIPAL");
    const QString deducaoSemCodigo = QStringLiteral("I.0004 Existem Códigos de Receita do Fundeb a Correlacionar");
    for (const bool outraInconsistencia : {false, true}) {
        Exec("DELETE FROM DESDIS WHERE EMPRESA = 5");
        Exec("DELETE FROM TABEMPRESA WHERE EMPRESA = 5");
        if (outraInconsistencia) {
            Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA MUNICIPAL', "
                 "NULL, 2)");
            Dotacao(5, 5, "'N'", "001");
        }
        for (const QString &a : kAnos) {
            SCOPED_TRACE(a.toStdString() + (outraInconsistencia ? " with entity 5 without court code" : ""));
            const int ano = a.toInt();
            Exec("DELETE FROM RECORC_DEDUCOES");
            for (const char *l : linhas)
                Exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, "
                                    "NOMRE_TCE) VALUES (%1)")
                         .arg(QLatin1String(l)));
            const QStringList antes = deducoes();
            auto g = NovoDoAno(ano);
            const bool terminou = Gera(*g, TiposGeracao::LOA, QStringLiteral("IDE"));
            QStringList log;
            if (outraInconsistencia)
                log << semCodigo;
            if (ano <= 2022)
                log << deducaoSemCodigo;
            EXPECT_EQ(Problemas(*g), log);
            EXPECT_EQ(deducoes(), ano <= 2022 ? antes : completadas);
            EXPECT_EQ(terminou, log.isEmpty());
            if (log.isEmpty())
                EXPECT_TRUE(chamados.contains("IDE"));
            else
                EXPECT_EQ(Textos(), QStringList({Inconsistencias(ano)}));
        }
    }
}

} // namespace
