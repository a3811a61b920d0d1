// The liquidation-annulment file ALQ of 2025 and 2024: an annulment of a commitment carried over from an
// earlier exercise is of TipoLiquidacao "2" when the annulled settlement's year differs from the
// commitment's year of remainder, and "1" otherwise, also when the annulled settlement is not found.
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/Fixture2025.h"

namespace {

class Alq2025e2024Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        // sheet 30 holds the commitments carried from earlier exercises
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, "
             "'FORNECEDOR A', '12345678000190', '02')");
    }
    // The generator of `ano` on a database of that exercise, its clock at 15 March.
    std::unique_ptr<TDmArqs_2026> Exercicio(int ano) {
        Exec("DELETE FROM VIEWLIQ");
        Exec("DELETE FROM DESPES");
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(ano));
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [ano] { return QDate(ano, 3, 15); };
        if (ano == 2025)
            return std::make_unique<TDmArqs_2025>(ctx);
        return std::make_unique<TDmArqs_2024>(ctx);
    }
    // Carried-over commitment `nempg` of 20 May of the year before `ano` (04.122.0001.2001, 3.3.90.30.01,
    // 500.00), remainder of `anoResto`.
    void Resto(int nempg, int ano, const QVariant &anoResto) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", nempg},
                {"PKEMP", nempg},
                {"FICHA", 30},
                {"NEMPG", nempg},
                {"DATAE", QDate(ano - 1, 5, 20)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.3.90.30.01"},
                {"ANO_RESTO", anoResto}},
               {}, {{"VADEM", "500"}, {"VAORIGINAL", "500"}});
    }
    // Settlement 1 of commitment `pk` on `data` (500.00), none when `data` is null, and its annulment 2
    // of 20 March of `ano` (100.00).
    void LiquidacaoEAnulacao(int pk, const QDate &data, int ano) {
        if (data.isValid())
            Insere("VIEWLIQ",
                   {{"DB", 1}, {"PK_VIEWLIQ", pk * 10}, {"PKEMP", pk}, {"NUMSUB", 1}, {"DATAE", data}}, {},
                   {{"VADEM", "500"}});
        Insere("VIEWLIQ",
               {{"DB", 1},
                {"PK_VIEWLIQ", pk * 10 + 1},
                {"PKEMP", pk},
                {"NUMSUB", 2},
                {"NUMSUBA", 1},
                {"DATAE", QDate(ano, 3, 20)}},
               {}, {{"VADEM", "-100"}});
    }
};

TEST_F(Alq2025e2024Test, ACarriedOverAnnulmentIsOfTypeTwoOnlyWhenTheSettlementsYearDiffersFromTheRemainders) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        const QString exercicio = QString::number(ano), anterior = QString::number(ano - 1);
        // commitment number, its year of remainder, the date of the settlement its annulment annuls, the
        // type
        struct TCaso {
            int nempg;
            QVariant anoResto;
            QDate liquidacao;
            const char *tipo;
        };
        const TCaso casos[] = {
            {61, anterior, QDate(ano, 2, 1), "2"},   // a remainder of the year before settled in this one
            {62, exercicio, QDate(ano, 2, 1), "1"},  // settled in the year of its remainder
            {63, anterior, QDate(), "1"},            // the annulled settlement is not registered
            {64, QVariant(), QDate(ano, 2, 1), "1"}, // no year of remainder to differ from
        };
        for (const TCaso &c : casos) {
            Resto(c.nempg, ano, c.anoResto);
            LiquidacaoEAnulacao(c.nempg, c.liquidacao, ano);
        }
        ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
        const QStringList l = Linhas(QStringLiteral("ALQ03%1.txt").arg(exercicio.mid(2)));
        QMap<int, QString> tipos, registros;
        for (const QString &r : l)
            if (r.startsWith(u"10")) {
                // after the record type and fields 2 to 15 (88 positions): TipoLiquidacao N 1
                tipos.insert(r.mid(48, 6).toInt(), r.mid(90, 1));
                registros.insert(r.mid(48, 6).toInt(), r.left(r.size() - 6));
            }
        QMap<int, QString> esperado;
        for (const TCaso &c : casos)
            esperado.insert(c.nempg, QLatin1String(c.tipo));
        EXPECT_EQ(tipos, esperado) << l.join(u'\n').toStdString();
        // without the annulled settlement: its number is the annulment's NUMSUBA, no date, no value
        EXPECT_EQ(registros.value(63),
                  Reg({"10", "0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), N(63, 6),
                       "2005" + anterior, N(1, 6), Zeros(8), N(2, 6), "2003" + exercicio, "1", "0000000000,00",
                       "0000000100,00", Brancos(119)}));
    }
}

} // namespace
