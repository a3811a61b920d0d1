// The monthly COB of each exercise on one database: the order of its works. Where an exercise lists the
// distinct rows of the works and the units of their month's commitments, the rows come back sorted by
// their columns, organ and unit before the work's number; where it lists each work once, straight from
// its register, the works come by number, year and unit.
#include "generation/year2021/MensalDosAnos.h"

namespace {

class ObrasDosAnosTest : public MensalDosAnosTestBase {
protected:
    void SetUp() override {
        MensalDosAnosTestBase::SetUp();
        // the city hall's sheets 21 in unit 01002 (court code 2) and 22 in unit 01007 (court code 7)
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (7, 1, '01', '001', '07', '01007', 'OBRAS', 7)");
        for (const auto &[ficha, codlo] : {std::pair{21, "01002"}, std::pair{22, "01007"}})
            Insere("DESDIS", {{"DB", 1},
                              {"PK_DESDIS", ficha},
                              {"FICHA", ficha},
                              {"EMPRESA", 1},
                              {"EXTRA", "N"},
                              {"CODLO", QLatin1String(codlo)}});
    }
    // Work `numero` of the exercise `ano` in unit `codlo`, with a commitment of 10 March on sheet `ficha`.
    void ObraComEmpenho(int numero, int ano, const char *codlo, int ficha) {
        Insere("CADOBRA", {{"DB", 1},
                           {"SEQUENCIAL", numero},
                           {"NUMERO", numero},
                           {"ANO", QString::number(ano)},
                           {"EMPRESA", 1},
                           {"CODLO", QLatin1String(codlo)},
                           {"DESCRICAO", QStringLiteral("OBRA %1").arg(numero)}});
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", numero},
                          {"PKEMP", numero},
                          {"FICHA", ficha},
                          {"NEMPG", numero},
                          {"DATAE", QDate(ano, 3, 10)},
                          {"TPEM", "OR"},
                          {"CODOBRA", numero}},
               {}, {{"VADEM", "100"}});
    }
};

// Work 8 of unit 07 (its commitment on the sheet of unit 07) and work 9 of unit 02 (on the sheet of unit
// 02). 2022 to 2026 list the distinct rows of the works and their commitments' units, sorted: organ,
// unit, then number, so 9 under 02 before 8 under 07. 2018 to 2021 list the works of their register,
// one row each, with no order of the rows asked: they keep 8 before 9.
TEST_F(ObrasDosAnosTest, EachExerciseListsItsWorksInTheOrderOfItsStatement) {
    const struct {
        int ano;
        bool linhasDistintas;
    } casos[] = {{2026, true},  {2025, true},  {2024, true},  {2023, true}, {2022, true},
                 {2021, false}, {2020, false}, {2019, false}, {2018, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM CADOBRA");
        ObraComEmpenho(8, c.ano, "01007", 22);
        ObraComEmpenho(9, c.ano, "01002", 21);
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        const QString ano = QString::number(c.ano);
        const QString oito = QStringLiteral("10" "01" "07" "0008") + ano,
                      nove = QStringLiteral("10" "01" "02" "0009") + ano;
        QStringList obras;
        for (const QString &l : Linhas(QStringLiteral("COB03%1.txt").arg(c.ano % 100, 2, 10, QChar(u'0'))))
            obras << l.left(14);
        EXPECT_EQ(obras, (c.linhasDistintas ? QStringList{nove, oito} : QStringList{oito, nove}) +
                             QStringList{QStringLiteral("99") + Brancos(12)});
    }
}

} // namespace
