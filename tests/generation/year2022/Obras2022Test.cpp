// The monthly works file COB of 2022: a work with a commitment of the month, written once per unit of its
// own entity's commitments' sheets (as in 2023), with the checks of its register and the inspector still
// in office at the month's last day; its figures by their digits under the 2022 field formatter.
#include "generation/year2022/Fixture2022.h"

namespace {

class Obras2022Test : public Teste2022Base {
protected:
    void SetUp() override {
        Teste2022Base::SetUp();
        // the city hall's sheets lie in three units: 01001 (court code 1), 01002 (2) and 01007 (7)
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (7, 1, '01', '001', '07', '01007', 'OBRAS', 7)");
        const struct {
            int ficha;
            const char *codlo;
        } fichas[] = {{20, "01001"}, {21, "01002"}, {22, "01007"}};
        for (const auto &f : fichas)
            Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", f.ficha}, {"FICHA", f.ficha}, {"EMPRESA", 1},
                              {"EXTRA", "N"}, {"CODLO", QLatin1String(f.codlo)}});
        // work 8 of 2022 of unit 01007
        Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, LAT_INICIAL, "
             "LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 80, 8, '2022', 1, '01007', 'PONTE', "
             "-16.6869, -49.2643, '02 - METRO', 12.5, 'RIO VERDE', 'CENTRO')");
        Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    }
    // Commitment `pkemp` on sheet `ficha` naming work 8, of `data`.
    void Empenho(int pkemp, int ficha, const QDate &data) {
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", pkemp},
                          {"PKEMP", pkemp},
                          {"FICHA", ficha},
                          {"NEMPG", pkemp},
                          {"DATAE", data},
                          {"TPEM", "OR"},
                          {"CODOBRA", 8}},
               {}, {{"VADEM", "100"}});
    }
    // The inspector 1 of work 8 (by its register key) until `fim`.
    void Fiscal(const QDate &fim) {
        Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 80}, {"NUMFISCAL", 1}, {"DTFIM", fim}});
    }
    // Record "10" of work 8 under unit `unidade` (of the organ `orgao`), with the inspector's name and CPF
    // given.
    static QString Registro(const char *unidade, const QString &nome, const QString &cpf, int seq,
                            const char *orgao = "01") {
        return Reg({"10", QLatin1String(orgao), QLatin1String(unidade), "0008", "2022", S("PONTE", 100), "00166869", "00492643",
                    "02", "00125", S("RIO VERDE", 100), S("CENTRO", 20), S(nome, 50), cpf, N(seq, 6)});
    }
    QStringList Codigos(TDmArqsBase &g) {
        QStringList codigos;
        for (const QString &r : Log(g))
            codigos << r.section(u'|', 0, 0);
        return codigos;
    }
};

// Two commitments of March on the sheet of unit 01002 and one on the sheet of unit 01007, one of
// February on the sheet of unit 01001: the work is written once per unit of its month's commitments'
// sheets (02 and 07), never under a unit of the entity that no commitment of the month names (01).
// (Joined on the entity alone the sheets would repeat the work under every unit of the entity, so that
// the court would receive it three times, twice under units it has nothing to do with.)
TEST_F(Obras2022Test, AWorkIsWrittenOncePerUnitOfItsMonthsCommitmentsNotPerUnitOfTheEntity) {
    Fiscal(QDate(2022, 12, 31));
    Empenho(1, 21, QDate(2022, 3, 2));
    Empenho(2, 21, QDate(2022, 3, 20));
    Empenho(3, 22, QDate(2022, 3, 31));
    Empenho(4, 20, QDate(2022, 2, 28));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    EXPECT_EQ(Saida("COB0322.txt"), Arquivo({Registro("02", "FISCAL UM", "11122233344", 1),
                                             Registro("07", "FISCAL UM", "11122233344", 2), Trailer(316, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Work numbers repeat across entities: the council (organ 2) has a work 8 of its own, with a commitment
// of March on its sheet of unit 02001 (court code 3). The city hall's work 8 is still written under the
// units of its own commitments' sheets alone (02 and 07), never under the council's unit, and the council's
// work under its own (03) and not under the city hall's units, in a run of the city hall and in the
// consolidated run alike (the distinct rows come sorted, organ and unit first: the city hall's 01/02 and
// 01/07 before the council's 02/03). A month in which only the council's
// commitment names number 8 still lists the city hall's work, once and under its own unit (07).
TEST_F(Obras2022Test, AWorkTakesTheUnitsOfItsOwnEntitysCommitmentsNotThoseOfAnotherEntitysWorkOfItsNumber) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (30, 1, '02', '001', '01', '02001', 'PLENARIO', 3)");
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 30}, {"FICHA", 30}, {"EMPRESA", 2}, {"EXTRA", "N"},
                      {"CODLO", "02001"}});
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, LAT_INICIAL, "
         "LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 81, 8, '2022', 2, '02001', 'PONTE', "
         "-16.6869, -49.2643, '02 - METRO', 12.5, 'RIO VERDE', 'CENTRO')");
    Fiscal(QDate(2022, 12, 31));
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 81}, {"NUMFISCAL", 1}, {"DTFIM", QDate(2022, 12, 31)}});
    Empenho(1, 21, QDate(2022, 3, 2));
    Empenho(2, 22, QDate(2022, 3, 20));
    Empenho(3, 30, QDate(2022, 3, 25));
    const QString fiscal = QStringLiteral("FISCAL UM"), cpf = QStringLiteral("11122233344");
    const struct {
        const char *entidades;
        QStringList registros;
    } casos[] = {
        {"1", {Registro("02", fiscal, cpf, 1), Registro("07", fiscal, cpf, 2), Trailer(316, 3)}},
        {"1,2",
         {Registro("02", fiscal, cpf, 1), Registro("07", fiscal, cpf, 2), Registro("03", fiscal, cpf, 3, "02"),
          Trailer(316, 4)}},
    };
    // the generator of 2022, or that of 2023 on the same rows
    auto novo = [&](const char *ano) -> std::unique_ptr<TDmArqs_2026> {
        if (QLatin1String(ano) == u"2022")
            return Novo2022();
        return Novo2023Em2022();
    };
    for (const char *ano : {"2022", "2023"})
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(ano) + " " + c.entidades);
            auto g = novo(ano);
            ASSERT_TRUE(GeraMensal(*g, {"COB"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidades)));
            EXPECT_EQ(Saida("COB0322.txt"), Arquivo(c.registros));
            EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
        }
    Exec("DELETE FROM DESPES WHERE PKEMP IN (1, 2)");
    for (const char *ano : {"2022", "2023"}) {
        SCOPED_TRACE(ano);
        auto g = novo(ano);
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        EXPECT_EQ(Saida("COB0322.txt"), Arquivo({Registro("07", fiscal, cpf, 1), Trailer(316, 2)}));
    }
}

// Another entity's commitment naming the work's number lists the work under its own unit when none of the
// work's entity names it in that month, whatever an earlier month has (one of February); the work's
// entity's own commitment of the month on a sheet whose unit is not registered gives no record.
TEST_F(Obras2022Test, AWorkIsListedByAnotherEntitysCommitmentOnlyInAMonthWithoutOneOfItsOwnEntity) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 30}, {"FICHA", 30}, {"EMPRESA", 2}, {"EXTRA", "N"},
                      {"CODLO", "01001"}});
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 23}, {"FICHA", 23}, {"EMPRESA", 1}, {"EXTRA", "N"},
                      {"CODLO", "09999"}});
    Fiscal(QDate(2022, 12, 31));
    const QString fiscal = QStringLiteral("FISCAL UM"), cpf = QStringLiteral("11122233344");
    const struct {
        const char *caso;
        int ficha; // the work's entity's commitment (sheet 0: none in March)
        QStringList registros;
    } casos[] = {
        {"the council's commitment alone", 0, {Registro("07", fiscal, cpf, 1), Trailer(316, 2)}},
        {"the city hall's on an unregistered unit", 23, {Trailer(316, 1)}},
    };
    for (const char *ano : {"2022", "2023"})
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(ano) + " " + c.caso);
            Exec("DELETE FROM DESPES");
            Empenho(1, 21, QDate(2022, 2, 10));
            if (c.ficha)
                Empenho(2, c.ficha, QDate(2022, 3, 12));
            else
                Empenho(3, 30, QDate(2022, 3, 25));
            std::unique_ptr<TDmArqs_2026> g;
            if (QLatin1String(ano) == u"2022")
                g = Novo2022();
            else
                g = Novo2023Em2022();
            ASSERT_TRUE(GeraMensal(*g, {"COB"}));
            EXPECT_EQ(Saida("COB0322.txt"), Arquivo(c.registros));
        }
}

// The inspector counts while his term ends on or after the month's last day (31 March 2022); one whose
// term ended the day before leaves the work without inspector: M.COB.0009 and M.COB.0010 at the line of
// the record, the name blank and the CPF zeros. The unit of measure "02" is accepted, "03" is logged
// (M.COB.0005) and written as it reads.
TEST_F(Obras2022Test, TheInspectorInOfficeAtTheMonthsLastDayAndTheUnitOfMeasureCodes) {
    Empenho(1, 21, QDate(2022, 3, 2));
    const struct {
        QDate fim;
        const char *unidade;
        bool comFiscal;
        QStringList codigos;
    } casos[] = {
        {QDate(2022, 3, 31), "02 - METRO", true, {}},
        {QDate(2022, 3, 30), "02 - METRO", false, {"M.COB.0009", "M.COB.0010"}},
        {QDate(2022, 4, 1), "03", true, {"M.COB.0005"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString() + " " + c.unidade);
        Exec("DELETE FROM CADOBRAFISCAL");
        Fiscal(c.fim);
        Exec(QStringLiteral("UPDATE CADOBRA SET UNIDADE = '%1'").arg(QLatin1String(c.unidade)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        QString registro = c.comFiscal ? Registro("02", "FISCAL UM", "11122233344", 1)
                                       : Registro("02", QString(), "00000000000", 1);
        if (QLatin1String(c.unidade) == u"03")
            registro.replace(130, 2, QStringLiteral("03"));
        EXPECT_EQ(Saida("COB0322.txt"), Arquivo({registro, Trailer(316, 2)}));
        EXPECT_EQ(Codigos(*g), c.codigos);
        for (const QString &r : Log(*g))
            EXPECT_EQ(r.section(u'|', 3, 3), "1") << r.toStdString();
    }
}

// A work of which nothing but its number and year is registered, with commitments of the month on the
// sheets of three units: three records, each preceded by its own nine checks at its own line (a blank
// unit of measure is M.COB.0004 and never M.COB.0005 besides), and each written all the same with blanks
// and zeros where the data lack.
TEST_F(Obras2022Test, AWorkLackingAllItsDataIsCheckedBeforeEachOfItsRecords) {
    Exec("UPDATE CADOBRA SET DESCRICAO = NULL, LAT_INICIAL = NULL, LONG_INICIAL = NULL, UNIDADE = NULL, "
         "QUANT = NULL, LOCALIZACAO = NULL, BAIRRO = NULL");
    Empenho(1, 20, QDate(2022, 3, 2));
    Empenho(2, 21, QDate(2022, 3, 3));
    Empenho(3, 22, QDate(2022, 3, 4));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    QStringList registros, esperados;
    int seq = 0;
    for (const char *unidade : {"01", "02", "07"}) {
        registros << Reg({"10", "01", QLatin1String(unidade), "0008", "2022", Brancos(100), Zeros(8), Zeros(8),
                          "00", Zeros(5), Brancos(100), Brancos(20), Brancos(50), Zeros(11), N(++seq, 6)});
        for (const char *codigo : {"M.COB.0001", "M.COB.0002", "M.COB.0003", "M.COB.0004", "M.COB.0006",
                                   "M.COB.0007", "M.COB.0008", "M.COB.0009", "M.COB.0010"})
            esperados << QLatin1String(codigo) + u'/' + QString::number(seq);
    }
    registros << Trailer(316, 4);
    EXPECT_EQ(Saida("COB0322.txt"), Arquivo(registros));
    QStringList lidos;
    for (const QString &r : Log(*g))
        lidos << r.section(u'|', 0, 0) + u'/' + r.section(u'|', 3, 3);
    EXPECT_EQ(lidos, esperados);
}

// A month in which no commitment names a work (the work's commitment is of February) is the trailer alone,
// without the checks of the work's register.
TEST_F(Obras2022Test, AMonthWithoutCommitmentsOnWorksIsTheTrailerAlone) {
    Exec("UPDATE CADOBRA SET DESCRICAO = NULL, BAIRRO = NULL");
    Empenho(1, 21, QDate(2022, 2, 28));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    EXPECT_EQ(Saida("COB0322.txt"), Arquivo({Trailer(316, 1)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

} // namespace
