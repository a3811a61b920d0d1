// The balance files IDE, ORGAO and ISI on small fixtures, byte for byte.
#include "generation/writers/BalancoFixture.h"

#include <QFile>

namespace {

// Each test changes rows of the base fixture's database, creates a generator with NovoBalanco,
// runs it for one file through GeraBalanco and reads the result back from the folder Pasta(). The
// rows must be in place before the run, and a later run in the same test writes the same file
// name, so text kept for comparison is read first. Records have fixed widths: whole-record
// comparisons pin the field order, and the partial checks cut fields at the offsets those widths
// give. The runs choose entity 1 alone, the default of GeraBalanco, yet IDE and ORGAO also report
// other entities.
class BalancoIdentificacaoTest : public BalancoTestBase {};

TEST_F(BalancoIdentificacaoTest, IdeOfACityHallWithoutHeadOfGovernmentIsOneRecordPerCityHallWithoutTrailer) {
    Exec("UPDATE CADCLI SET CID = 'VILA SERENA', CGC = '01.234.567/0001-89'");
    Exec("UPDATE TABEMPRESA SET ENDERECO = 'PRACA CENTRAL, 1', BAIRRO = 'CENTRO', CEP = '76100-000' WHERE "
         "EMPRESA = "
         "1");
    // The accountant and the head of internal control, but nobody of type '8'.
    Responsavel(1, "4 - Contador", "2026-01-01", "2026-12-31", {{"CRC", "GO-012345"}, {"UF_CRC", "GO"}});
    Responsavel(2, "5 - Controle Interno", "2026-01-01", "2026-12-31");
    // The manager must appear nowhere in the record: his presence shows that the head of
    // government's fields stay empty rather than being filled by another kind of responsible
    // person.
    Responsavel(3, "1 - Gestor", "2026-01-01", "2026-12-31");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"IDE"}));
    // The date after the exercise is the generator's clock, 10 February 2027. Adding up the widths
    // gives the offsets used further down: the head of government's name and CPF start at 18 (2 +
    // 4 + 4 + 8), the town at 144 and the head of government's address at 174. Without such a
    // person, text fields are blank and numeric ones are zeros.
    const QString registro = Reg({"30",
                                  "5208",
                                  "2026",
                                  "10022027",
                                  Brancos(45),
                                  Zeros(11),
                                  S("PRACA CENTRAL, 1", 50),
                                  S("CENTRO", 20),
                                  S("VILA SERENA", 20),
                                  "GO",
                                  "76100000",
                                  Brancos(50),
                                  Brancos(20),
                                  Brancos(20),
                                  Brancos(2),
                                  Zeros(8),
                                  S("PESSOA 1", 45),
                                  "00000000001",
                                  S("GO-012345", 11),
                                  "GO",
                                  S("PESSOA 2", 45),
                                  "00000000002",
                                  "000001"});
    EXPECT_EQ(registro.size(), 405);
    EXPECT_EQ(Saida("IDE.txt"), Arquivo({registro}));
    // A missing head of government is not reported as an error; the empty fields are the only sign
    // of it.
    EXPECT_TRUE(Log(*g).isEmpty());

    // A second city hall gives a second record; the head of government fills its fields.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'PREFEITURA II', 2, 1)");
    Insere("RESPONSAVEIS", {{"DB", 1},
                            {"EMPRESA", 2},
                            {"CODIGO", 9},
                            {"NOME", "CHEFE"},
                            {"CPF", "123.456.789-01"},
                            {"TIPO_RESP", "8 - Chefe de Governo"},
                            {"ENDERECO", "RUA B"},
                            {"NUMERO", "12"},
                            {"BAIRRO", "SETOR SUL"},
                            {"MUNICIPIO", "GOIANIA"},
                            {"ESTADO", "GO"},
                            {"CEP", "74000100"}});
    auto g2 = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g2, {"IDE"}));
    const QStringList l = Linhas("IDE.txt");
    ASSERT_EQ(l.size(), 2);
    // Name (45) and CPF (11) of the head of government; the CPF is stored with punctuation and
    // written as digits only.
    EXPECT_EQ(l[1].mid(18, 56), S("CHEFE", 45) + "12345678901");
    // Street with number (50), district (20), town (20), state (2) and postal code (8) make the
    // 100 characters.
    EXPECT_EQ(l[1].mid(174, 100),
              S("RUA B, 12", 50) + S("SETOR SUL", 20) + S("GOIANIA", 20) + "GO" + "74000100");
    EXPECT_EQ(l[1].right(6), "000002");

    // A third city hall that reads as the first (address and people alike) adds no record.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, ENDERECO, BAIRRO, CEP) VALUES (1, 3, "
         "'PREFEITURA III', 3, 1, 'PRACA CENTRAL, 1', 'CENTRO', '76100-000')");
    // Copies the people of entity 1 under codes 101 to 103, keeping names, CPFs, terms and the
    // accountant's registration, so that the third record could differ from the first only in its
    // sequence number.
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, TIPO_RESP, DATA_INICIO, DATA_FIM, CRC, UF_CRC) "
         "SELECT DB, 3, CODIGO + 100, NOME, CPF, TIPO_RESP, DATA_INICIO, DATA_FIM, CRC, UF_CRC FROM RESPONSAVEIS "
         "WHERE EMPRESA = 1");
    auto g3 = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g3, {"IDE"}));
    // The comparison covers the sequence numbers too, so the repeated city hall must neither add a
    // line nor disturb the numbering 000001 and 000002.
    EXPECT_EQ(Linhas("IDE.txt"), l);
}


// Without a city hall the identification has no record, and the file, which has no trailer, is empty.
TEST_F(BalancoIdentificacaoTest, IdeWithoutACityHallIsAnEmptyFile) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2");
    auto g = NovoBalanco();
    GeraBalanco(*g, {"IDE"});
    // Checked before the content, so that a file that was never written cannot pass for an empty
    // one.
    ASSERT_TRUE(QFileInfo::exists(Pasta() + "IDE.txt"));
    EXPECT_EQ(Saida("IDE.txt"), QByteArray());
}
// The head of government's address is its street and number; a street without a number is not lost.
TEST_F(BalancoIdentificacaoTest, IdeKeepsTheHeadOfGovernmentsStreetWithoutANumberAndNoNumberWithoutAStreet) {
    Insere("RESPONSAVEIS", {{"DB", 1},
                            {"EMPRESA", 1},
                            {"CODIGO", 9},
                            {"NOME", "CHEFE"},
                            {"TIPO_RESP", "8 - Chefe de Governo"},
                            {"BAIRRO", "SETOR SUL"}});
    // The values are SQL literals with their own quotes, which lets NULL go through the same
    // UPDATE. The separator follows the street, not the number: a street alone gives "RUA B, "
    // with the comma kept, while a number alone gives 50 blanks.
    const struct {
        const char *endereco;
        const char *numero;
        QString logradouro;
    } casos[] = {
        {"'RUA B'", "'12'", S("RUA B, 12", 50)},
        {"'RUA B'", "NULL", S("RUA B, ", 50)},
        {"NULL", "'12'", Brancos(50)},
        {"NULL", "NULL", Brancos(50)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.endereco, c.numero).toStdString());
        Exec(QStringLiteral("UPDATE RESPONSAVEIS SET ENDERECO = %1, NUMERO = %2 WHERE CODIGO = 9")
                 .arg(c.endereco, c.numero));
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"IDE"}));
        const QStringList l = Linhas("IDE.txt");
        ASSERT_EQ(l.size(), 1);
        // The district follows directly at 224, so checking 70 characters also proves that the
        // street field keeps its width of 50 in each case.
        EXPECT_EQ(l[0].mid(174, 70), c.logradouro + S("SETOR SUL", 20));
    }
}

// The city hall's town and state are those of the client record first in the order of its CNPJ, whatever
// database it belongs to.
TEST_F(BalancoIdentificacaoTest, IdeTakesTheTownAndStateOfTheClientRecordFirstByCnpj) {
    Exec("UPDATE CADCLI SET CID = 'VILA SERENA', EST = 'GO', CGC = '05.000.000/0001-00'");
    // The record of database 1 has the CNPJ 05...; the rival of database 2 comes before it as
    // 01..., and its town and state win, then after it as 09..., and those of database 1 stay.
    const struct {
        const char *cgc;
        QString cidadeUf;
    } casos[] = {
        {"01.000.000/0001-00", S("OUTRA VILA", 20) + "MT"},
        {"09.000.000/0001-00", S("VILA SERENA", 20) + "GO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cgc);
        // Removes the rival of the previous case, so that the 01... row cannot still win when
        // 09... is tested.
        Exec("DELETE FROM CADCLI WHERE DB = 2");
        Exec(QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER, EST, CID, CGC, COD_MUNIC) "
                            "VALUES (2, 1, '2026', 'MT', 'OUTRA VILA', '%1', '5208')")
                 .arg(QLatin1String(c.cgc)));
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"IDE"})) << Log(*g).join("\n").toStdString();
        const QStringList l = Linhas("IDE.txt");
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].mid(144, 22), c.cidadeUf);
    }
}

TEST_F(BalancoIdentificacaoTest, OrgaoListsTheEntitiesExistingInTheExerciseWithTheirKind) {
    Exec("UPDATE TABEMPRESA SET CGC = '01.234.567/0001-89', ENDERECO = 'PRACA CENTRAL', BAIRRO = 'CENTRO', "
         "CEP = '76100-000' WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO FUNDEB', 2, 5)");
    // Extinct before 2026 began, so it must be left out, whereas the entity below, extinct during
    // 2026, still existed in the exercise and is listed.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, 3, 'EXTINTA', 3, "
         "2, "
         "'2025-06-30')");
    Exec(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, 4, 'CAMARA', 4, 2, "
        "'2026-05-01')");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"ORGAO"}));
    // Entity types 5 and 2 become the kinds 03 and 02. Sequence numbers count the records written,
    // so entity 4 gets 000003 once entity 3 is skipped, and the trailer takes the next number, 4.
    EXPECT_EQ(Saida("ORGAO.txt"),
              Arquivo({Reg({"10", "01", S("PREFEITURA MUNICIPAL", 50), "01", "01234567000189",
                            S("PRACA CENTRAL", 50), S("CENTRO", 20), "76100000", "000001"}),
                       Reg({"10", "02", S("FUNDO FUNDEB", 50), "03", Zeros(14), Brancos(50), Brancos(20),
                            Zeros(8), "000002"}),
                       Reg({"10", "04", S("CAMARA", 50), "02", Zeros(14), Brancos(50), Brancos(20), Zeros(8),
                            "000003"}),
                       Trailer(146, 4)}));
    ConfereLarguras("ORGAO.txt", 154);
}

// An entity of a kind the court's table does not map takes the type of its first unit in use; a unit is in
// use by a plan action of 2026 (PLA_PPAACOES, by the unit's key), not by one of the older plan table.
TEST_F(BalancoIdentificacaoTest, OrgaoTakesTheUnitOfAPlanActionOf2026ForAnUnmappedKind) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA' WHERE EMPRESA = 1");
    // Leaves no budget sheet, so the outcome rests on the plan rows inserted below.
    Exec("DELETE FROM DESDIS");
    // The two units carry different court codes, 5 here and 9 in the next one, so the type in the
    // output tells which unit was chosen.
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '002', '01', '02001', 'OBRAS', 2, '5')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (3, 1, '01', '003', '01', '03001', 'SAUDE', 3, '9')");
    // The decoy: this row of the older plan table points to unit 2, and counting it would let the
    // type 05 through.
    Exec("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE) "
         "VALUES (1, 1, 1, '01', '002', '01', 2)");
    // Links to unit 3 by its key alone; no organ or unit code is given here.
    Exec("INSERT INTO PLA_PPAACOES (DB, PK_PLA_PPAACOES, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 3)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"ORGAO"})) << Log(*g).join("\n").toStdString();
    // The first 56 characters end with the type (2 + 2 + 50 + 2). The court code 9 is written with
    // two digits.
    EXPECT_EQ(Linhas("ORGAO.txt").value(0).left(56), Reg({"10", "01", S("AUTARQUIA", 50), "09"}));
}

TEST_F(BalancoIdentificacaoTest, IsiCarriesTheSuppliersNameAndTheVersionDigits) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("fornecedor.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both company names are given so that the test can tell them apart: the record must carry
    // RazaoSocial, not RazaoSocialPlanejamento.
    f.write("[FORNECEDOR]\r\nCNPJ=12.345.678/0001-90\r\nRazaoSocial=ZUV SISTEMAS LTDA\r\n"
            "RazaoSocialPlanejamento=ZUV PLANEJAMENTO\r\nNomeSistema=ZUV GO\r\n");
    f.close();
    qputenv("ZUVGO_FORNECEDOR_INI", ini.toLocal8Bit());
    auto g = NovoBalanco();
    g->VersaoPrograma = [] { return QStringLiteral("9.1.2.345"); };
    ASSERT_TRUE(GeraBalanco(*g, {"ISI"}));
    // The variable belongs to the whole process and the folder it points into is deleted with this
    // test, so it is emptied once the run is over.
    qputenv("ZUVGO_FORNECEDOR_INI", QByteArray());
    const QString registro =
        Reg({"10", "12345678000190", "2", S("ZUV SISTEMAS LTDA", 100), Brancos(50), Brancos(20), Brancos(20),
             Brancos(2), Brancos(8), Brancos(10), Brancos(80), Brancos(11), Brancos(50), Brancos(100),
             S("ZUV GO", 50), "912345    ", "000001"});
    EXPECT_EQ(Saida("ISI2026.txt"), Arquivo({registro, Trailer(526, 2)}));
    // The trailer has to match the record's width as well: 526 and the 8 characters of its type
    // and sequence number make 534.
    ConfereLarguras("ISI2026.txt", 534);
}

} // namespace
