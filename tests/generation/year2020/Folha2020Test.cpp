// The 2020 payroll file EFP and the nine procurement files that carry their trailer alone, byte for
// byte as the layouts give them.
#include "generation/year2020/Fixture2020.h"

namespace {

class Folha2020Test : public Teste2020Base {
protected:
    // A personnel allocation of program 12, organ 1, unit 3 (power 02, organ 002, unit 03), function 04,
    // subfunction 122, action 2001, 3.1.90.11 sub-element 01.
    void Dotacao() {
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (93, 1, '02', '002', '03', '0200203', 'RECURSOS HUMANOS', 3)");
        Insere("DESDIS", {{"PK_DESDIS", 93},
                          {"DB", 1},
                          {"FICHA", 93},
                          {"EMPRESA", 1},
                          {"EXTRA", "N"},
                          {"PODER", "02"},
                          {"ORGAO", "002"},
                          {"UNIDADE", "03"},
                          {"CODLO", "0200203"},
                          {"PROGRAMA", "0012"},
                          {"FUNCAO", "04"},
                          {"SUBFUNCAO", "122"},
                          {"PROJATIV", "2001"},
                          {"CATEGORIA", "3"},
                          {"GRUPO", "1"},
                          {"MODALIDADE", "90"},
                          {"ELEMENTO", "11"},
                          {"DESDOBRO", "01"}});
    }
    void Empenho(int pk, int numero, const QDate &data, const char *valor, int ficha = 93) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", 9000 + pk},
                {"PKEMP", 9000 + pk},
                {"FICHA", ficha},
                {"NEMPG", numero},
                {"DATAE", data},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "11"},
                {"DESDOBRO", "01"},
                {"TPEM", "OR"}},
               {}, {{"VADEM", QLatin1String(valor)}});
    }
    bool Folha(TDmArqsBase &g) {
        return g.Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt);
    }
};

TEST_F(Folha2020Test, EfpWritesEachPositivePersonnelCommitmentOfTheMonth) {
    Dotacao();
    Empenho(1, 123, QDate(2020, 3, 5), "1234.50");
    // left out: another month, an amount of zero
    Empenho(2, 124, QDate(2020, 2, 5), "10.00");
    Empenho(3, 125, QDate(2020, 3, 6), "0.00");
    auto g = Novo2020();
    ASSERT_TRUE(Folha(*g));
    EXPECT_EQ(Saida("EFP0320.txt"),
              Arquivo({"100012010304122200131901101000123050320200000001234,50000001", Trailer(52, 2)}));
}

TEST_F(Folha2020Test, EfpOfAMonthWithoutPersonnelCommitmentsIsItsTrailer) {
    auto g = Novo2020();
    ASSERT_TRUE(Folha(*g));
    EXPECT_EQ(Saida("EFP0320.txt"), Arquivo({Trailer(52, 1)}));
    // a file of its trailer alone holds no information
    EXPECT_EQ(Conclusao("EFP0320.txt").section(u'|', 2), "|3");
}

// Each procurement file is one line as long as its record: "99", the filler and "000001", shown as
// holding no information.
TEST_F(Folha2020Test, TheProcurementFilesCarryTheirTrailerAlone) {
    struct TCaso {
        const char *codigo;
        int largura;
    };
    const TCaso casos[] = {{"DMR", 35},  {"ABL", 1034}, {"RPL", 397}, {"HBL", 929}, {"JGL", 329},
                           {"HML", 329}, {"PRL", 338},  {"ARP", 678}, {"DSI", 1046}};
    // the month's run through these files alone (the others are the other monthly files' tests)
    auto g = Novo2020();
    for (const QString &c : g->Perfil().OrdemSemLista(TiposGeracao::Mensal)) {
        bool soTrailer = false;
        for (const TCaso &k : casos)
            soTrailer = soTrailer || c == QLatin1String(k.codigo);
        if (!soTrailer)
            g->RegistraEscritor(TiposGeracao::Mensal, c, [](const QString &) {});
    }
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString nome = QLatin1String(c.codigo) + "0320.txt";
        EXPECT_EQ(Saida(nome), Arquivo({Trailer(c.largura - 8, 1)}));
        EXPECT_EQ(Trailer(c.largura - 8, 1).size(), c.largura);
        const QString fim = Conclusao(nome);
        EXPECT_EQ(fim.section(u'|', 0, 0), "1") << fim.toStdString();
        EXPECT_EQ(fim.section(u'|', 2), "|3") << fim.toStdString();
    }
    // DMR by hand: "99", 27 blanks, "000001"
    EXPECT_EQ(Saida("DMR0320.txt"), QByteArray("99                           000001\r\n"));
}

} // namespace
